#include "Assets/Kodlar/ilkcalistirmakodu.h"

#include "host/ComponentEntry.h"

namespace esma {

void ilkcalistirmakodu::Start() { host().start(sahnebekletme()); }

Routine ilkcalistirmakodu::sahnebekletme() {
    co_await host().wait(2.0);
    host().loadScreen("GirisSahnesi");
}

// What a design may set and bind on it.
namespace {
ComponentEntry<ilkcalistirmakodu> kEntry("ilkcalistirmakodu");
}  // namespace

}  // namespace esma
