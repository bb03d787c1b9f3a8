#include "engine/Wiring.h"

#include <stdexcept>

namespace esma {

Wiring::Wiring(WiringParts parts)
    : resources_(parts.files, std::move(parts.roots)),
      store_(std::move(parts.store)),
      progress_(std::move(parts.progress)),
      platform_(parts.platform ? std::move(parts.platform) : std::make_unique<Platform>()) {
    if (!store_ || !progress_) throw std::invalid_argument("an engine needs the settings and the progress");
    if (parts.components) parts.components(registry_);
    for (const auto& [name, design] : registry_.screens()) resources_.addScreen(name, design);
    registry_.startNewProcess();
    engine_ = std::make_unique<Engine>(registry_, resources_, *store_, *progress_, *platform_);
    if (parts.fixedFps > 0) engine_->setFixedRate(parts.fixedFps);
}

bool Wiring::restart(const std::string& screen, std::string& why, const std::function<Stores()>& reopen) {
    engine_->resetClock();
    if (reopen) adopt(reopen);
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

void Wiring::adopt(const std::function<Stores()>& open) {
    progress_.reset();
    store_.reset();
    Stores stores = open();
    if (!stores.settings || !stores.progress) throw std::invalid_argument("an engine needs both stores");
    store_ = std::move(stores.settings);
    progress_ = std::move(stores.progress);
    engine_->store().rebind(*store_);
    engine_->progress().rebind(*progress_);
}

}  // namespace esma
