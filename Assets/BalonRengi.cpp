#include "Assets/BalonRengi.h"

#include "host/ComponentEntry.h"

namespace esma {

namespace {

const Vec3 kShown{0, 0, 0}, kHidden{0, 90, 0};
constexpr double kHintSeconds = 6;

struct HintScreen {
    const char* screen;  // also its first-start key
    const char* firstPress;
};

// Each screen's first-press check (giriskontrolpetek … giriskontroltesbihsecme) works alike.
const HintScreen kScreens[] = {{"Petek", "ilkpetek"},         {"Simit", "ilksimit"},   {"Taslizemin", "ilksayac"},
                               {"Ayarlar", "ilkayarlar"},     {"Tesbih", "ilktesbih"}, {"TesbihSecmeDeneme", "ilktesbihsecme"}};

const HintScreen* hintScreen(const std::string& name) {
    for (const auto& s : kScreens)
        if (name == s.screen) return &s;
    return nullptr;
}

}  // namespace

// "Lang" is read afresh for each code: the store's reads are cheap.
void BalonRengi::byLanguage() {
    const char* tags[] = {"TR", "EN", "AR", "AL"};
    Object* hints[] = {ikiparmakTR, ikiparmakEN, ikiparmakAR, ikiparmakAL};
    for (int code = 1; code <= 4; ++code)
        if (host().store().getInt("Lang") == code) {
            baloncuk = host().findAllWithTag(tags[code - 1]);
            ikiparmak = hints[code - 1];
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
    const HintScreen* s = hintScreen(host().activeScreen());
    if (!s || host().store().getInt(s->screen) != 0) return;
    host().store().setInt(s->screen, 1);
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
    const HintScreen* s = hintScreen(host().activeScreen());
    if (!s || host().store().getInt(s->firstPress) != 0) return;
    host().store().setInt(s->firstPress, 1);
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
    t.field("ikiparmakTR", &BalonRengi::ikiparmakTR)
        .field("ikiparmakEN", &BalonRengi::ikiparmakEN)
        .field("ikiparmakAR", &BalonRengi::ikiparmakAR)
        .field("ikiparmakAL", &BalonRengi::ikiparmakAL)
        .field("baloncuk", &BalonRengi::baloncuk)
        .field("ikiparmak", &BalonRengi::ikiparmak);
});
}  // namespace

}  // namespace esma
