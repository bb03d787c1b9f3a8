#pragma once
// A small world for the fuzz targets: the app's registry, a few pictures, sounds and screens
// held in memory, and an engine on them with a store in memory. Nothing touches SDL.

#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Wiring.h"
#include "host/Registry.h"
#include "store/Store.h"

namespace esma::fuzz {

class MemoryFiles : public ResourceFiles {
public:
    std::map<std::string, std::string> files;  // path → contents
    std::vector<std::string> list(const std::string& dir, const std::string& extension) override;
    std::optional<PixelImage> decodePicture(const std::string& path) override;
    std::optional<std::string> readText(const std::string& path) override;
};

struct World {
    World();
    MemoryFiles files;
    std::unique_ptr<Wiring> wiring;
};

}  // namespace esma::fuzz
