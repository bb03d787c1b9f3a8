#pragma once
// The tasbih: a bead to tap, a five-box counter drawn with digit pictures, three counting
// modes (free, the prayer tasbih of 33 + 33 + 33, a dhikr slot) and three stored slots. The
// screen shows which mode counts, the prayer tasbih's phase, and the slots' progress.

#include <array>
#include <iterator>
#include <vector>

#include "Assets/Kodlar/Settings.h"
#include "host/ScreenHost.h"

namespace esma {

class TesbikTiklama : public Component {
public:
    // A dhikr slot's part of the screen; slots[i] shows settings::kSlots[i]. A design names
    // each part with the slot's number after it ("Resim2").
    struct SlotView {
        Object* secbutonu = nullptr;  // its settings button, which opens the picker
        Object* Resim = nullptr;      // its button, showing its Name
        Object* HedefSayi = nullptr;
        Object* CariSayi = nullptr;
        Object* tamam = nullptr;      // the tick of a slot that reached its target
    };
    static constexpr size_t kSlotCount = std::size(settings::kSlots);

    void Start() override;
    void Update() override;
    bool keepsKey(Key k) const override { return k == Key::Space; }

    // The counter display.
    void AddScoreAndDisplaylt(int randomScoreValue);
    static std::vector<int> GetDigitsArrayFromScoreAmount(int scoreAmount);

    // Counting.
    void Tiklandimi();
    void Serbesttesbih();
    void Namaztesbihi();
    void TesbihSesAyari();

    // The dhikr slots.
    void esmaayar();
    void esmayiaktifet();

    std::vector<Picture> Hane;         // digits 0 to 9, then the filler
    std::vector<Object*> characters;   // the five boxes, most significant first
    int scoreAmount = 0;

    int scoreAmount1 = 0;  // the prayer tasbih's count
    int scoreAmount2 = 0;  // the free count
    Object* Anim = nullptr;
    bool Namaz = false;
    bool serbest = true;
    Object* namazbutonu = nullptr;
    std::string secresmi, namazstring;
    Picture tesbihsesacik, tesbihseskapali;
    Object* tesbihhoparlor = nullptr;
    bool tesbihses = true;

    std::string slotlar;
    std::array<SlotView, kSlotCount> slots;
    Picture esma;

    // What the screen shows of the state: the mode in use outlined, the prayer tasbih's phase
    // and count, the slot being counted ringed, and a tick on a slot that reached its target.
    Object* serbestbutonu = nullptr;
    Object* modIsareti = nullptr;
    Object* evreYazisi = nullptr;
    Object* slotIsareti = nullptr;
    Object* formulYazisi = nullptr;  // the prayer formula on the bead, read in the reader's language

private:
    void bead(const Picture& p);  // the bead button and the animated bead together
    void beadButton(const Picture& p);
    void prayerStep();
    void slotsifirlama();
    int Aktifslotbilgisi();
    void SlotBul();
    void durumuGoster();
    void goster(Object* o, bool shown, Object* over = nullptr);
};

}  // namespace esma
