#include "Assets/Kodlar/Tekrar.h"

#include <algorithm>
#include <set>

#include "Assets/Kodlar/IsimYazisi.h"
#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Process.h"
#include "host/ComponentEntry.h"
#include "names/Names.h"
#include "progress/Calendar.h"
#include "progress/Queries.h"

namespace esma {

namespace {

constexpr const char* kSure = "Sure";  // a grade button's child that says its wait

struct GradeButton {
    Object* Tekrar::*button;
    progress::Grade grade;
};
constexpr GradeButton kGradeButtons[] = {{&Tekrar::tekrarlaButonu, progress::Grade::Again},
                                         {&Tekrar::zorButonu, progress::Grade::Hard},
                                         {&Tekrar::iyiButonu, progress::Grade::Good},
                                         {&Tekrar::kolayButonu, progress::Grade::Easy}};

}  // namespace

void Tekrar::Start() {
    tongue_ = IsimYazisi::dil(host());
    kalanFormat_ = host().text(kalan);
    bosFormat_ = host().text(bos);
    tekrarlananFormat_ = host().text(tekrarlanan);
    tanisilanFormat_ = host().text(tanisilan);
    bilinenFormat_ = host().text(bilinen);
    fromTest_ = !process().tekrarListesi.empty();
    for (const std::string& name : process().tekrarListesi) queue_.push_back(name);
    process().tekrarListesi.clear();
    if (!fromTest_) refill();
    next();
}

void Tekrar::Goster() {
    if (!current_ || meeting_) return;
    revealed_ = true;
    show();
    waits();
    if (process().ses) host().playOnce(&object(), host().loadSound(names::sound(current_->name)));
}

// The meeting is what the scheduler starts from: the Name comes back after its first step.
void Tekrar::Anladim() {
    if (!current_ || !meeting_) return;
    const std::string name = current_->name;
    host().progress().meet(name, host().now());
    if (metYet(name)) adimlar_.push_back({name, std::nullopt});
    queue_.pop_front();
    if (!fromTest_) refill();
    next();
}

void Tekrar::Tekrarla() { grade(progress::Grade::Again); }
void Tekrar::Zor() { grade(progress::Grade::Hard); }
void Tekrar::Iyi() { grade(progress::Grade::Good); }
void Tekrar::Kolay() { grade(progress::Grade::Easy); }

// The day's review asks the scheduler again after every grade, so a Name comes back today only
// when its step says so. A test's list has no schedule of its own: a miss there waits at its end.
void Tekrar::grade(progress::Grade g) {
    if (!current_ || meeting_) return;
    const std::string name = current_->name;
    host().record(name, g);
    if (host().progress().keeps(name)) adimlar_.push_back({name, g});
    queue_.pop_front();
    if (fromTest_ && g == progress::Grade::Again) queue_.push_back(name);
    if (!fromTest_) refill();
    next();
}

// Only this visit's own steps: what came before it was another sitting's, and stays.
void Tekrar::GeriAl() {
    if (adimlar_.empty()) return;
    const Adim last = adimlar_.back();
    adimlar_.pop_back();
    std::string name;
    host().progress().undo(name);
    if (name.empty()) {  // the progress has nothing left of this run to take back
        adimlar_.clear();
        show();
        return;
    }
    if (!fromTest_) refill();
    if (!fromTest_ || last.grade == progress::Grade::Again) {
        auto again = std::find(queue_.rbegin(), queue_.rend(), name);
        if (again != queue_.rend()) queue_.erase(std::next(again).base());
    }
    queue_.push_front(name);
    next();
}

void Tekrar::refill() {
    queue_.clear();
    for (const std::string& name : progress::reviewQueue(host().progress().read(), host().now(), host().progress().rules()))
        queue_.push_back(name);
}

void Tekrar::next() {
    current_ = queue_.empty() ? nullptr : names::entryFor(queue_.front());
    meeting_ = current_ && !metYet(current_->name);
    revealed_ = false;
    show();
    host().setText(kalan, current_ ? doldur(kalanFormat_, {std::to_string(queue_.size())}) : "");
    if (current_) host().setPicture(resim, host().loadPicture(names::wheelPicture(current_->name)));
    if (meeting_ && process().ses) host().playOnce(&object(), host().loadSound(names::sound(current_->name)));
    if (current_) return;
    const std::int64_t when = progress::nextReview(host().progress().read(), host().now(), host().progress().rules());
    const std::int64_t days = progress::dayOf(when) - progress::dayOf(host().now());
    host().setText(bos, doldur(bosFormat_, {gunSonra(tongue_, days)}));
    summary();
}

// What stands on the screen follows from three things: whether there is a Name, whether it is
// met for the first time, and whether the one asked has been shown.
void Tekrar::show() {
    const bool asked = current_ && !meeting_, whole = current_ && (meeting_ || revealed_);
    const std::pair<Object*, const char*> lines[] = {{yazilis, "isim"}, {anlam, "anlam"}, {aciklama, "aciklama"}};
    for (const auto& [label, alan] : lines)
        host().setText(label, whole ? IsimYazisi::metin(*current_, alan, tongue_) : std::string());
    for (const GradeButton& b : kGradeButtons) goster(host(), this->*b.button, asked && revealed_);
    goster(host(), gosterButonu, asked && !revealed_);
    goster(host(), ipucu, asked && !revealed_);  // the prompt asks to recall before the answer, not after
    goster(host(), resim, current_);
    goster(host(), yeni, meeting_);
    goster(host(), anladimButonu, meeting_);
    goster(host(), bos, !current_);
    goster(host(), ozet, !current_ && !adimlar_.empty());
    goster(host(), geriAlButonu, !adimlar_.empty());
}

// Worked out when the answer is shown, not when the Name came up: a learner who thinks a while
// is told what a grade does now.
void Tekrar::waits() {
    const auto& records = host().progress().read().names;
    auto found = records.find(current_->name);
    const progress::NameRecord record = found == records.end() ? progress::NameRecord{} : found->second;
    for (const GradeButton& b : kGradeButtons) {
        const auto outcome = progress::preview(record, b.grade, host().now(), host().progress().rules());
        host().setText(host().child(this->*b.button, kSure), bekleme(tongue_, outcome));
    }
}

// A Name graded three times on its first day is still one Name reviewed.
void Tekrar::summary() {
    std::set<std::string> graded;
    int met = 0;
    for (const Adim& a : adimlar_) {
        if (a.grade) graded.insert(a.name);
        else ++met;
    }
    const int known = progress::counts(host().progress().read(), host().progress().rules()).of(progress::NameState::Known);
    host().setText(tekrarlanan, doldur(tekrarlananFormat_, {std::to_string(graded.size())}));
    host().setText(tanisilan, doldur(tanisilanFormat_, {std::to_string(met)}));
    host().setText(bilinen, doldur(bilinenFormat_, {std::to_string(known), std::to_string(names::kCount)}));
}

bool Tekrar::metYet(const std::string& name) const {
    const auto& records = host().progress().read().names;
    auto r = records.find(name);
    return r != records.end() && r->second.metYet();
}

// What a design may set and bind on it.
namespace {
ComponentEntry<Tekrar> kEntry("Tekrar", [](TypeBuilder<Tekrar>& t) {
    t.field("resim", &Tekrar::resim)
        .field("yazilis", &Tekrar::yazilis)
        .field("anlam", &Tekrar::anlam)
        .field("aciklama", &Tekrar::aciklama)
        .field("kalan", &Tekrar::kalan)
        .field("bos", &Tekrar::bos)
        .field("gosterButonu", &Tekrar::gosterButonu)
        .field("ipucu", &Tekrar::ipucu)
        .field("tekrarlaButonu", &Tekrar::tekrarlaButonu)
        .field("zorButonu", &Tekrar::zorButonu)
        .field("iyiButonu", &Tekrar::iyiButonu)
        .field("kolayButonu", &Tekrar::kolayButonu)
        .field("yeni", &Tekrar::yeni)
        .field("anladimButonu", &Tekrar::anladimButonu)
        .field("geriAlButonu", &Tekrar::geriAlButonu)
        .field("ozet", &Tekrar::ozet)
        .field("tekrarlanan", &Tekrar::tekrarlanan)
        .field("tanisilan", &Tekrar::tanisilan)
        .field("bilinen", &Tekrar::bilinen)
        .operation("Goster", &Tekrar::Goster)
        .operation("Anladim", &Tekrar::Anladim)
        .operation("Tekrarla", &Tekrar::Tekrarla)
        .operation("Zor", &Tekrar::Zor)
        .operation("Iyi", &Tekrar::Iyi)
        .operation("Kolay", &Tekrar::Kolay)
        .operation("GeriAl", &Tekrar::GeriAl);
});
}  // namespace

}  // namespace esma
