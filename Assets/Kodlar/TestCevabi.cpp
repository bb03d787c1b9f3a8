#include "Assets/Kodlar/TestCevabi.h"

#include "Assets/Kodlar/IsimYazisi.h"
#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/Teker.h"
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

}  // namespace

// The design puts this after the labels, whose language is set by then: their words, with
// {0}, {1}, … where the numbers go, are read once.
void TestCevabi::Start() {
    tongue_ = IsimYazisi::dil(host());
    sayimFormat_ = host().text(sayim);
    skorFormat_ = host().text(ozetSkor);
    slots_ = teker::slots(host());
    for (Object* s : slots_) seen_[s] = pictureOf(host(), s);
    front_ = names::entryFor(pictureOf(host(), teker::inFront(host(), slots_)));
    if (front_) passed_.insert(front_->number);
    ask(false);
    goster(host(), ozet, false);
    showTally();
}

// Mid-turn the slot coming up may still show the question mark; what counts is the next Name
// to stand in front. It is asked when its slot showed the question mark a frame before.
void TestCevabi::Update() {
    Object* slot = teker::inFront(host(), slots_);
    const names::Entry* now = names::entryFor(pictureOf(host(), slot));
    if (now && now != front_) turnedTo(now, seen_[slot] == kQuestionMark);
    for (Object* s : slots_) seen_[s] = pictureOf(host(), s);
}

void TestCevabi::turnedTo(const names::Entry* now, bool wasHidden) {
    const names::Entry* before = front_;
    front_ = now;
    ask(false);  // turned on without an answer: nothing is kept
    if (wasHidden) {
        asked_ = now;
        ask(true);
    }
    const bool allPassed = passed_.size() == size_t(names::kCount);
    passed_.insert(now->number);
    const bool answered = known_ > 0 || !missed_.empty();  // a round only looked at has no score
    if (allPassed && answered && before && before->number == names::kCount && !summarised_) summarise();
}

void TestCevabi::bildim() { answer(progress::Grade::Knew); }
void TestCevabi::bilemedim() { answer(progress::Grade::Missed); }

void TestCevabi::answer(progress::Grade grade) {
    if (!asked_) return;
    host().record(asked_->name, grade);
    if (grade == progress::Grade::Knew) ++known_;
    else missed_.push_back(asked_);
    ask(false);
    showTally();
}

void TestCevabi::ask(bool asking) {
    if (!asking) asked_ = nullptr;
    goster(host(), bildimButonu, asking);
    goster(host(), bilemedimButonu, asking);
    goster(host(), ipucu, !asking);
}

void TestCevabi::showTally() {
    if (host().hasLabel(sayim))
        host().setText(sayim, doldur(sayimFormat_, {std::to_string(known_), std::to_string(missed_.size())}));
}

void TestCevabi::summarise() {
    summarised_ = true;
    ask(false);
    const int answered = known_ + int(missed_.size());
    if (host().hasLabel(ozetSkor))
        host().setText(ozetSkor, doldur(skorFormat_, {std::to_string(known_), std::to_string(missed_.size()),
                                                           std::to_string(answered)}));
    std::string list;
    for (size_t i = 0; i < missed_.size() && i < kMostListed; ++i)
        list += (i ? names::says("list.separator", tongue_) : "") + IsimYazisi::metin(*missed_[i], "isim", tongue_);
    if (missed_.size() > kMostListed) list += " …";
    if (host().hasLabel(ozetListe)) host().setText(ozetListe, list);
    goster(host(), ozet, true);
    goster(host(), ozetTekrar, !missed_.empty());
    if (ozetDevam && missed_.empty()) {  // alone, it stands in the middle
        Vec3 p = host().localPosition(ozetDevam);
        host().setLocalPosition(ozetDevam, {0, p.y, p.z});
    }
}

void TestCevabi::tekrarEt() {
    process().tekrarListesi.clear();
    for (const names::Entry* e : missed_) process().tekrarListesi.push_back(e->name);
    host().loadScreen("Tekrar");
}

void TestCevabi::devam() {
    goster(host(), ozet, false);
    known_ = 0;
    missed_.clear();
    passed_.clear();
    if (front_) passed_.insert(front_->number);
    summarised_ = false;
    showTally();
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
        .field("ozetTekrar", &TestCevabi::ozetTekrar)
        .field("ozetDevam", &TestCevabi::ozetDevam)
        .operation("bildim", &TestCevabi::bildim)
        .operation("bilemedim", &TestCevabi::bilemedim)
        .operation("tekrarEt", &TestCevabi::tekrarEt)
        .operation("devam", &TestCevabi::devam);
});
}  // namespace

}  // namespace esma
