#pragma once
// Resource files read through SDL_RWops, pictures decoded with SDL_image.

#include "engine/Resources.h"

namespace esma {

class SdlFiles : public ResourceFiles {
public:
    std::vector<std::string> list(const std::string& dir, const std::string& extension) override;
    std::optional<PixelImage> decodePicture(const std::string& path) override;
    std::optional<std::string> readText(const std::string& path) override;
};

}  // namespace esma
