#pragma once
// How the learner reviews, as the settings keep it: the desired retention, the new Names a day
// and the hour the learner's day starts. Read at each launch into the progress's rules and the
// calendar (uygula), and changed on the settings screen a step at a time with its − and +
// buttons: each step is written at once and the rest of the run reviews by it from then on.

#include <string>
#include <utility>
#include <vector>

#include "host/ProgressStore.h"
#include "host/ScreenHost.h"
#include "host/SettingsStore.h"
#include "progress/Record.h"

namespace esma {

class OgrenmeAyarlari : public Component {
public:
    // The rules the stored settings ask for; a value out of range is the default.
    static progress::Rules kurallar(const SettingsStore& store);
    // When the stored day starts, in minutes after midnight.
    static int gunBasi(const SettingsStore& store);
    // Both, to the progress and the calendar.
    static void uygula(const SettingsStore& store, ProgressStore& progress);

    struct Ayar;  // one row of the card: its value, ends and step, and how it is kept

    void Start() override;

    void HatirlamaAzalt();
    void HatirlamaArtir();
    void YeniAzalt();
    void YeniArtir();
    void GunBasiGeri();   // an hour earlier
    void GunBasiIleri();  // an hour later

    // The value labels: "90%", "5", "04:00". The percent's shape is the language's.
    Object* hatirlama = nullptr;
    Object* yeni = nullptr;
    Object* saat = nullptr;
    // The buttons, faded when they can go no further.
    Object* hatirlamaEksi = nullptr;
    Object* hatirlamaArti = nullptr;
    Object* yeniEksi = nullptr;
    Object* yeniArti = nullptr;
    Object* saatGeri = nullptr;
    Object* saatIleri = nullptr;

private:
    void adim(const Ayar& ayar, int yon);
    void goster();
    void soldur(Object* button, bool faded);

    std::string yuzde_ = "{0}%";
    std::vector<std::pair<Object*, Color>> renkler_;  // each button's pieces as the design drew them
};

}  // namespace esma
