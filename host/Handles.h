#pragma once
// Pictures and sounds as components hold them: the name asked for and the file found, if any.
// What a file holds is the resources' business (engine/Resources.h).

#include <memory>
#include <string>

namespace esma {

struct PictureFile;
struct SoundFile;

struct Picture {
    std::string name;
    std::shared_ptr<const PictureFile> file;
    explicit operator bool() const { return file != nullptr; }
};

struct Sound {
    std::string name;
    std::shared_ptr<const SoundFile> file;
    explicit operator bool() const { return file != nullptr; }
};

}  // namespace esma
