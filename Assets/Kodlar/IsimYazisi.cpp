#include "Assets/Kodlar/IsimYazisi.h"

#include "Assets/Kodlar/Settings.h"
#include "host/ComponentEntry.h"

namespace esma {

std::string IsimYazisi::metin(const names::Entry& e, const std::string& alan, names::Tongue t) {
    if (alan == "yazilis") return e.spelling(t);
    if (alan == "isim") return t == names::kArabic ? e.arabic : e.spelling(t);
    if (alan == "anlam") return e.meaning[t];
    if (alan == "aciklama") return e.sentence[t];
    if (alan == "hitap") return e.caption(t);
    if (alan == "arapca") return e.arabic;
    return {};
}

names::Tongue IsimYazisi::dil(const ScreenHost& host) {
    return names::tongueOf(settings::get(host.store(), settings::kLang));
}

void IsimYazisi::yazilissiz(ScreenHost& host, Object* arapca, Object* yazilis, std::initializer_list<Object*> altta) {
    if (!yazilis) return;
    const float gap = host.localPosition(yazilis).y;
    if (arapca) {
        Vec3 a = host.localPosition(arapca);
        host.setLocalPosition(arapca, {a.x, (a.y + gap) / 2, a.z});
        return;
    }
    Object* first = altta.size() ? *altta.begin() : nullptr;
    if (!first) return;
    const float rise = gap - host.localPosition(first).y;
    for (Object* o : altta)
        if (o) {
            Vec3 p = host.localPosition(o);
            host.setLocalPosition(o, {p.x, p.y + rise, p.z});
        }
}

void IsimYazisi::Start() {
    const names::Tongue t = dil(host());
    const names::Entry* e = names::entryFor(isim);
    if (e && !alan.empty() && host().hasLabel(&object())) host().setText(&object(), metin(*e, alan, t));
    if (aynala && t == names::kArabic) {
        Vec3 p = host().localPosition(&object());
        host().setLocalPosition(&object(), {-p.x, p.y, p.z});
        if (host().hasLabel(&object())) host().mirrorTextAlign(&object());
    }
}

// What a design may set and bind on it.
namespace {
ComponentEntry<IsimYazisi> kEntry("IsimYazisi", [](TypeBuilder<IsimYazisi>& t) {
    t.field("isim", &IsimYazisi::isim).field("alan", &IsimYazisi::alan).field("aynala", &IsimYazisi::aynala);
});
}  // namespace

}  // namespace esma
