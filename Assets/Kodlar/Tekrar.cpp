#include "Assets/Kodlar/Tekrar.h"

#include "Assets/Kodlar/IsimYazisi.h"
#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Process.h"
#include "host/ComponentEntry.h"
#include "names/Names.h"
#include "progress/Calendar.h"
#include "progress/Queries.h"

namespace esma {

void Tekrar::Start() {
    tongue_ = IsimYazisi::dil(host());
    kalanFormat_ = host().text(kalan);
    bosFormat_ = host().text(bos);
    fromTest_ = !process().tekrarListesi.empty();
    for (const std::string& name : process().tekrarListesi) queue_.push_back(name);
    process().tekrarListesi.clear();
    if (!fromTest_) refill();
    next();
}

void Tekrar::Goster() {
    if (!current_) return;
    reveal(true);
    if (process().ses) host().playOnce(&object(), host().loadSound(names::sound(current_->name)));
}

void Tekrar::Tekrarla() { grade(progress::Grade::Again); }
void Tekrar::Zor() { grade(progress::Grade::Hard); }
void Tekrar::Iyi() { grade(progress::Grade::Good); }
void Tekrar::Kolay() { grade(progress::Grade::Easy); }

// A Name graded "again" comes back later in the same review, as SM-2 repeats the day's misses.
void Tekrar::grade(progress::Grade g) {
    if (!current_) return;
    host().record(current_->name, g);
    queue_.pop_front();
    if (fromTest_ && g == progress::Grade::Again) queue_.push_back(current_->name);
    if (!fromTest_) refill();
    next();
}

void Tekrar::refill() {
    queue_.clear();
    for (const std::string& name : progress::reviewQueue(host().progress().read(), host().now(), host().progress().rules())) queue_.push_back(name);
}

void Tekrar::next() {
    current_ = queue_.empty() ? nullptr : names::entryFor(queue_.front());
    goster(host(), resim, current_);
    goster(host(), bos, !current_);
    reveal(false);
    if (host().hasLabel(kalan)) host().setText(kalan, current_ ? doldur(kalanFormat_, {std::to_string(queue_.size())}) : "");
    if (current_) {
        host().setPicture(resim, host().loadPicture(names::wheelPicture(current_->name)));
        return;
    }
    const std::int64_t when = progress::nextReview(host().progress().read(), host().now(), host().progress().rules());
    const std::int64_t days = progress::dayOf(when) - progress::dayOf(host().now());
    if (host().hasLabel(bos)) host().setText(bos, doldur(bosFormat_, {gunSonra(tongue_, days)}));
}

void Tekrar::reveal(bool shown) {
    const std::pair<Object*, const char*> lines[] = {{yazilis, "isim"}, {anlam, "anlam"}, {aciklama, "aciklama"}};
    for (const auto& [label, alan] : lines)
        if (host().hasLabel(label))
            host().setText(label, shown && current_ ? IsimYazisi::metin(*current_, alan, tongue_) : std::string());
    for (Object* b : {tekrarlaButonu, zorButonu, iyiButonu, kolayButonu}) goster(host(), b, shown && current_);
    goster(host(), gosterButonu, !shown && current_);
    goster(host(), ipucu, !shown && current_);  // the prompt asks to recall before the answer, not after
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
        .operation("Goster", &Tekrar::Goster)
        .operation("Tekrarla", &Tekrar::Tekrarla)
        .operation("Zor", &Tekrar::Zor)
        .operation("Iyi", &Tekrar::Iyi)
        .operation("Kolay", &Tekrar::Kolay);
});
}  // namespace

}  // namespace esma
