#include "Assets/TesbikTiklama.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "Assets/Kodlar/EsmaSecmeKodu.h"
#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/Settings.h"
#include "host/ComponentEntry.h"
#include "names/Languages.h"
#include "names/Strings.h"

namespace esma {

namespace {

constexpr int kBoxes = 5;
constexpr int kFiller = 10;  // Hane's entry after the ten digits
constexpr int kPrayerStage = 33;

using settings::kSlots;
using settings::Slot;

// A stored count as the display holds it: the nearest that an int can.
int shown(std::int64_t count) {
    return int(std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const Slot* activeSlot(SettingsStore& store) {
    std::string active = settings::get(store, settings::kActiveSlot);
    for (const auto& s : kSlots)
        if (active == s.active) return &s;
    return nullptr;
}

}  // namespace

// --- The counter display ------------------------------------------------------------------

std::vector<int> TesbikTiklama::GetDigitsArrayFromScoreAmount(int value) {
    std::vector<int> digits;
    for (; value > 0; value /= 10) digits.push_back(value % 10);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// Right-aligned in the five boxes, filler to the left; 100000 is taken off once, not modulo.
void TesbikTiklama::AddScoreAndDisplaylt(int value) {
    if (value >= 100000) value -= 100000;
    scoreAmount = value;
    std::vector<int> digits = GetDigitsArrayFromScoreAmount(value);
    if (digits.size() > size_t(kBoxes) || characters.size() < size_t(kBoxes) || Hane.size() <= size_t(kFiller)) return;
    if (digits.empty()) digits.push_back(0);
    size_t first = kBoxes - digits.size();
    for (int box = 0; box < kBoxes; ++box)
        host().setPicture(characters[box], size_t(box) < first ? Hane[kFiller] : Hane[digits[box - first]]);
}

// --- Counting -----------------------------------------------------------------------------

// The formulas' pictures hold their Arabic; how it is read is written under it in the reader's
// language (an Arabic reader needs no other).
void TesbikTiklama::beadButton(const Picture& p) {
    host().setPicture(host().findWithTag("TesbihButonu"), p);
    if (!host().hasLabel(formulYazisi)) return;
    const names::Tongue tongue = names::tongueOf(settings::get(host().store(), settings::kLang));
    const std::string* read = names::text("formula." + p.name, tongue);
    host().setText(formulYazisi, read && tongue != names::kArabic ? *read : "");
}

void TesbikTiklama::bead(const Picture& p) {
    beadButton(p);
    host().setPicture(host().findWithTag("Animasyon"), p);
}

void TesbikTiklama::Start() {
    AddScoreAndDisplaylt(0);
    scoreAmount2 = 0;
    Namaz = false;
    serbest = true;
    bead(host().loadPicture("Boslacivert1"));
    SettingsStore& store = host().store();
    if (process().secmedenmi) {
        for (const auto& s : kSlots)
            if (settings::get(store, settings::kSlot) == s.slot) {
                settings::set(store, settings::kActiveSlot, s.active);
                bead(host().loadPicture(settings::get(store, s.picture)));
            }
        serbest = false;
        process().secmedenmi = false;
    }
    Anim = host().findWithTag("Animasyon");
    slotsifirlama();
    if (const names::Language* l = names::languageOf(settings::get(store, settings::kLang))) {
        secresmi = l->selectPicture;
        namazstring = l->prayerPicture;
    }
    for (const SlotView& v : slots) host().setPicture(v.secbutonu, host().loadPicture(secresmi));
    host().setPicture(namazbutonu, host().loadPicture(namazstring));
    durumuGoster();
}

// Counting without looking: on a keyboard, the space bar and Enter are a tap on the bead.
void TesbikTiklama::Update() {
    if (host().keyDown(Key::Space) || host().keyDown(Key::Enter)) Tiklandimi();
    durumuGoster();
}

void TesbikTiklama::Tiklandimi() {
    if (tesbihses) host().playOwnClip(&object());
    host().trigger(Anim, "Tiklandi");
    if (serbest) {
        if (scoreAmount2 != std::numeric_limits<int>::max()) ++scoreAmount2;
        AddScoreAndDisplaylt(scoreAmount2);
    } else if (Namaz) {
        prayerStep();
        return;
    } else {
        int c = Aktifslotbilgisi();
        scoreAmount = c;
        AddScoreAndDisplaylt(c);
    }
    if (scoreAmount % 100 == 0) {
        host().vibrate();
        host().debugLog("zirt");
    }
}

// Each formula for 33 taps; on the 33rd and 66th the bead button already shows the next one.
void TesbikTiklama::prayerStep() {
    int k = ++scoreAmount1;
    const char* formulas[] = {"Subhanallah", "Elhamdulillah", "Allahuekber"};
    if (k == 3 * kPrayerStage + 1) {
        bead(host().loadPicture("Boslacivert1"));
        AddScoreAndDisplaylt(0);
        Namaz = false;
        serbest = true;
        scoreAmount1 = 0;
        return;
    }
    int stage = (k - 1) / kPrayerStage;
    bead(host().loadPicture(formulas[stage]));
    AddScoreAndDisplaylt(k - stage * kPrayerStage);
    if (k % kPrayerStage != 0) return;
    if (stage < 2) beadButton(host().loadPicture(formulas[stage + 1]));
    host().vibrate();
}

void TesbikTiklama::Serbesttesbih() {
    scoreAmount1 = 0;
    Namaz = false;
    serbest = true;
    bead(host().loadPicture("Boslacivert1"));
    AddScoreAndDisplaylt(0);
    scoreAmount2 = 0;
}

void TesbikTiklama::Namaztesbihi() {
    scoreAmount2 = 0;
    Namaz = true;
    serbest = false;
    bead(host().loadPicture("Subhanallah"));
    AddScoreAndDisplaylt(0);
    scoreAmount1 = 0;
}

void TesbikTiklama::TesbihSesAyari() {
    host().setPicture(tesbihhoparlor, tesbihses ? tesbihseskapali : tesbihsesacik);
    tesbihses = !tesbihses;
}

// --- What the screen shows of the state ---------------------------------------------------

// Shown or hidden (turned edge-on, as the app hides its marks), over another element if given.
void TesbikTiklama::goster(Object* o, bool shown, Object* over) {
    if (!o) return;
    esma::goster(host(), o, shown);
    if (shown && over) {
        Vec3 at = host().localPosition(over), here = host().localPosition(o);
        host().setLocalPosition(o, {at.x, at.y, here.z});
    }
}

// Run after every frame's taps and keys; texts are written only when they change, so the trace
// shows what the user saw change.
void TesbikTiklama::durumuGoster() {
    SettingsStore& store = host().store();
    const Slot* active = !serbest && !Namaz ? activeSlot(store) : nullptr;
    goster(modIsareti, serbest || Namaz, serbest ? serbestbutonu : namazbutonu);
    goster(slotIsareti, active != nullptr, active ? slots[size_t(active - kSlots)].Resim : nullptr);
    for (size_t i = 0; i < kSlotCount; ++i) {
        std::int64_t target = settings::get(store, kSlots[i].target);
        bool filled = !settings::get(store, kSlots[i].picture).empty();
        goster(slots[i].tamam, filled && target > 0 && settings::get(store, kSlots[i].count) == target);
    }
    goster(evreYazisi, Namaz);
    if (!Namaz || !evreYazisi) return;
    int k = scoreAmount1, stage = k == 0 ? 0 : std::min(2, (k - 1) / kPrayerStage);
    std::string phase = std::to_string(stage + 1) + "/3  ·  " + std::to_string(k - stage * kPrayerStage) + " / " +
                        std::to_string(kPrayerStage);
    if (host().text(evreYazisi) != phase) host().setText(evreYazisi, phase);
}

// --- The dhikr slots ----------------------------------------------------------------------

// Each part for every slot before the next part, so that the trace lists them as it always has.
void TesbikTiklama::slotsifirlama() {
    SettingsStore& store = host().store();
    auto number = [&](settings::IntKey k) { return std::to_string(settings::get(store, k)); };
    std::string names[kSlotCount];
    for (size_t i = 0; i < kSlotCount; ++i) names[i] = settings::get(store, kSlots[i].picture);
    for (size_t i = 0; i < kSlotCount; ++i) host().setPicture(slots[i].Resim, host().loadPicture(names[i]));
    for (size_t i = 0; i < kSlotCount; ++i)
        if (names[i].empty()) host().setPicture(slots[i].Resim, host().loadPicture("Boslacivert1"));
    for (size_t i = 0; i < kSlotCount; ++i)
        host().setText(host().findWithTag(kSlots[i].captionTag), settings::get(store, kSlots[i].caption));
    for (size_t i = 0; i < kSlotCount; ++i) host().setText(slots[i].HedefSayi, number(kSlots[i].target));
    for (size_t i = 0; i < kSlotCount; ++i) host().setText(slots[i].CariSayi, number(kSlots[i].count));
}

// Counts are 64-bit in the store and stop at the largest rather than wrap, whatever a stored
// value or a target says.
int TesbikTiklama::Aktifslotbilgisi() {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    SettingsStore& store = host().store();
    WritesTogether together(store);  // a slot cleared and counted again is one record
    std::int64_t count = scoreAmount;
    if (const Slot* s = activeSlot(store)) {
        count = settings::get(store, s->count);
        std::int64_t target = settings::get(store, s->target);
        if (count != kMost && count + 1 == target) host().vibrate();
        if (count == target) {
            count = -1;
            settings::set(store, s->picture, "");
            settings::set(store, s->caption, "");
            settings::set(store, s->target, 0);
            settings::set(store, s->count, 0);
            serbest = true;
            bead(host().loadPicture("Boslacivert1"));
            slotsifirlama();
        }
    }
    if (count != kMost) ++count;
    scoreAmount = shown(count);
    if (const Slot* s = activeSlot(store)) {
        settings::set(store, s->count, count);
        host().setText(slots[size_t(s - kSlots)].CariSayi, std::to_string(settings::get(store, s->count)));
    }
    return scoreAmount;
}

void TesbikTiklama::SlotBul() {
    for (const auto& s : kSlots)
        if (slotlar == s.settings) settings::set(host().store(), settings::kSlot, s.slot);
}

void TesbikTiklama::esmaayar() {
    slotlar = host().name(host().lastSelected());
    SlotBul();
    host().debugLog(settings::get(host().store(), settings::kSlot));
    host().loadScreen("TesbihSecmeDeneme");
}

void TesbikTiklama::esmayiaktifet() {
    scoreAmount2 = 0;
    Namaz = false;
    serbest = false;
    Object* pressed = host().lastSelected();
    esma = host().picture(pressed);
    std::string n = esma ? esma.name : std::string();
    beadButton(esma);
    host().setPicture(host().findWithTag("Animasyon"), host().loadPicture(n));
    std::string name = host().name(pressed);
    for (const auto& s : kSlots)
        if (name == s.button) {
            settings::set(host().store(), settings::kActiveSlot, s.active);
            AddScoreAndDisplaylt(shown(settings::get(host().store(), s.count)));
        }
    if (n == "Boslacivert1") {
        Serbesttesbih();
        host().debugLog(std::to_string(scoreAmount2));
    }
}

// What a design may set and bind on it.
namespace {
ComponentEntry<TesbikTiklama> kEntry("TesbikTiklama", [](TypeBuilder<TesbikTiklama>& t) {
    t.field("Hane", &TesbikTiklama::Hane)
        .field("characters", &TesbikTiklama::characters)
        .field("scoreAmount", &TesbikTiklama::scoreAmount)
        .field("scoreAmount1", &TesbikTiklama::scoreAmount1)
        .field("scoreAmount2", &TesbikTiklama::scoreAmount2)
        .field("Anim", &TesbikTiklama::Anim)
        .field("Namaz", &TesbikTiklama::Namaz)
        .field("serbest", &TesbikTiklama::serbest)
        .field("namazbutonu", &TesbikTiklama::namazbutonu)
        .field("secresmi", &TesbikTiklama::secresmi)
        .field("namazstring", &TesbikTiklama::namazstring)
        .field("tesbihsesacik", &TesbikTiklama::tesbihsesacik)
        .field("tesbihseskapali", &TesbikTiklama::tesbihseskapali)
        .field("tesbihhoparlor", &TesbikTiklama::tesbihhoparlor)
        .field("tesbihses", &TesbikTiklama::tesbihses)
        .field("slotlar", &TesbikTiklama::slotlar)
        .field("esma", &TesbikTiklama::esma)
        .field("serbestbutonu", &TesbikTiklama::serbestbutonu)
        .field("modIsareti", &TesbikTiklama::modIsareti)
        .field("evreYazisi", &TesbikTiklama::evreYazisi)
        .field("slotIsareti", &TesbikTiklama::slotIsareti)
        .field("formulYazisi", &TesbikTiklama::formulYazisi)
        .operation("Tiklandimi", &TesbikTiklama::Tiklandimi)
        .operation("Serbesttesbih", &TesbikTiklama::Serbesttesbih)
        .operation("Namaztesbihi", &TesbikTiklama::Namaztesbihi)
        .operation("TesbihSesAyari", &TesbikTiklama::TesbihSesAyari)
        .operation("esmaayar", &TesbikTiklama::esmaayar)
        .operation("esmayiaktifet", &TesbikTiklama::esmayiaktifet);
    // Each slot's parts under the numbered names the designs give them.
    using View = TesbikTiklama::SlotView;
    const std::pair<const char*, Object* View::*> parts[] = {{"secbutonu", &View::secbutonu},
                                                             {"Resim", &View::Resim},
                                                             {"HedefSayi", &View::HedefSayi},
                                                             {"CariSayi", &View::CariSayi},
                                                             {"tamam", &View::tamam}};
    for (size_t i = 0; i < TesbikTiklama::kSlotCount; ++i)
        for (const auto& [part, member] : parts)
            t.field(part + std::to_string(i + 1), &TesbikTiklama::slots, i, member);
});
}  // namespace

}  // namespace esma
