#pragma once
// The engine and what it runs on, put together in one place: resources over their roots, a
// registry, the store and the platform. The app's main, its tests and the bench all start an
// engine through it; they differ only in what they hand it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "host/ProgressStore.h"
#include "host/Registry.h"
#include "host/SettingsStore.h"

namespace esma {

struct WiringParts {
    ResourceFiles& files;
    std::vector<std::string> roots;             // searched in order for designs, pictures and sounds
    std::function<void(Registry&)> components;  // fills the registry
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<Platform> platform;         // nothing: the headless one
    double fixedFps = 0;                        // headless: app time is frames ÷ fps
    std::unique_ptr<ProgressStore> progress;
};

// What a new process opens: the settings and the progress, kept in one file.
struct Stores {
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<ProgressStore> progress;
};

class Wiring {
public:
    explicit Wiring(WiringParts parts);

    Engine& engine() { return *engine_; }
    Resources& resources() { return resources_; }
    Registry& registry() { return registry_; }
    SettingsStore& store() { return *store_; }
    ProgressStore& progress() { return *progress_; }
    Platform& platform() { return *platform_; }

    // A new process as far as the app can tell: the clock and the process-wide values start
    // again, the stores are the ones `reopen` gives (or stay), and SCREEN loads (the runner's
    // `restart`). False with why when the screen cannot load.
    bool restart(const std::string& screen, std::string& why, const std::function<Stores()>& reopen = {});

    // These stores in place of the ones the engine has, with nothing else started again; the
    // old ones are closed first, as a process that ended.
    void adopt(const std::function<Stores()>& open);

private:
    Resources resources_;
    Registry registry_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<ProgressStore> progress_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace esma
