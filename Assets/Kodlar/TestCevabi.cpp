#include "Assets/Kodlar/TestCevabi.h"

#include <algorithm>
#include <charconv>

#include "Assets/Kodlar/IsimYazisi.h"
#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/Settings.h"
#include "Assets/Kodlar/Teker.h"
#include "Assets/Kodlar/TestCarki.h"
#include "host/ComponentEntry.h"
#include "names/Strings.h"

namespace esma {

namespace {

constexpr const char* kQuestionMark = "SoruIsareti";
constexpr size_t kMostListed = 30;  // missed Names the summary names; the score counts them all

std::string pictureOf(const ScreenHost& host, const Object* o) {
    Picture p = host.hasPicture(o) ? host.picture(o) : Picture{};
    return p ? p.name : std::string();
}

// A round as the store keeps it, one text: "KolayTest;17;3,9;5;6;1,2,3,…;5" — the screen, the
// Name in front, the numbers known, missed, skipped and brought to the front, and its range.
struct Stored {
    std::string screen;
    int front = 0;
    std::vector<int> lists[4];
    int range = int(aralik::Aralik::Hepsi);

    // Appended piece by piece: GCC 12 warns, wrongly, of a "," + string concatenation here.
    static void append(std::string& s, const std::vector<int>& ns) {
        for (size_t i = 0; i < ns.size(); ++i) {
            if (i) s += ',';
            s += std::to_string(ns[i]);
        }
    }
    std::string text() const {
        std::string s = screen;
        s += ';';
        s += std::to_string(front);
        for (const auto& l : lists) {
            s += ';';
            append(s, l);
        }
        s += ';';
        s += std::to_string(range);
        return s;
    }
    // Anything but what text() writes, with Names 1 to 99, is no round.
    static std::optional<Stored> read(const std::string& text) {
        const std::vector<std::string> parts = split(text, ';');
        if (parts.size() != 7 || parts[0].empty()) return std::nullopt;
        Stored s;
        s.screen = parts[0];
        if (!number(parts[1], s.front)) return std::nullopt;
        for (size_t i = 0; i < 4; ++i) {
            if (parts[i + 2].empty()) continue;
            for (const std::string& item : split(parts[i + 2], ','))
                if (!number(item, s.lists[i].emplace_back())) return std::nullopt;
        }
        if (!number(parts[6], s.range) || !aralik::kodundan(s.range)) return std::nullopt;
        return s;
    }

private:
    static std::vector<std::string> split(const std::string& text, char by) {
        std::vector<std::string> parts{""};
        for (char c : text) c == by ? void(parts.emplace_back()) : parts.back().push_back(c);
        return parts;
    }
    static bool number(const std::string& t, int& out) {
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        return ec == std::errc() && end == t.data() + t.size() && out >= 1 && out <= names::kCount;
    }
};

const names::Entry* entryNumbered(int n) { return &names::catalogue()[size_t(n - 1)]; }

std::vector<int> numbersOf(const std::vector<const names::Entry*>& entries) {
    std::vector<int> out;
    for (const names::Entry* e : entries) out.push_back(e->number);
    return out;
}

std::vector<const names::Entry*> entriesOf(const std::vector<int>& numbers) {
    std::vector<const names::Entry*> out;
    for (int n : numbers) out.push_back(entryNumbered(n));
    return out;
}

}  // namespace

// The design puts this after the labels, whose language is set by then: their words, with
// {0}, {1}, … where the numbers go, are read once.
void TestCevabi::Start() {
    tongue_ = IsimYazisi::dil(host());
    sayimFormat_ = host().text(sayim);
    skorFormat_ = host().text(ozetSkor);
    atlananFormat_ = host().text(ozetAtlanan);
    surdurFormat_ = host().text(surdurMetin);
    if (ozetListe) listeYeri_ = host().localPosition(ozetListe);
    if (ozetAtlanan) atlananYeri_ = host().localPosition(ozetAtlanan);
    if (ozetDevam) devamYeri_ = host().localPosition(ozetDevam);
    sonucFormat_[0] = names::says("Test.SonucBildim", tongue_);
    sonucFormat_[1] = names::says("Test.SonucBilemedim", tongue_);
    slots_ = teker::slots(host());
    for (Object* s : slots_) seen_[s] = pictureOf(host(), s);
    front_ = names::entryFor(pictureOf(host(), teker::inFront(host(), slots_)));
    range_ = aralik::kayitli(host().store());
    aralik::dugmeleriYaz(host(), araliklar, tongue_);
    startRound();
    offerStored();
    if (!surdurShown_) chooseRange();
}

// Shown first, then marked: a turn hides, and a child's turn is set in the world's terms.
void TestCevabi::chooseRange() {
    lockWheel(true);
    goster(host(), aralikPaneli, true);
    aralik::isaretle(host(), araliklar, range_, aralikButonu, aralikButonuSecili);
    goster(host(), bitirButonu, false);
}

void TestCevabi::lockWheel(bool locked) {
    if (TestCarki* wheel = host().component<TestCarki>(cark)) wheel->kilitle(locked);
}

void TestCevabi::putRangeAway() {
    lockWheel(false);
    goster(host(), aralikPaneli, false);
    for (Object* b : araliklar) goster(host(), host().child(b, "Isaret"), false);
}

void TestCevabi::aralikSec(int sira) {
    if (sira < 0 || sira >= int(std::size(aralik::kAraliklar))) return;
    aralik::kaydet(host().store(), aralik::kAraliklar[size_t(sira)]);
    putRangeAway();
    goster(host(), bitirButonu, true);
    useRange(aralik::kAraliklar[size_t(sira)], true);
    startRound();
}

// The round's Names; the wheel turned so that the range's first comes to the front next.
void TestCevabi::useRange(aralik::Aralik a, bool turnToIt) {
    range_ = a;
    rangeNames_.clear();
    for (const names::Entry* e : aralik::isimleri(a, host().progress().read()).liste) rangeNames_.insert(e->number);
    lastInRange_ = rangeNames_.empty() ? names::kCount : *rangeNames_.rbegin();
    TestCarki* wheel = host().component<TestCarki>(cark);
    if (wheel) wheel->aralik(rangeNames_.size() == size_t(names::kCount) ? std::set<int>{} : rangeNames_);
    // A range from the first Name starts where a fresh screen does, with it in front; any other
    // place, a round before this one's included, turns on to the Name before the range.
    if (!turnToIt || !wheel || !front_ || rangeNames_.empty()) return;
    if (*rangeNames_.begin() == 1 && front_->number == 1) return;
    const int before = (*rangeNames_.begin() + names::kCount - 2) % names::kCount + 1;  // the Name before the first
    const int steps = (before - front_->number + names::kCount) % names::kCount;
    if (steps > 0) {
        catchingUp_ = steps;
        wheel->atla(steps);
    }
}

void TestCevabi::startRound() {
    known_.clear();
    missed_.clear();
    skipped_.clear();
    passed_.clear();
    last_.reset();
    if (front_ && rangeNames_.count(front_->number)) passed_.insert(front_->number);
    summarised_ = false;
    ask(false);
    say(nullptr);
    goster(host(), ozet, false);
    goster(host(), surdurPaneli, false);
    showTally();
}

// Mid-turn the slot coming up may still show the question mark; what counts is the next Name
// to stand in front. It is asked when its slot showed the question mark a frame before.
void TestCevabi::Update() {
    if (sonuc && saidUntil_ > 0 && host().time() >= saidUntil_) say(nullptr);
    Object* slot = teker::inFront(host(), slots_);
    const names::Entry* now = names::entryFor(pictureOf(host(), slot));
    if (now && now != front_) {
        if (catchingUp_ > 0) front_ = now, catchingUp_ = 0;  // a stored round's place, asked before the quit
        else turnedTo(now, seen_[slot] == kQuestionMark);
    }
    for (Object* s : slots_) seen_[s] = pictureOf(host(), s);
}

void TestCevabi::turnedTo(const names::Entry* now, bool wasHidden) {
    const names::Entry* before = front_;
    if (asked_) skipped_.push_back(asked_);  // turned on without an answer: skipped, nothing kept
    front_ = now;
    last_.reset();
    ask(false);
    if (wasHidden && (rangeNames_.empty() || rangeNames_.count(now->number))) {
        asked_ = now;
        ask(true);
    }
    passed_.insert(now->number);
    showTally();
    const bool lapDone = std::includes(passed_.begin(), passed_.end(), rangeNames_.begin(), rangeNames_.end());
    const bool answered = !known_.empty() || !missed_.empty();  // a round only looked at has no score
    if (lapDone && answered && before && before->number == lastInRange_ && !summarised_) summarise();
    else keep();
}

void TestCevabi::bildim() { answer(progress::Grade::Knew); }
void TestCevabi::bilemedim() { answer(progress::Grade::Missed); }

void TestCevabi::answer(progress::Grade grade) {
    if (!asked_ || summarised_) return;
    host().record(asked_->name, grade);
    (grade == progress::Grade::Knew ? known_ : missed_).push_back(asked_);
    last_ = Answer{asked_, grade};
    ask(false);
    say(&*last_);
    showTally();
    keep();
}

// Only while the Name is still in front: it is asked again, as if the tap had not been.
void TestCevabi::geriAl() {
    if (!last_ || summarised_) return;
    std::string name;
    host().progress().undo(name);
    auto& list = last_->grade == progress::Grade::Knew ? known_ : missed_;
    if (!list.empty() && list.back() == last_->entry) list.pop_back();
    asked_ = last_->entry;
    last_.reset();
    ask(true);
    say(nullptr);
    showTally();
    keep();
}

void TestCevabi::bitir() {
    if (summarised_) return;
    if (asked_) skipped_.push_back(asked_);
    summarise();
}

void TestCevabi::ask(bool asking) {
    if (!asking) asked_ = nullptr;
    goster(host(), bildimButonu, asking);
    goster(host(), bilemedimButonu, asking);
    goster(host(), ipucu, !asking && !(sonuc && saidUntil_ > 0));
    goster(host(), geriAlButonu, last_.has_value() && !summarised_);
}

// The answer said by a mark and words as well as by the colour, so that no one needs the colour.
void TestCevabi::say(const Answer* a) {
    saidUntil_ = a ? host().time() + sonucSuresi : 0;
    goster(host(), sonuc, a != nullptr);
    goster(host(), ipucu, !a && !asked_);
    if (!a || !sonuc) return;
    const bool knew = a->grade == progress::Grade::Knew;
    host().setColor(sonuc, knew ? dogruRengi : yanlisRengi);
    if (host().hasPicture(sonucIsaret)) host().setPicture(sonucIsaret, knew ? dogruIsareti : yanlisIsareti);
    if (host().hasLabel(sonucMetin))
        host().setText(sonucMetin, doldur(sonucFormat_[knew ? 0 : 1], {IsimYazisi::metin(*a->entry, "isim", tongue_)}));
}

void TestCevabi::showTally() {
    if (host().hasLabel(sayim))
        host().setText(sayim, doldur(sayimFormat_, {std::to_string(known_.size()), std::to_string(missed_.size())}));
}

std::string TestCevabi::listOf(const std::vector<const names::Entry*>& entries) const {
    std::string list;
    for (size_t i = 0; i < entries.size() && i < kMostListed; ++i)
        list += (i ? names::says("list.separator", tongue_) : "") + IsimYazisi::metin(*entries[i], "isim", tongue_);
    if (entries.size() > kMostListed) list += " …";
    return list;
}

void TestCevabi::summarise() {
    summarised_ = true;
    last_.reset();
    ask(false);
    say(nullptr);
    const size_t answered = known_.size() + missed_.size();
    if (host().hasLabel(ozetSkor))
        host().setText(ozetSkor, doldur(skorFormat_, {std::to_string(known_.size()), std::to_string(missed_.size()),
                                                           std::to_string(answered)}));
    if (host().hasLabel(ozetListe)) host().setText(ozetListe, listOf(missed_));
    if (host().hasLabel(ozetAtlanan))
        host().setText(ozetAtlanan, skipped_.empty() ? "" : doldur(atlananFormat_, {listOf(skipped_)}));
    goster(host(), ozet, true);
    goster(host(), ozetTekrar, !missed_.empty());
    goster(host(), bitirButonu, false);
    layOutSummary();
    settings::set(host().store(), settings::kTestRound, "");
}

// The missed and the skipped each have room for thirty Names; a list alone stands in the
// middle of the room both share, and "Devam" alone in the middle of the row. Every summary
// lays them out afresh: the round before may have had one list, or one button, only.
void TestCevabi::layOutSummary() {
    const float middle = (listeYeri_.y + atlananYeri_.y) / 2;
    if (ozetListe) host().setLocalPosition(ozetListe, {listeYeri_.x, skipped_.empty() ? middle : listeYeri_.y, listeYeri_.z});
    if (ozetAtlanan)
        host().setLocalPosition(ozetAtlanan, {atlananYeri_.x, missed_.empty() ? middle : atlananYeri_.y, atlananYeri_.z});
    if (ozetDevam) host().setLocalPosition(ozetDevam, {missed_.empty() ? 0 : devamYeri_.x, devamYeri_.y, devamYeri_.z});
}

void TestCevabi::tekrarEt() {
    process().tekrarListesi.clear();
    for (const names::Entry* e : missed_) process().tekrarListesi.push_back(e->name);
    host().loadScreen("Tekrar");
}

void TestCevabi::devam() {
    startRound();
    settings::set(host().store(), settings::kTestRound, "");
    aralik::dugmeleriYaz(host(), araliklar, tongue_);
    chooseRange();
}

// As it changes: a round with an answer or a skip in it is worth going on with.
void TestCevabi::keep() {
    if (summarised_ || !front_) return;
    if (known_.empty() && missed_.empty() && skipped_.empty()) return;
    Stored s;
    s.screen = host().activeScreen();
    s.front = front_->number;
    s.range = int(range_);
    s.lists[0] = numbersOf(known_);
    s.lists[1] = numbersOf(missed_);
    s.lists[2] = numbersOf(skipped_);
    s.lists[3].assign(passed_.begin(), passed_.end());
    settings::set(host().store(), settings::kTestRound, s.text());
}

void TestCevabi::offerStored() {
    auto s = Stored::read(settings::get(host().store(), settings::kTestRound));
    if (!s || s->screen != host().activeScreen()) return;
    const size_t answers = s->lists[0].size() + s->lists[1].size();
    if (host().hasLabel(surdurMetin))
        host().setText(surdurMetin, doldur(surdurFormat_, {std::to_string(answers),
                                                           IsimYazisi::metin(*entryNumbered(s->front), "isim", tongue_)}));
    goster(host(), surdurPaneli, true);
    goster(host(), bitirButonu, false);  // the choice first: go on, or a new round
    lockWheel(true);
    surdurShown_ = true;
}

void TestCevabi::surdur() {
    auto s = Stored::read(settings::get(host().store(), settings::kTestRound));
    goster(host(), surdurPaneli, false);
    goster(host(), bitirButonu, true);
    lockWheel(false);
    if (!s || !front_) return;
    useRange(*aralik::kodundan(s->range), false);
    known_ = entriesOf(s->lists[0]);
    missed_ = entriesOf(s->lists[1]);
    skipped_ = entriesOf(s->lists[2]);
    passed_ = std::set<int>(s->lists[3].begin(), s->lists[3].end());
    showTally();
    const int steps = (s->front - front_->number + names::kCount) % names::kCount;
    TestCarki* wheel = host().component<TestCarki>(cark);
    if (wheel && steps > 0) {
        catchingUp_ = steps;
        wheel->atla(steps);
    }
}

void TestCevabi::yeniTur() {
    goster(host(), surdurPaneli, false);
    settings::set(host().store(), settings::kTestRound, "");
    chooseRange();
}

// What a design may set and bind on it.
namespace {
ComponentEntry<TestCevabi> kEntry("TestCevabi", [](TypeBuilder<TestCevabi>& t) {
    t.field("bildimButonu", &TestCevabi::bildimButonu)
        .field("bilemedimButonu", &TestCevabi::bilemedimButonu)
        .field("sayim", &TestCevabi::sayim)
        .field("ipucu", &TestCevabi::ipucu)
        .field("ozet", &TestCevabi::ozet)
        .field("ozetSkor", &TestCevabi::ozetSkor)
        .field("ozetListe", &TestCevabi::ozetListe)
        .field("ozetAtlanan", &TestCevabi::ozetAtlanan)
        .field("ozetTekrar", &TestCevabi::ozetTekrar)
        .field("ozetDevam", &TestCevabi::ozetDevam)
        .field("cark", &TestCevabi::cark)
        .field("geriAlButonu", &TestCevabi::geriAlButonu)
        .field("bitirButonu", &TestCevabi::bitirButonu)
        .field("sonuc", &TestCevabi::sonuc)
        .field("sonucIsaret", &TestCevabi::sonucIsaret)
        .field("sonucMetin", &TestCevabi::sonucMetin)
        .field("surdurPaneli", &TestCevabi::surdurPaneli)
        .field("surdurMetin", &TestCevabi::surdurMetin)
        .field("aralikPaneli", &TestCevabi::aralikPaneli)
        .field("araliklar", &TestCevabi::araliklar)
        .field("aralikButonu", &TestCevabi::aralikButonu)
        .field("aralikButonuSecili", &TestCevabi::aralikButonuSecili)
        .field("dogruIsareti", &TestCevabi::dogruIsareti)
        .field("yanlisIsareti", &TestCevabi::yanlisIsareti)
        .field("dogruRengi", &TestCevabi::dogruRengi)
        .field("yanlisRengi", &TestCevabi::yanlisRengi)
        .field("sonucSuresi", &TestCevabi::sonucSuresi)
        .operation("bildim", &TestCevabi::bildim)
        .operation("bilemedim", &TestCevabi::bilemedim)
        .operation("geriAl", &TestCevabi::geriAl)
        .operation("bitir", &TestCevabi::bitir)
        .operation("tekrarEt", &TestCevabi::tekrarEt)
        .operation("devam", &TestCevabi::devam)
        .operation("surdur", &TestCevabi::surdur)
        .operation("yeniTur", &TestCevabi::yeniTur);
    for (int i = 0; i < int(std::size(aralik::kAraliklar)); ++i)
        t.operation("aralik" + std::to_string(i + 1), [i](TestCevabi& c) { c.aralikSec(i); });
});
}  // namespace

}  // namespace esma
