#include "Assets/BalonRengi.h"

#include "Assets/Kodlar/Settings.h"
#include "host/ComponentEntry.h"
#include "names/Languages.h"

namespace esma {

namespace {

const Vec3 kShown{0, 0, 0}, kHidden{0, 90, 0};
constexpr double kHintSeconds = 6;

// Each screen's first-press check (giriskontrolpetek … giriskontroltesbihsecme) works alike.
const settings::HintKeys* hintScreen(const std::string& name) {
    for (const auto& s : settings::kHintScreens)
        if (name == s.screen()) return &s;
    return nullptr;
}

}  // namespace

// A screen's bubbles do not change while it shows: they are looked up again only when the
// stored language has changed since.
void BalonRengi::byLanguage() {
    const std::int64_t lang = settings::get(host().store(), settings::kLang);
    const bool touch = host().touchScreen();
    if (lang == lookedFor_ && touch == lookedForTouch_) return;
    lookedFor_ = lang;
    lookedForTouch_ = touch;
    for (int t = 0; t < names::kTongues; ++t)
        if (const names::Language& l = names::kLanguages[t]; lang == l.code) {
            baloncuk = host().findAllWithTag(l.hintTag);
            ikiparmak = ikiparmaklar[size_t(t)];
            // Without a touch screen the hint tells a mouse user what to do instead; the designs
            // hold the touch one, which comes back once a finger shows there is one.
            if (ikiparmak && !designed_.count(ikiparmak)) designed_[ikiparmak] = host().picture(ikiparmak);
            if (ikiparmak) host().setPicture(ikiparmak, touch ? designed_[ikiparmak] : host().loadPicture(l.rightButton));
            selected_ = true;
        }
}

void BalonRengi::turnAll(Vec3 euler) {
    for (Object* b : baloncuk) host().setRotation(b, euler);
}

void BalonRengi::Start() {
    byLanguage();
    ilksahneyukleme();
}

void BalonRengi::ilksahneyukleme() {
    const settings::HintKeys* s = hintScreen(host().activeScreen());
    if (!s || settings::get(host().store(), s->firstVisit) != 0) return;
    settings::set(host().store(), s->firstVisit, 1);
    turnAll(kShown);
}

// Without a language ever chosen there are no bubbles to turn and no hint: presses do nothing.
void BalonRengi::Update() {
    byLanguage();
    if (!selected_) return;
    if (host().pointerPressed()) {
        turnAll(kHidden);
        aktifsahne();
    }
    if (host().touchCount() == 2) turnAll(kShown);
}

void BalonRengi::aktifsahne() {
    const settings::HintKeys* s = hintScreen(host().activeScreen());
    if (!s || settings::get(host().store(), s->firstPress) != 0) return;
    settings::set(host().store(), s->firstPress, 1);
    host().start(animasyonbekle());
}

Routine BalonRengi::animasyonbekle() {
    host().setRotation(ikiparmak, kShown);
    co_await host().wait(kHintSeconds);
    host().setRotation(ikiparmak, kHidden);
}

// What a design may set and bind on it.
namespace {
ComponentEntry<BalonRengi> kEntry("BalonRengi", [](TypeBuilder<BalonRengi>& t) {
    for (size_t i = 0; i < size_t(names::kTongues); ++i)
        t.field(std::string("ikiparmak") + names::kLanguages[i].hintTag, &BalonRengi::ikiparmaklar, i);
    t.field("baloncuk", &BalonRengi::baloncuk).field("ikiparmak", &BalonRengi::ikiparmak);
});
}  // namespace

}  // namespace esma
