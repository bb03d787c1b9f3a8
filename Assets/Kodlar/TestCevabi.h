#pragma once
// The learner's answers on a recall test. A round first asks which Names it covers (a range,
// kept for the next round); the wheel turns to the range's start, and only its Names are
// hidden and asked. When a hidden Name comes to the front and is shown,
// "Bildim" (I knew it) and "Bilemedim" (not yet) appear; a tap keeps the answer for that Name,
// says for a moment which it was (a mark and a colour), and may be taken back while the Name
// is still in front. Turning on without a tap skips it. A tally counts the round's answers;
// once the round has brought every Name of its range to the front, or when the learner ends it, a summary
// gives the score, the Names missed and those skipped, with a review of the missed. The round
// is kept as it goes, so that a quit or a crash can go on where it stopped. The wheel itself
// knows nothing of it.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Assets/Kodlar/Aralik.h"
#include "host/ScreenHost.h"
#include "names/Catalogue.h"
#include "names/Names.h"
#include "progress/Grade.h"

namespace esma {

class TestCevabi : public Component {
public:
    void Start() override;
    void Update() override;

    void bildim();
    void bilemedim();
    void geriAl();    // the last answer taken back, from the progress too
    void bitir();     // the round ended here: its summary
    void tekrarEt();  // the review of the Names this round missed
    void devam();     // the summary put away: a new round begins
    void surdur();    // the round left unfinished goes on where it stopped
    void yeniTur();   // or is put away for a new one
    void aralikSec(int sira);  // the range buttons, 0 to 5 in the order of aralik::kAraliklar

    Object* bildimButonu = nullptr;
    Object* bilemedimButonu = nullptr;
    Object* sayim = nullptr;     // the tally; its design text holds {0} known and {1} missed
    Object* ipucu = nullptr;     // the swipe hint, put away while the answers are asked
    Object* ozet = nullptr;      // the summary panel
    Object* ozetSkor = nullptr;  // {0} known and {1} missed, of {2}
    Object* ozetListe = nullptr;
    Object* ozetAtlanan = nullptr;  // the Names skipped; {0} their list
    Object* ozetTekrar = nullptr;
    Object* ozetDevam = nullptr;
    Object* cark = nullptr;  // the test's wheel, turned to a stored round's place
    Object* geriAlButonu = nullptr;
    Object* bitirButonu = nullptr;
    Object* sonuc = nullptr;        // what the last answer was: a mark and words on a coloured ground
    Object* sonucIsaret = nullptr;
    Object* sonucMetin = nullptr;   // {0} the Name's spelling
    Object* surdurPaneli = nullptr;  // offered at the start when a round was left unfinished
    Object* surdurMetin = nullptr;   // {0} answers given, {1} the Name it stopped at
    Object* aralikPaneli = nullptr;  // which Names the round covers
    std::vector<Object*> araliklar;   // its six buttons, each with Baslik, Aciklama and Isaret
    Picture aralikButonu, aralikButonuSecili;
    Picture dogruIsareti, yanlisIsareti;
    Color dogruRengi{0.16f, 0.45f, 0.33f, 1}, yanlisRengi{0.62f, 0.29f, 0.16f, 1};
    float sonucSuresi = 2.0f;  // seconds the last answer stays said

private:
    struct Answer {
        const names::Entry* entry;
        progress::Grade grade;
    };
    void turnedTo(const names::Entry* now, bool wasHidden);
    void answer(progress::Grade grade);
    void ask(bool asking);
    void say(const Answer* a);
    void showTally();
    void summarise();
    void layOutSummary();
    void startRound();
    void keep();
    void offerStored();
    void chooseRange();
    void putRangeAway();
    void lockWheel(bool locked);
    void useRange(aralik::Aralik a, bool turnToIt);
    std::string listOf(const std::vector<const names::Entry*>& entries) const;

    names::Tongue tongue_ = names::kTurkish;
    std::vector<Object*> slots_;
    std::map<Object*, std::string> seen_;  // each slot's picture in the last frame
    const names::Entry* front_ = nullptr;  // the Name last in front
    const names::Entry* asked_ = nullptr;
    std::optional<Answer> last_;  // the answer that may still be taken back
    std::set<int> passed_;        // the Names this round has brought to the front
    std::vector<const names::Entry*> known_, missed_, skipped_;
    aralik::Aralik range_ = aralik::Aralik::Hepsi;
    std::set<int> rangeNames_;  // the numbers of the round's Names
    int lastInRange_ = names::kCount;
    bool summarised_ = false;
    int catchingUp_ = 0;
    bool surdurShown_ = false;  // steps the wheel still turns to reach a stored round's place
    double saidUntil_ = 0;
    std::string sayimFormat_, skorFormat_, atlananFormat_, sonucFormat_[2], surdurFormat_;
    Vec3 listeYeri_, atlananYeri_, devamYeri_;  // where the design puts them, mirrored for Arabic
};

}  // namespace esma
