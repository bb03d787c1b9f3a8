#pragma once
// Every key the app keeps in the settings store, once, with its type. A key never written
// reads as its type's default: 0, or the empty text.

#include <cstdint>
#include <string>

#include "host/SettingsStore.h"

namespace esma::settings {

struct IntKey {
    const char* name;
};
struct TextKey {
    const char* name;
};

inline std::int64_t get(const SettingsStore& s, IntKey k) { return s.getInt(k.name); }
inline std::string get(const SettingsStore& s, TextKey k) { return s.getText(k.name); }
inline bool set(SettingsStore& s, IntKey k, std::int64_t v) { return s.setInt(k.name, v); }
inline bool set(SettingsStore& s, TextKey k, const std::string& v) { return s.setText(k.name, v); }

inline constexpr IntKey kLang{"Lang"};                // the interface language: a code of names/Languages.h, 0 none yet
inline constexpr IntKey kFirstLaunch{"FirstLaunch"};  // 1 once the app has started before
inline constexpr TextKey kSlot{"slot"};               // the dhikr slot the picker fills: "slot1" …
inline constexpr TextKey kActiveSlot{"Aktifslot"};    // the slot the tasbih counts in: "Buton1" …
inline constexpr TextKey kTestRound{"TestTuru"};      // a recall test's round left unfinished (TestCevabi)

// How the learner reviews (Assets/Kodlar/OgrenmeAyarlari.h): a key never written is the default.
inline constexpr IntKey kRetention{"Hatirlama"};  // the desired retention in hundredths, 80 to 97; 0: 90
inline constexpr IntKey kNewPerDay{"GunlukYeni"};  // new Names a day, 1 to 30; 0: 5
inline constexpr TextKey kDayStart{"GunBasi"};     // when the learner's day starts, "04:00" (00:00 to 12:00); "": 04:00

// Which Names the practice asks (Assets/Kodlar/Aralik.h): a range's code; 0, or a code of none, all 99.
inline constexpr IntKey kRange{"Aralik"};

// A dhikr slot: what names it in the store and on the tasbih's screen.
struct Slot {
    const char* slot;          // its value of "slot"
    const char* active;        // its value of "Aktifslot"
    const char* settings;      // the tasbih's settings button that opens the picker for it
    const char* button;        // the tasbih's slot button
    const char* captionTag;    // the tag of its caption label
    TextKey picture;           // the Name's picture
    TextKey caption;           // "Yâ …"
    IntKey target;
    IntKey count;
    // When any of the four above last changed, seconds since the epoch (0: before it was
    // kept): of two copies of a slot, a backup's and the store's, the later one is kept.
    IntKey changed;
};

inline constexpr Slot kSlots[] = {
    {"slot1", "Buton1", "Ayar1", "Button1", "text1", {"Esma1"}, {"Altyazi1"}, {"Hedefsayi1"}, {"Carisayi1"}, {"SlotChanged1"}},
    {"slot2", "Buton2", "Ayar2", "Button2", "text2", {"Esma2"}, {"Altyazi2"}, {"Hedefsayi2"}, {"Carisayi2"}, {"SlotChanged2"}},
    {"slot3", "Buton3", "Ayar3", "Button3", "text3", {"Esma3"}, {"Altyazi3"}, {"Hedefsayi3"}, {"Carisayi3"}, {"SlotChanged3"}},
};

// The slot that a key holds the picture, caption, target or count of; none for any other key.
inline const Slot* slotHolding(const std::string& key) {
    for (const Slot& s : kSlots)
        for (const char* k : {s.picture.name, s.caption.name, s.target.name, s.count.name})
            if (key == k) return &s;
    return nullptr;
}

// Each hint screen's two first-visit keys: its first visit, under the screen's own name, and its
// first press.
struct HintKeys {
    IntKey firstVisit;
    IntKey firstPress;
    const char* screen() const { return firstVisit.name; }
};

inline constexpr HintKeys kHintScreens[] = {{{"Petek"}, {"ilkpetek"}},   {{"Simit"}, {"ilksimit"}},
                                            {{"Taslizemin"}, {"ilksayac"}}, {{"Ayarlar"}, {"ilkayarlar"}},
                                            {{"Tesbih"}, {"ilktesbih"}},  {{"TesbihSecmeDeneme"}, {"ilktesbihsecme"}}};

}  // namespace esma::settings
