#include "Assets/Kodlar/Aralik.h"

#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Settings.h"
#include "names/Strings.h"

namespace esma::aralik {

namespace {

struct Satir {
    Aralik aralik;
    int ilk, son;  // the numbers of its first and last Name; 0 for the Names met
    const char* baslik;
    const char* aciklama;
};

constexpr Satir kSatirlar[] = {
    {Aralik::Ilk10, 1, 10, "Aralik.Ilk10", "Aralik.Ilk10.Aciklama"},
    {Aralik::Ilk33, 1, 33, "Aralik.Ilk33", "Aralik.Ilk33.Aciklama"},
    {Aralik::Orta33, 34, 66, "Aralik.Orta33", "Aralik.Orta33.Aciklama"},
    {Aralik::Son33, 67, 99, "Aralik.Son33", "Aralik.Son33.Aciklama"},
    {Aralik::Hepsi, 1, 99, "Aralik.Hepsi", "Aralik.Hepsi.Aciklama"},
    {Aralik::Tanistiklarim, 0, 0, "Aralik.Tanistiklarim", "Aralik.Tanistiklarim.Aciklama"},
};

const Satir& satiri(Aralik a) {
    for (const Satir& s : kSatirlar)
        if (s.aralik == a) return s;
    return kSatirlar[4];
}

std::vector<const names::Entry*> numaralar(int ilk, int son) {
    std::vector<const names::Entry*> out;
    for (int n = ilk; n <= son; ++n) out.push_back(&names::catalogue()[size_t(n - 1)]);
    return out;
}

}  // namespace

const char* baslik(Aralik a) { return satiri(a).baslik; }
const char* aciklama(Aralik a) { return satiri(a).aciklama; }

std::optional<Aralik> kodundan(std::int64_t code) {
    for (const Satir& s : kSatirlar)
        if (int(s.aralik) == code) return s.aralik;
    return std::nullopt;
}

Aralik kayitli(const SettingsStore& store) { return kodundan(settings::get(store, settings::kRange)).value_or(Aralik::Hepsi); }

bool kaydet(SettingsStore& store, Aralik a) { return settings::set(store, settings::kRange, int(a)); }

bool tanistim(const progress::Progress& progress, const std::string& name) {
    auto r = progress.names.find(name);
    return r != progress.names.end() && (r->second.metYet() || r->second.answered());
}

int tanistiklarim(const progress::Progress& progress) {
    int n = 0;
    for (const names::Entry& e : names::catalogue()) n += tanistim(progress, e.name);
    return n;
}

Isimler isimleri(Aralik a, const progress::Progress& progress) {
    const Satir& s = satiri(a);
    if (s.ilk > 0) return {numaralar(s.ilk, s.son), false};
    Isimler out;
    for (const names::Entry& e : names::catalogue())
        if (tanistim(progress, e.name)) out.liste.push_back(&e);
    if (out.liste.empty()) out = {numaralar(1, 10), true};
    return out;
}

namespace {
void yaz(ScreenHost& host, Object* o, const std::string& text) {
    if (host.hasLabel(o)) host.setText(o, text);
}
}  // namespace

void dugmeleriYaz(ScreenHost& host, const std::vector<Object*>& dugmeler, names::Tongue tongue) {
    const int met = tanistiklarim(host.progress().read());
    for (size_t i = 0; i < dugmeler.size() && i < std::size(kAraliklar); ++i) {
        const Aralik a = kAraliklar[i];
        std::string line = names::says(aciklama(a), tongue);
        if (a == Aralik::Tanistiklarim) line = met ? doldur(line, {std::to_string(met)}) : names::says(kHicTanismadim, tongue);
        yaz(host, host.child(dugmeler[i], "Baslik"), names::says(baslik(a), tongue));
        yaz(host, host.child(dugmeler[i], "Aciklama"), line);
    }
}

void isaretle(ScreenHost& host, const std::vector<Object*>& dugmeler, Aralik secili, const Picture& dugme,
              const Picture& seciliDugme) {
    for (size_t i = 0; i < dugmeler.size() && i < std::size(kAraliklar); ++i) {
        const bool picked = kAraliklar[i] == secili;
        if (host.hasImage(dugmeler[i])) host.setPicture(dugmeler[i], picked ? seciliDugme : dugme);
        goster(host, host.child(dugmeler[i], "Isaret"), picked);
    }
}

}  // namespace esma::aralik
