#include "Assets/Kodlar/Ilerleme.h"

#include "Assets/Kodlar/IsimYazisi.h"
#include "Assets/Kodlar/Ortak.h"
#include "host/ComponentEntry.h"
#include "names/Names.h"
#include "names/Strings.h"
#include "progress/Calendar.h"
#include "progress/Queries.h"

namespace esma {

namespace {

using progress::NameState;

constexpr const char* kCellTag = "Hucre";  // the board's own tag for its cells

// The Name a cell stands for, from its name "1" to "99"; 0 for any other.
int numberOf(const std::string& cell) {
    const int n = std::atoi(cell.c_str());
    return n >= 1 && n <= names::kCount && std::to_string(n) == cell ? n : 0;
}

// Colours told apart with any colour vision and in grey: as the cells draw them, each state
// lighter than the one before it by 10 or more in CIE L*, as a protanope or a deuteranope sees
// them too; dark enough for the cream number but the last, which takes a dark one.
Color colourOf(NameState s) {
    switch (s) {
    case NameState::Learning: return {0.05f, 0.47f, 0.9f, 1};  // blue
    case NameState::Known: return {0.0f, 0.74f, 0.55f, 1};     // bluish green
    case NameState::Weak: return {1.0f, 0.88f, 0.45f, 1};      // amber
    case NameState::New: break;
    }
    return {0.17f, 0.24f, 0.44f, 1};  // the board's own navy
}

Color numberOn(NameState s) {
    return s == NameState::Weak ? Color{0.043f, 0.071f, 0.161f, 1} : Color{0.965f, 0.937f, 0.863f, 1};
}

// Each state told by a mark as well as by its colour: nothing, a dot, a tick, an exclamation.
const char* markOf(NameState s) {
    switch (s) {
    case NameState::Learning: return "nokta_isareti";
    case NameState::Known: return "dogru_isareti";
    case NameState::Weak: return "unlem_isareti";
    case NameState::New: break;
    }
    return nullptr;
}

}  // namespace

void Ilerleme::Start() {
    tongue_ = IsimYazisi::dil(host());
    durumFormat_ = host().text(durum);
    if (host().hasLabel(durum)) host().setText(durum, "");
    goster(host(), secili, false);
    if (tongue_ == names::kArabic) IsimYazisi::yazilissiz(host(), arapca, yazilis, {anlam, durum});
    colour();
    legend();
}

void Ilerleme::colour() {
    const auto states = progress::states(host().progress().read(), host().progress().rules());
    for (Object* cell : host().findAllWithTag(kCellTag)) {
        const int n = numberOf(host().name(cell));
        if (!n) continue;
        host().setColor(cell, colourOf(states[n - 1]));
        host().setColor(host().child(cell, "Text"), numberOn(states[n - 1]));
        Object* mark = host().child(cell, "Isaret");
        const char* picture = markOf(states[n - 1]);
        if (picture && host().hasPicture(mark)) host().setPicture(mark, host().loadPicture(picture));
        goster(host(), mark, picture != nullptr);
    }
}

void Ilerleme::legend() {
    const progress::StateCounts c = progress::counts(host().progress().read(), host().progress().rules());
    const std::pair<Object*, NameState> rows[] = {
        {yeni, NameState::New}, {ogreniliyor, NameState::Learning}, {biliniyor, NameState::Known}, {zayif, NameState::Weak}};
    for (const auto& [label, state] : rows)
        if (host().hasLabel(label)) host().setText(label, doldur(host().text(label), {std::to_string(c.of(state))}));
    if (host().hasLabel(seri))
        host().setText(seri, doldur(host().text(seri), {std::to_string(progress::streak(host().progress().read(), host().now()))}));
}

void Ilerleme::hucre() {
    Object* cell = host().lastSelected();
    if (!cell) return;
    const int n = numberOf(host().name(cell));
    if (!n) return;
    goster(host(), giris, false);
    if (secili) {
        host().setPosition(secili, host().position(cell));
        goster(host(), secili, true);
    }
    card(names::catalogue()[n - 1]);
}

void Ilerleme::card(const names::Entry& e) {
    if (host().hasLabel(arapca)) host().setText(arapca, e.arabic);
    if (host().hasLabel(yazilis)) host().setText(yazilis, e.spelling(tongue_));
    if (host().hasLabel(anlam)) host().setText(anlam, e.meaning[tongue_]);
    const progress::Progress& p = host().progress().read();
    auto it = p.names.find(e.name);
    std::string due = names::says("progress.notStudied", tongue_);  // a Name not yet met has no day it is due
    int known = 0, missed = 0;
    if (it != p.names.end()) {
        known = it->second.known;
        missed = it->second.missed;
        if (it->second.metYet()) due = gunSonra(tongue_, progress::daysUntilDue(it->second, host().now()));
    }
    if (host().hasLabel(durum))
        host().setText(durum, doldur(durumFormat_, {std::to_string(known), std::to_string(missed), due}));
}

// What a design may set and bind on it.
namespace {
ComponentEntry<Ilerleme> kEntry("Ilerleme", [](TypeBuilder<Ilerleme>& t) {
    t.field("arapca", &Ilerleme::arapca)
        .field("yazilis", &Ilerleme::yazilis)
        .field("anlam", &Ilerleme::anlam)
        .field("durum", &Ilerleme::durum)
        .field("yeni", &Ilerleme::yeni)
        .field("ogreniliyor", &Ilerleme::ogreniliyor)
        .field("biliniyor", &Ilerleme::biliniyor)
        .field("zayif", &Ilerleme::zayif)
        .field("seri", &Ilerleme::seri)
        .field("secili", &Ilerleme::secili)
        .field("giris", &Ilerleme::giris)
        .operation("hucre", &Ilerleme::hucre);
});
}  // namespace

}  // namespace esma
