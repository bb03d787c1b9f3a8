#include "engine/Wiring.h"

namespace esma {

Wiring::Wiring(WiringParts parts)
    : resources_(parts.files, std::move(parts.roots)),
      store_(std::move(parts.store)),
      platform_(parts.platform ? std::move(parts.platform) : std::make_unique<Platform>()) {
    if (parts.components) parts.components(registry_);
    registry_.startNewProcess();
    engine_ = std::make_unique<Engine>(registry_, resources_, *store_, *platform_);
    if (parts.fixedFps > 0) engine_->setFixedRate(parts.fixedFps);
}

bool Wiring::restart(const std::string& screen, std::string& why,
                     const std::function<std::unique_ptr<SettingsStore>()>& reopen) {
    engine_->resetClock();
    if (reopen) {
        store_.reset();  // closed before it is opened again, as a process that ended
        store_ = reopen();
        engine_->store().rebind(*store_);
    }
    registry_.startNewProcess();
    engine_->trace().setClock(0, 0);
    engine_->trace().add("restart");
    try {
        engine_->open(screen);
    } catch (const DesignError& e) {
        why = e.what();
        return false;
    }
    return true;
}

}  // namespace esma
