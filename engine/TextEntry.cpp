// The engine's text entry: what is typed goes to the focused input field, within what the
// field allows. And what a page must answer inside a tap, which the app hears of only a frame
// later: the fields, for its text boxes, and the buttons that ask for a file, for its picker.

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"

namespace esma {

namespace {

// A field that lets through digits and nothing a number could not hold ("0123456789+- ").
bool takesDigits(const InputFieldPart& f) {
    bool digit = false;
    for (unsigned char c : f.allowed) {
        if (std::isdigit(c)) digit = true;
        else if (c != '+' && c != '-' && c != ' ' && c != '.' && c != ',') return false;
    }
    return digit;
}

}  // namespace

// The field tapped last, or else the screen's first.
Object* Engine::typingField() {
    if (focused_ && focused_->activeInTree() && focused_->inputField) return focused_;
    return screen_->search([](Object& o) { return o.inputField && o.activeInTree(); });
}

void Engine::typeText() {
    if (input_.typed().empty() && input_.backspaces() == 0) return;
    Object* field = typingField();
    if (!field) return;
    InputFieldPart& f = *field->inputField;
    for (int i = 0; i < input_.backspaces() && !f.text.empty(); ++i) {
        size_t cut = f.text.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(f.text[cut]) & 0xC0) == 0x80) --cut;
        f.text.erase(cut);
    }
    for (char ch : input_.typed()) {
        if (!f.allowed.empty() && f.allowed.find(ch) == std::string::npos) continue;
        if (f.characterLimit > 0 && int(f.text.size()) >= f.characterLimit) break;
        f.text += ch;
    }
}

std::vector<FieldOnScreen> Engine::fieldsOnScreen() {
    std::vector<FieldOnScreen> out;
    if (!screen_) return out;
    Object* typing = typingField();
    screen_->canvas().visit([&](Object& o) {
        if (!o.inputField || !o.activeInTree()) return;
        auto r = screen_->rectOnScreen(o);
        if (!r) return;
        const InputFieldPart& f = *o.inputField;
        out.push_back({r->left, kDesignHeight - r->top, r->right - r->left, r->top - r->bottom, takesDigits(f),
                       &o == typing, f.characterLimit, f.text});
    });
    return out;
}

std::vector<RectOnScreen> Engine::fileButtonsOnScreen() {
    std::vector<RectOnScreen> out;
    if (!screen_) return out;
    screen_->canvas().visit([&](Object& o) {
        if (!o.button || !o.activeInTree()) return;
        const auto& ops = o.button->operations;
        if (std::none_of(ops.begin(), ops.end(), [](const BoundOperation& b) { return b.choosesFile; })) return;
        if (auto r = screen_->rectOnScreen(o))
            out.push_back({r->left, kDesignHeight - r->top, r->right - r->left, r->top - r->bottom});
    });
    return out;
}

}  // namespace esma
