#include "Assets/Kodlar/OgrenmeAyarlari.h"

#include <algorithm>
#include <cmath>

#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Settings.h"
#include "host/ComponentEntry.h"
#include "names/Strings.h"
#include "progress/Calendar.h"

namespace esma {

progress::Rules OgrenmeAyarlari::kurallar(const SettingsStore& store) {
    progress::Rules rules;
    const std::int64_t retention = settings::get(store, settings::kRetention);
    if (retention >= std::int64_t(progress::fsrs::kLeastRetention * 100 + 0.5) &&
        retention <= std::int64_t(progress::fsrs::kMostRetention * 100 + 0.5))
        rules.fsrs.retention = double(retention) / 100;
    const std::int64_t perDay = settings::get(store, settings::kNewPerDay);
    if (perDay >= 1 && perDay <= progress::kMostNewPerDay) rules.newPerDay = int(perDay);
    return rules;
}

int OgrenmeAyarlari::gunBasi(const SettingsStore& store) {
    return progress::clockNamed(settings::get(store, settings::kDayStart)).value_or(progress::kDefaultDayStart);
}

void OgrenmeAyarlari::uygula(const SettingsStore& store, ProgressStore& progress) {
    progress::setDayStart(gunBasi(store));
    progress.setRules(kurallar(store));
}

// One row of the card: the value in effect (the default for one stored out of range, so that
// a step starts from what the learner sees), its ends and step, and how it is kept.
struct OgrenmeAyarlari::Ayar {
    int least, most, step;
    int (*value)(const SettingsStore&);
    bool (*keep)(SettingsStore&, int);
};

namespace {

constexpr float kFaded = 0.3f;  // the alpha left to a button that can go no further

int retention(const SettingsStore& s) { return int(std::lround(OgrenmeAyarlari::kurallar(s).fsrs.retention * 100)); }
int perDay(const SettingsStore& s) { return OgrenmeAyarlari::kurallar(s).newPerDay; }
bool keepRetention(SettingsStore& s, int v) { return settings::set(s, settings::kRetention, v); }
bool keepPerDay(SettingsStore& s, int v) { return settings::set(s, settings::kNewPerDay, v); }
bool keepDayStart(SettingsStore& s, int v) { return settings::set(s, settings::kDayStart, progress::clockText(v)); }

const OgrenmeAyarlari::Ayar kHatirlama{int(progress::fsrs::kLeastRetention * 100 + 0.5),
                                       int(progress::fsrs::kMostRetention * 100 + 0.5), 1, retention, keepRetention};
const OgrenmeAyarlari::Ayar kYeni{1, progress::kMostNewPerDay, 1, perDay, keepPerDay};
const OgrenmeAyarlari::Ayar kGunBasi{0, progress::kLatestDayStart, 60, OgrenmeAyarlari::gunBasi, keepDayStart};

// A step away, but never past an end. A value between steps (a day started at 04:30 by hand)
// goes to the step on that side of it, not a whole step further.
int stepped(const OgrenmeAyarlari::Ayar& a, int value, int direction) {
    const int next = direction > 0 ? (value / a.step + 1) * a.step : ((value + a.step - 1) / a.step - 1) * a.step;
    return std::clamp(next, a.least, a.most);
}

}  // namespace

void OgrenmeAyarlari::Start() {
    yuzde_ = names::says("Ayarlar.Yuzde", names::tongueOf(settings::get(host().store(), settings::kLang)));
    goster();
}

void OgrenmeAyarlari::HatirlamaAzalt() { adim(kHatirlama, -1); }
void OgrenmeAyarlari::HatirlamaArtir() { adim(kHatirlama, 1); }
void OgrenmeAyarlari::YeniAzalt() { adim(kYeni, -1); }
void OgrenmeAyarlari::YeniArtir() { adim(kYeni, 1); }
void OgrenmeAyarlari::GunBasiGeri() { adim(kGunBasi, -1); }
void OgrenmeAyarlari::GunBasiIleri() { adim(kGunBasi, 1); }

// Written at once, as every tap is, and applied at once: the next answer of this run is
// scheduled by it, not only those after the next launch.
void OgrenmeAyarlari::adim(const Ayar& ayar, int yon) {
    const int now = ayar.value(host().store());
    const int next = stepped(ayar, now, yon);
    if (next == now) return;  // at its end: a tap there keeps the value, and the store, as they were
    ayar.keep(host().store(), next);
    uygula(host().store(), host().progress());
    goster();
}

void OgrenmeAyarlari::goster() {
    const SettingsStore& s = host().store();
    const struct {
        const Ayar& ayar;
        Object* label;
        Object* minus;
        Object* plus;
        std::string (*text)(const OgrenmeAyarlari&, int);
    } rows[] = {
        {kHatirlama, hatirlama, hatirlamaEksi, hatirlamaArti,
         [](const OgrenmeAyarlari& o, int v) { return doldur(o.yuzde_, {std::to_string(v)}); }},
        {kYeni, yeni, yeniEksi, yeniArti, [](const OgrenmeAyarlari&, int v) { return std::to_string(v); }},
        {kGunBasi, saat, saatGeri, saatIleri, [](const OgrenmeAyarlari&, int v) { return progress::clockText(v); }},
    };
    for (const auto& row : rows) {
        const int v = row.ayar.value(s);
        if (host().hasLabel(row.label)) host().setText(row.label, row.text(*this, v));
        soldur(row.minus, v <= row.ayar.least);
        soldur(row.plus, v >= row.ayar.most);
    }
}

// The button and the sign on it fade together, from the colours the design gave them.
void OgrenmeAyarlari::soldur(Object* button, bool faded) {
    if (!button) return;
    std::vector<Object*> pieces = host().children(button);
    pieces.insert(pieces.begin(), button);
    for (Object* piece : pieces) {
        auto it = std::find_if(renkler_.begin(), renkler_.end(), [&](const auto& kept) { return kept.first == piece; });
        if (it == renkler_.end()) it = renkler_.insert(renkler_.end(), {piece, host().color(piece)});
        Color c = it->second;
        if (faded) c.a *= kFaded;
        host().setColor(piece, c);
    }
}

// What a design may set and bind on it.
namespace {
ComponentEntry<OgrenmeAyarlari> kEntry("OgrenmeAyarlari", [](TypeBuilder<OgrenmeAyarlari>& t) {
    t.field("hatirlama", &OgrenmeAyarlari::hatirlama)
        .field("yeni", &OgrenmeAyarlari::yeni)
        .field("saat", &OgrenmeAyarlari::saat)
        .field("hatirlamaEksi", &OgrenmeAyarlari::hatirlamaEksi)
        .field("hatirlamaArti", &OgrenmeAyarlari::hatirlamaArti)
        .field("yeniEksi", &OgrenmeAyarlari::yeniEksi)
        .field("yeniArti", &OgrenmeAyarlari::yeniArti)
        .field("saatGeri", &OgrenmeAyarlari::saatGeri)
        .field("saatIleri", &OgrenmeAyarlari::saatIleri)
        .operation("HatirlamaAzalt", &OgrenmeAyarlari::HatirlamaAzalt)
        .operation("HatirlamaArtir", &OgrenmeAyarlari::HatirlamaArtir)
        .operation("YeniAzalt", &OgrenmeAyarlari::YeniAzalt)
        .operation("YeniArtir", &OgrenmeAyarlari::YeniArtir)
        .operation("GunBasiGeri", &OgrenmeAyarlari::GunBasiGeri)
        .operation("GunBasiIleri", &OgrenmeAyarlari::GunBasiIleri);
});
}  // namespace

}  // namespace esma
