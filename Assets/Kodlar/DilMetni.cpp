#include "Assets/Kodlar/DilMetni.h"

#include "Assets/Kodlar/Settings.h"
#include "host/ComponentEntry.h"
#include "names/Languages.h"
#include "names/Strings.h"

namespace esma {

void DilMetni::word() {
    const names::Language* lang = names::languageOf(settings::get(host().store(), settings::kLang));
    touch_ = host().touchScreen();
    const std::string& key = touch_ && !dokunmatik.empty() ? dokunmatik : metin;
    // No key (an element mirrored, not worded), or one the table lacks: the designs' test names it.
    const std::string* text = key.empty() ? nullptr : names::text(key, names::tongueOf(lang ? lang->code : 1));
    if (text && host().hasInputField(&object())) host().setPlaceholder(&object(), *text);
    else if (text && host().hasLabel(&object())) host().setText(&object(), *text);
}

void DilMetni::Update() {
    if (!dokunmatik.empty() && host().touchScreen() != touch_) word();
}

void DilMetni::Start() {
    word();
    const names::Language* lang = names::languageOf(settings::get(host().store(), settings::kLang));
    if (!lang || !lang->rightToLeft) return;
    if (aynala) {
        Vec3 p = host().localPosition(&object());
        host().setLocalPosition(&object(), {kDesignWidth - p.x, p.y, p.z});
        host().mirrorTextAlign(&object());
    }
    if (resimAr) host().setPicture(&object(), resimAr);
}

// What a design may set and bind on it.
namespace {
ComponentEntry<DilMetni> kEntry("DilMetni", [](TypeBuilder<DilMetni>& t) {
    t.field("metin", &DilMetni::metin)
        .field("dokunmatik", &DilMetni::dokunmatik)
        .field("aynala", &DilMetni::aynala)
        .field("resimAr", &DilMetni::resimAr);
});
}  // namespace

}  // namespace esma
