#include "Assets/Kodlar/ilkcalistirmakodu.h"

namespace esma {

void ilkcalistirmakodu::Start() { host().start(sahnebekletme()); }

Routine ilkcalistirmakodu::sahnebekletme() {
    co_await host().wait(2.0);
    host().loadScreen("GirisSahnesi");
}

}  // namespace esma
