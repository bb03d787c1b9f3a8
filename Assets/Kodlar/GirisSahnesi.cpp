#include "Assets/Kodlar/GirisSahnesi.h"

#include "host/ComponentEntry.h"

namespace esma {

void GirisSahnesi::Start() { host().start(sahnebekletme()); }

Routine GirisSahnesi::sahnebekletme() {
    co_await host().wait(2.0);
    if (!route()) host().setRotation(yolbutonu, {0, 0, 0});
}

// True when a screen load was requested.
bool GirisSahnesi::route() {
    SettingsStore& store = host().store();
    int first = store.getInt("FirstLaunch");
    if (first == 0) {
        store.setInt("FirstLaunch", 1);
        host().loadScreen("ilkdilsayfasi");
        return true;
    }
    if (first != 1) return false;
    switch (store.getInt("Lang")) {
        case 1: host().loadScreen("AnaMenuTurkce"); return true;
        case 2: host().loadScreen("AnaMenuIngilizce"); return true;
        case 3: host().loadScreen("AnaMenuArapca"); return true;
        case 4: host().loadScreen("AnaMenuAlmanca"); return true;
        default: return false;
    }
}

// What a design may set and bind on it.
namespace {
ComponentEntry<GirisSahnesi> kEntry("GirisSahnesi", [](TypeBuilder<GirisSahnesi>& t) {
    t.field("yolbutonu", &GirisSahnesi::yolbutonu);
});
}  // namespace

}  // namespace esma
