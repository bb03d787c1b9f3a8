#include "Assets/Kodlar/Alistirma.h"

#include <random>

#include "Assets/Kodlar/IsimYazisi.h"
#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Process.h"
#include "host/ComponentEntry.h"
#include "names/Names.h"
#include "names/Strings.h"

namespace esma {

namespace {

using alistirma::Tur;

const char* istemAnahtari(Tur t) {
    constexpr const char* kAnahtarlar[] = {"Alistirma.Istem.Anlam", "Alistirma.Istem.Ses", "Alistirma.Istem.Arapca"};
    return kAnahtarlar[int(t)];
}

void yaz(ScreenHost& host, Object* o, const std::string& text) {
    if (host.hasLabel(o)) host.setText(o, text);
}

// A seed the script or the command line gave, moved on for the round after; else the machine's.
std::uint64_t yeniTohum() {
    std::optional<std::uint64_t>& t = process().alistirmaTohumu;
    if (t) return (*t)++;
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

}  // namespace

void Alistirma::Start() {
    tongue_ = IsimYazisi::dil(host());
    sesAcikti_ = process().ses;
    // A reader of Arabic has no spelling under the Name: its Arabic stands in the middle of the choice.
    if (tongue_ == names::kArabic)
        for (Object* s : secenekler)
            IsimYazisi::yazilissiz(host(), host().child(s, "Arapca"), host().child(s, "Yazilis"), {});
    aralik_ = aralik::kayitli(host().store());
    aralikKodu = int(aralik_);
    araliklariYaz();
    goruntule("secim");
}

void Alistirma::araliklariYaz() {
    aralik::dugmeleriYaz(host(), {araliklar.begin(), araliklar.end()}, tongue_);
}

// The sound switch may change while a recitation is asked: the screen says what it means, and
// a learner who turns the sound on hears the Name at once.
void Alistirma::Update() {
    if (process().ses == sesAcikti_) return;
    sesAcikti_ = process().ses;
    sesiEsitle();
    if (sesAcikti_ && !yanitlandi && simdiki() && simdiki()->tur == Tur::Ses) seslendir();
}

void Alistirma::goruntule(const char* view) {
    gorunum = view;
    goster(host(), secim, gorunum == "secim");
    goster(host(), soruPaneli, gorunum == "soru");
    goster(host(), ozet, gorunum == "ozet");
    if (gorunum == "secim") araliklariGoster();
}

// The range kept is marked by a tick as well as by its frame, so that it is seen without colour.
void Alistirma::araliklariGoster() {
    aralik::isaretle(host(), {araliklar.begin(), araliklar.end()}, aralik_, buton, butonSecili);
}

void Alistirma::aralikSec(int sira) {
    if (gorunum != "secim" || sira < 0 || sira >= int(araliklar.size())) return;
    aralik_ = aralik::kAraliklar[sira];
    aralikKodu = int(aralik_);
    aralik::kaydet(host().store(), aralik_);
    baslat();
}

void Alistirma::baslat() {
    const aralik::Isimler secilen = aralik::isimleri(aralik_, host().progress().read());
    yedek_ = secilen.yedek;
    sorular_ = alistirma::yeniTur(secilen.liste, yeniTohum(), tongue_);
    if (sorular_.empty()) return;  // every range has a Name to ask; should one not, the choice stays
    yanlislar_.clear();
    bilinen = 0;
    sira_ = 0;
    soruSayisi = int(sorular_.size());
    goruntule("soru");
    soruyuGoster();
}

const alistirma::Soru* Alistirma::simdiki() const {
    return gorunum == "soru" && sira_ < sorular_.size() ? &sorular_[sira_] : nullptr;
}

void Alistirma::soruyuGoster() {
    const alistirma::Soru* s = simdiki();
    if (!s) return;
    yanitlandi = false;
    soru = int(sira_) + 1;
    tur = alistirma::adi(s->tur);
    cevap = s->isim->name;
    dogru = s->dogru + 1;
    istemiGoster(*s);
    for (int i = 0; i < alistirma::kSecenek; ++i) secenegiDoldur(i, *s->secenekler[size_t(i)]);
    for (Object* o : {sonucDogru, sonucYanlis}) goster(host(), o, false);
    yaz(host(), cevapIsim, "");
    yaz(host(), cevapAnlam, "");
    if (s->tur == Tur::Ses) seslendir();
}

// What the question asks by: the meaning and its sentence, the speaker, or the Arabic.
void Alistirma::istemiGoster(const alistirma::Soru& s) {
    yaz(host(), sayac, doldur(names::says("Alistirma.Sayac", tongue_), {std::to_string(soru), std::to_string(soruSayisi)}));
    yaz(host(), yedek, yedek_ ? names::says("Alistirma.Yedek", tongue_) : "");
    yaz(host(), istem, names::says(istemAnahtari(s.tur), tongue_));
    yaz(host(), anlam, s.tur == Tur::Anlam ? s.isim->meaning[tongue_] : "");
    yaz(host(), cumle, s.tur == Tur::Anlam ? s.isim->sentence[tongue_] : "");
    yaz(host(), arapca, s.tur == Tur::Arapca ? s.isim->arabic : "");
    goster(host(), dinleButonu, s.tur == Tur::Ses);
    sesiEsitle();
}

// The Name as its reader writes it, its Arabic above its spelling; or for an Arabic question
// one line, the spelling (the meaning, for a reader of Arabic).
void Alistirma::secenegiDoldur(int sira, const names::Entry& e) {
    Object* b = secenekler[size_t(sira)];
    isimler[size_t(sira)] = e.name;
    const bool tekSatir = sorular_[sira_].tur == Tur::Arapca;
    yaz(host(), host().child(b, "Arapca"), tekSatir ? "" : e.arabic);
    yaz(host(), host().child(b, "Yazilis"), tekSatir ? "" : e.spelling(tongue_));
    yaz(host(), host().child(b, "Metin"), tekSatir ? alistirma::yazisi(e, Tur::Arapca, tongue_) : "");
    if (host().hasImage(b)) host().setPicture(b, buton);
    goster(host(), host().child(b, "Isaret"), false);
}

void Alistirma::sesiEsitle() {
    const alistirma::Soru* s = simdiki();
    const bool soruluyor = s && s->tur == Tur::Ses;
    goster(host(), dinleYazisi, soruluyor && process().ses);
    goster(host(), sesKapali, soruluyor && !process().ses);
    if (host().hasImage(dinleButonu)) host().setPicture(dinleButonu, process().ses ? sesAcik : sesKapaliResmi);
}

void Alistirma::seslendir() {
    const alistirma::Soru* s = simdiki();
    if (s && process().ses) host().playOnce(&object(), host().loadSound(names::sound(s->isim->name)));
}

void Alistirma::dinle() {
    const alistirma::Soru* s = simdiki();
    if (s && s->tur == Tur::Ses) seslendir();
}

// One answer a question: a second tap, or a tap while the answer is shown, changes nothing.
void Alistirma::sec(int sira) {
    const alistirma::Soru* s = simdiki();
    if (!s || yanitlandi || sira < 0 || sira >= alistirma::kSecenek) return;
    yanitlandi = true;
    const bool bildi = sira == s->dogru;
    host().record(s->isim->name, bildi ? progress::Grade::Knew : progress::Grade::Missed);
    if (bildi) ++bilinen;
    else yanlislar_.push_back(s->isim);
    isaretle(s->dogru, true);
    if (!bildi) isaretle(sira, false);
    goster(host(), sonucDogru, bildi);
    goster(host(), sonucYanlis, !bildi);
    yaz(host(), cevapIsim, IsimYazisi::metin(*s->isim, "isim", tongue_));
    yaz(host(), cevapAnlam, s->isim->meaning[tongue_]);
    host().start(ilerle(bildi ? dogruSuresi : yanlisSuresi));
}

void Alistirma::isaretle(int sira, bool dogruMu) {
    Object* b = secenekler[size_t(sira)];
    if (host().hasImage(b)) host().setPicture(b, dogruMu ? butonDogru : butonYanlis);
    Object* isaret = host().child(b, "Isaret");
    if (host().hasImage(isaret)) host().setPicture(isaret, dogruMu ? dogruIsareti : yanlisIsareti);
    goster(host(), isaret, true);
}

Routine Alistirma::ilerle(double saniye) {
    co_await host().wait(saniye);
    if (++sira_ < sorular_.size()) soruyuGoster();
    else ozetle();
}

void Alistirma::ozetle() {
    goruntule("ozet");
    yanitlandi = false;
    soru = 0;
    tur.clear();
    cevap.clear();
    dogru = 0;
    isimler = {};
    yaz(host(), skor, doldur(names::says("Alistirma.Skor", tongue_), {std::to_string(bilinen), std::to_string(soruSayisi)}));
    yaz(host(), yanlisBaslik, names::says(yanlislar_.empty() ? "Alistirma.HepsiDogru" : "Alistirma.Yanlislar", tongue_));
    std::string liste;
    for (size_t i = 0; i < yanlislar_.size(); ++i)
        liste += (i ? names::says("list.separator", tongue_) : "") + IsimYazisi::metin(*yanlislar_[i], "isim", tongue_);
    yaz(host(), yanlisListe, liste);
    goster(host(), gozdenButonu, !yanlislar_.empty());
}

void Alistirma::yeniden() {
    if (gorunum == "ozet") baslat();
}

void Alistirma::tekrarEt() {
    if (gorunum != "ozet" || yanlislar_.empty()) return;
    process().tekrarListesi.clear();
    for (const names::Entry* e : yanlislar_) process().tekrarListesi.push_back(e->name);
    host().loadScreen("Tekrar");
}

void Alistirma::baskaIsimler() {
    if (gorunum == "ozet") goruntule("secim");
}

// What a design may set and bind on it, and what a script reads back.
namespace {
ComponentEntry<Alistirma> kEntry("Alistirma", [](TypeBuilder<Alistirma>& t) {
    t.field("secim", &Alistirma::secim)
        .field("soruPaneli", &Alistirma::soruPaneli)
        .field("ozet", &Alistirma::ozet)
        .field("sayac", &Alistirma::sayac)
        .field("yedek", &Alistirma::yedek)
        .field("istem", &Alistirma::istem)
        .field("anlam", &Alistirma::anlam)
        .field("cumle", &Alistirma::cumle)
        .field("arapca", &Alistirma::arapca)
        .field("dinleButonu", &Alistirma::dinleButonu)
        .field("dinleYazisi", &Alistirma::dinleYazisi)
        .field("sesKapali", &Alistirma::sesKapali)
        .field("sonucDogru", &Alistirma::sonucDogru)
        .field("sonucYanlis", &Alistirma::sonucYanlis)
        .field("cevapIsim", &Alistirma::cevapIsim)
        .field("cevapAnlam", &Alistirma::cevapAnlam)
        .field("skor", &Alistirma::skor)
        .field("yanlisBaslik", &Alistirma::yanlisBaslik)
        .field("yanlisListe", &Alistirma::yanlisListe)
        .field("gozdenButonu", &Alistirma::gozdenButonu)
        .field("buton", &Alistirma::buton)
        .field("butonSecili", &Alistirma::butonSecili)
        .field("butonDogru", &Alistirma::butonDogru)
        .field("butonYanlis", &Alistirma::butonYanlis)
        .field("dogruIsareti", &Alistirma::dogruIsareti)
        .field("yanlisIsareti", &Alistirma::yanlisIsareti)
        .field("sesAcik", &Alistirma::sesAcik)
        .field("sesKapaliResmi", &Alistirma::sesKapaliResmi)
        .field("dogruSuresi", &Alistirma::dogruSuresi)
        .field("yanlisSuresi", &Alistirma::yanlisSuresi)
        .field("gorunum", &Alistirma::gorunum)
        .field("aralik", &Alistirma::aralikKodu)
        .field("soru", &Alistirma::soru)
        .field("soruSayisi", &Alistirma::soruSayisi)
        .field("tur", &Alistirma::tur)
        .field("cevap", &Alistirma::cevap)
        .field("dogru", &Alistirma::dogru)
        .field("bilinen", &Alistirma::bilinen)
        .field("yanitlandi", &Alistirma::yanitlandi)
        .operation("dinle", &Alistirma::dinle)
        .operation("yeniden", &Alistirma::yeniden)
        .operation("tekrarEt", &Alistirma::tekrarEt)
        .operation("baskaIsimler", &Alistirma::baskaIsimler);
    for (size_t i = 0; i < std::size(aralik::kAraliklar); ++i) {
        t.field("aralik" + std::to_string(i + 1), &Alistirma::araliklar, i);
        t.operation("aralik" + std::to_string(i + 1), [i](Alistirma& a) { a.aralikSec(int(i)); });
    }
    for (size_t i = 0; i < size_t(alistirma::kSecenek); ++i) {
        t.field("secenek" + std::to_string(i + 1), &Alistirma::secenekler, i);
        t.field("isim" + std::to_string(i + 1), &Alistirma::isimler, i);
        t.operation("sec" + std::to_string(i + 1), [i](Alistirma& a) { a.sec(int(i)); });
    }
});
}  // namespace

}  // namespace esma
