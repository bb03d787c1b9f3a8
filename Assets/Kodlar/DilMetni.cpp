#include "Assets/Kodlar/DilMetni.h"

namespace esma {

namespace {
constexpr float kScreenWidth = 1080;  // design pixels
}

void DilMetni::Start() {
    int lang = host().store().getInt("Lang");
    const std::string* text = lang == 2 ? &en : lang == 3 ? &ar : lang == 4 ? &de : &tr;
    if (host().hasLabel(&object()) && !text->empty()) host().setText(&object(), *text);
    if (lang != 3) return;
    if (aynala) {
        Vec3 p = host().localPosition(&object());
        host().setLocalPosition(&object(), {kScreenWidth - p.x, p.y, p.z});
        host().mirrorTextAlign(&object());
    }
    if (resimAr) host().setPicture(&object(), resimAr);
}

}  // namespace esma
