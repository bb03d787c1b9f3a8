#include "Assets/Kodlar/GirisSahnesi.h"

#include "Assets/Kodlar/Settings.h"
#include "host/ComponentEntry.h"
#include "names/Languages.h"

namespace esma {

void GirisSahnesi::Start() { host().start(sahnebekletme()); }

Routine GirisSahnesi::sahnebekletme() {
    co_await host().wait(2.0);
    if (!route()) host().setRotation(yolbutonu, {0, 0, 0});
}

// True when a screen load was requested.
bool GirisSahnesi::route() {
    SettingsStore& store = host().store();
    std::int64_t first = settings::get(store, settings::kFirstLaunch);
    if (first == 0) {
        settings::set(store, settings::kFirstLaunch, 1);
        host().loadScreen("ilkdilsayfasi");
        return true;
    }
    if (first != 1) return false;
    const names::Language* l = names::languageOf(settings::get(store, settings::kLang));
    if (!l) return false;
    host().loadScreen(l->mainMenu);
    return true;
}

// What a design may set and bind on it.
namespace {
ComponentEntry<GirisSahnesi> kEntry("GirisSahnesi", [](TypeBuilder<GirisSahnesi>& t) {
    t.field("yolbutonu", &GirisSahnesi::yolbutonu);
});
}  // namespace

}  // namespace esma
