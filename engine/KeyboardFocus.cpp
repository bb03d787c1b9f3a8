// The engine's keyboard focus: Tab moves an outline from button to button in the order the
// screen draws them, Enter (or the space bar) presses the one outlined, as a tap would.

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace esma {

namespace {

constexpr float kRingWidth = 6;   // design pixels of the outline's bars
constexpr float kRingGap = 8;     // between the button's edge and the outline
const Color kRingColor{0.98f, 0.80f, 0.36f, 1};

std::unique_ptr<Object> bar(const char* name) {
    auto o = std::make_unique<Object>();
    o->name = name;
    o->interface = true;
    o->image = ImagePart{};
    o->image->color = kRingColor;
    o->image->catchesPresses = false;
    return o;
}

}  // namespace

void Engine::dispatchKeys() {
    if (keyFocus_ && !(keyFocus_->activeInTree() && screen_->rectOnScreen(*keyFocus_))) keyFocus_ = nullptr;
    if (input_.keyDown(Key::Tab)) moveKeyFocus();
    if (keyFocus_) {
        for (Key k : {Key::Enter, Key::Space})
            if (input_.keyDown(k) && !componentKeeps(k)) {
                input_.consume(k);
                pressKeyFocus();
                break;
            }
    }
    placeFocusRing();
}

void Engine::moveKeyFocus() {
    std::vector<Object*> buttons;
    screen_->canvas().visit([&](Object& o) {
        if (o.button && o.activeInTree() && screen_->rectOnScreen(o)) buttons.push_back(&o);
    });
    if (buttons.empty()) {
        keyFocus_ = nullptr;
        return;
    }
    auto at = std::find(buttons.begin(), buttons.end(), keyFocus_);
    keyFocus_ = at == buttons.end() || at + 1 == buttons.end() ? buttons.front() : *(at + 1);
}

// The same dispatch as a click: the operations see the button as the one last selected.
void Engine::pressKeyFocus() {
    Object* button = keyFocus_;
    lastSelected_ = button;
    auto operations = button->button->operations;
    for (auto& op : operations) op.call();
}

bool Engine::componentKeeps(Key key) {
    for (auto& slot : screen_->components())
        if (slot.object->activeInTree() && slot.component->keepsKey(key)) return true;
    return false;
}

// Four bars around the focused button, made on the first Tab of a screen and drawn over all.
void Engine::placeFocusRing() {
    if (!keyFocus_ && !focusRing_) return;
    if (!focusRing_) {
        auto ring = std::make_unique<Object>();
        ring->name = kFocusRingName;
        ring->interface = true;
        for (const char* n : {"Alt", "Ust", "Sol", "Sag"}) ring->addChild(bar(n));
        screen_->addRoot(std::move(ring));
        focusRing_ = screen_->roots().back();
    }
    auto r = keyFocus_ ? screen_->rectOnScreen(*keyFocus_) : std::nullopt;
    focusRing_->active = bool(r);
    if (!r) return;
    float l = r->left - kRingGap, b = r->bottom - kRingGap, rt = r->right + kRingGap, t = r->top + kRingGap;
    float w = rt - l, h = t - b;
    const auto& bars = focusRing_->children();
    struct Place {
        float x, y, w, h;
    };
    Place places[] = {{l + w / 2, b, w + kRingWidth, kRingWidth},
                      {l + w / 2, t, w + kRingWidth, kRingWidth},
                      {l, b + h / 2, kRingWidth, h + kRingWidth},
                      {rt, b + h / 2, kRingWidth, h + kRingWidth}};
    for (size_t i = 0; i < 4; ++i) {
        bars[i]->localPosition = {places[i].x, places[i].y, 0};
        bars[i]->size = {places[i].w, places[i].h};
    }
}

}  // namespace esma
