// The engine's text entry: what is typed goes to the focused input field, within what the
// field allows.

#include "engine/Engine.h"

namespace esma {

void Engine::typeText() {
    if (input_.typed().empty() && input_.backspaces() == 0) return;
    Object* field = focused_ && focused_->activeInTree() ? focused_ : screen_->search([](Object& o) {
        return o.inputField && o.activeInTree();
    });
    if (!field || !field->inputField) return;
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

}  // namespace esma
