#pragma once
// The practice: the learner picks a range of Names (kept for the next visit), then answers a
// round of ten questions over it, each in one of three ways: which Name has this meaning,
// which Name is being recited, how is this Arabic read. Four choices each; a tap marks the
// choice right or wrong, shows the right one and the Name's spelling and meaning for a moment,
// and counts as a recall answer in the progress. The round ends with its score, the Names
// missed, and the way to review them, to play again, or to pick other Names.

#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "Assets/Kodlar/AlistirmaSorulari.h"
#include "Assets/Kodlar/Aralik.h"
#include "host/ScreenHost.h"

namespace esma {

class Alistirma : public Component {
public:
    void Start() override;
    void Update() override;

    void aralikSec(int sira);  // the range buttons, 0 to 5 in the order of aralik::kAraliklar
    void sec(int sira);        // the choices, 0 to 3
    void dinle();
    void yeniden();       // another round over the same Names
    void tekrarEt();      // the review of the Names this round missed
    void baskaIsimler();  // back to the range choice

    // The three views, and what they show.
    Object* secim = nullptr;
    Object* soruPaneli = nullptr;
    Object* ozet = nullptr;
    std::array<Object*, std::size(aralik::kAraliklar)> araliklar{};  // each with Baslik, Aciklama, Isaret
    Object* sayac = nullptr;  // which question of how many
    Object* yedek = nullptr;  // said when the Names met were asked for and none are
    Object* istem = nullptr;  // what the question asks
    Object* anlam = nullptr;
    Object* cumle = nullptr;
    Object* arapca = nullptr;
    Object* dinleButonu = nullptr;
    Object* dinleYazisi = nullptr;
    Object* sesKapali = nullptr;
    std::array<Object*, alistirma::kSecenek> secenekler{};  // each with Arapca, Yazilis, Metin, Isaret
    Object* sonucDogru = nullptr;
    Object* sonucYanlis = nullptr;
    Object* cevapIsim = nullptr;
    Object* cevapAnlam = nullptr;
    Object* skor = nullptr;
    Object* yanlisBaslik = nullptr;
    Object* yanlisListe = nullptr;
    Object* gozdenButonu = nullptr;
    Picture buton, butonSecili, butonDogru, butonYanlis, dogruIsareti, yanlisIsareti, sesAcik, sesKapaliResmi;
    float dogruSuresi = 1.2f;   // seconds a right answer's feedback stays
    float yanlisSuresi = 2.4f;  // and a wrong one's, read with more care

    // What a script reads to answer: the view, the question (1 on), its kind, the answer, the
    // right choice (1 to 4, as the buttons are numbered), the Name on each choice, the score.
    std::string gorunum = "secim";
    int aralikKodu = 0;  // the range of the round, as the settings keep it
    int soru = 0;
    int soruSayisi = 0;
    std::string tur;
    std::string cevap;
    int dogru = 0;
    std::array<std::string, alistirma::kSecenek> isimler;
    int bilinen = 0;
    bool yanitlandi = false;

private:
    void goruntule(const char* view);
    void araliklariYaz();
    void araliklariGoster();
    void baslat();
    void soruyuGoster();
    void istemiGoster(const alistirma::Soru& s);
    void secenegiDoldur(int sira, const names::Entry& e);
    void isaretle(int sira, bool dogruMu);
    void sesiEsitle();
    void seslendir();
    void ozetle();
    Routine ilerle(double saniye);
    const alistirma::Soru* simdiki() const;

    names::Tongue tongue_ = names::kTurkish;
    aralik::Aralik aralik_ = aralik::Aralik::Hepsi;
    bool yedek_ = false;
    std::vector<alistirma::Soru> sorular_;
    size_t sira_ = 0;  // the question being asked, from 0
    std::vector<const names::Entry*> yanlislar_;
    bool sesAcikti_ = true;  // the sound switch as the screen last showed it
};

}  // namespace esma
