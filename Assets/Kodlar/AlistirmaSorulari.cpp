#include "Assets/Kodlar/AlistirmaSorulari.h"

#include <algorithm>

#include "names/Confusables.h"

namespace esma::alistirma {

const char* adi(Tur t) {
    constexpr const char* kAdlar[] = {"anlam", "ses", "arapca"};
    return kAdlar[int(t)];
}

// SplitMix64: small, fast, and the same numbers everywhere.
std::uint64_t Zar::sonraki() {
    std::uint64_t z = (durum_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Zar::alti(int n) { return n > 1 ? int(sonraki() % std::uint64_t(n)) : 0; }

std::string yazisi(const names::Entry& e, Tur tur, names::Tongue dil) {
    const bool arapOkur = dil == names::kArabic;
    if (tur == Tur::Arapca) return arapOkur ? e.meaning[dil] : e.spelling(dil);
    return arapOkur ? e.arabic : e.arabic + "\n" + e.spelling(dil);
}

Soru soru(const names::Entry& isim, Tur tur, names::Tongue dil, Zar& zar) {
    std::vector<const names::Entry*> secilen{&isim};
    std::vector<std::string> gorunen{yazisi(isim, tur, dil)};
    auto al = [&](const names::Entry* e) {
        if (!e || secilen.size() == size_t(kSecenek)) return;
        std::string y = yazisi(*e, tur, dil);
        if (std::count(secilen.begin(), secilen.end(), e) || std::count(gorunen.begin(), gorunen.end(), y)) return;
        secilen.push_back(e);
        gorunen.push_back(std::move(y));
    };
    std::vector<const names::Entry*> yakinlar;
    for (const std::string& name : names::confusedWith(isim.name)) yakinlar.push_back(names::entryFor(name));
    zar.karistir(yakinlar);
    for (const names::Entry* e : yakinlar) al(e);
    std::vector<const names::Entry*> hepsi;
    for (const names::Entry& e : names::catalogue()) hepsi.push_back(&e);
    zar.karistir(hepsi);
    for (const names::Entry* e : hepsi) al(e);

    zar.karistir(secilen);
    Soru s;
    s.isim = &isim;
    s.tur = tur;
    std::copy(secilen.begin(), secilen.end(), s.secenekler.begin());
    s.dogru = int(std::find(secilen.begin(), secilen.end(), &isim) - secilen.begin());
    return s;
}

std::optional<std::uint64_t> tohumu(const std::string& text) {
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const std::uint64_t seed = std::stoull(text);
    if (seed > kEnBuyukTohum) return std::nullopt;
    return seed;
}

std::vector<Soru> yeniTur(const std::vector<const names::Entry*>& aralik, std::uint64_t tohum, names::Tongue dil) {
    Zar zar(tohum);
    std::vector<const names::Entry*> isimler;
    for (const names::Entry* e : aralik)
        if (e && !std::count(isimler.begin(), isimler.end(), e)) isimler.push_back(e);
    zar.karistir(isimler);
    if (isimler.size() > size_t(kSoruSayisi)) isimler.resize(size_t(kSoruSayisi));
    // Each kind in turn from a place of the die's, then shuffled: a round of ten asks each at
    // least three times, and a round of one or two still any of them.
    const int ilk = zar.alti(3);
    std::vector<Tur> turler;
    for (size_t i = 0; i < isimler.size(); ++i) turler.push_back(Tur((ilk + int(i)) % 3));
    zar.karistir(turler);
    std::vector<Soru> out;
    for (size_t i = 0; i < isimler.size(); ++i) out.push_back(soru(*isimler[i], turler[i], dil, zar));
    return out;
}

}  // namespace esma::alistirma
