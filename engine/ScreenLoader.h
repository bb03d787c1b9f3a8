#pragma once
// Builds a screen from its design: Assets/Screens/<name>.json. Any fault in a design
// (an unknown component, field, operation, picture or key) is a DesignError that names
// the file and the JSON path.

#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/Screen.h"
#include "host/Registry.h"

namespace esma {

class ScreenHost;

class ScreenLoader {
public:
    ScreenLoader(const Registry& registry, Resources& resources, ScreenHost& host)
        : registry_(registry), resources_(resources), host_(host) {}

    // Throws DesignError; an unknown screen name is one too.
    std::unique_ptr<Screen> load(const std::string& name);
    std::unique_ptr<Screen> fromText(const std::string& name, const std::string& file, const std::string& text);

private:
    const Registry& registry_;
    Resources& resources_;
    ScreenHost& host_;
};

}  // namespace esma
