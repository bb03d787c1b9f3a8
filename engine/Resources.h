#pragma once
// Pictures and sounds found by name. A handle keeps the name it was asked for,
// so two spellings that find one file still read back as they were written.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Handles.h"

namespace esma {

struct PixelImage {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // width * height * 4, rows top to bottom
};

// The file layer under the resources: the SDL build reads through SDL_RWops.
class ResourceFiles {
public:
    virtual ~ResourceFiles() = default;
    virtual std::vector<std::string> list(const std::string& dir, const std::string& extension) = 0;
    virtual std::optional<PixelImage> decodePicture(const std::string& path) = 0;
    virtual std::optional<std::string> readText(const std::string& path) = 0;
};

// A picture's coverage alone, a byte a pixel, for the alpha hit test.
struct AlphaMask {
    int width = 0, height = 0;
    std::vector<unsigned char> alpha;
};

struct PictureFile {
    std::string path;
    std::string half;              // the same picture at half the size, where one was made
    mutable int halfSide = 0;      // its longer side, once it has been read
    mutable bool decoded = false;
    mutable std::optional<PixelImage> image;
    mutable std::optional<AlphaMask> mask;  // made on the first hit test that needs it
    mutable bool arriving = false;          // still on its way: nothing is read until it has come
};

struct SoundFile {
    std::string path;
};

class Resources {
public:
    Resources(ResourceFiles& files, std::vector<std::string> roots);

    // An empty handle (with the name kept) when nothing is found.
    Picture picture(const std::string& name);
    Sound sound(const std::string& name);

    const PixelImage* pixels(const Picture& picture);
    // Pixels to draw the picture `side` design pixels large, decoded afresh and not kept: the
    // half-size copy when it is large enough (then `reduced`), so a screen of many Names reads
    // a quarter of the data.
    std::optional<PixelImage> pixelsToDraw(const Picture& picture, float side, bool& reduced);
    // Lets go of the decoded pixels once a texture holds them; a later pixels() decodes again.
    void forgetPixels(const Picture& picture);
    // The picture's alpha, kept for hit tests at a quarter of its pixels' size; none when it
    // cannot be decoded.
    const AlphaMask* alpha(const Picture& picture);
    // The pictures still on their way have come (the browser fetches most after the first
    // screen): each is read when it is next drawn or hit.
    void picturesArrived();
    std::optional<std::string> screenDesign(const std::string& screen);
    std::optional<std::string> layoutDesign(const std::string& layout);  // Screens/Layouts: shared, never loaded alone
    std::vector<std::string> screenNames() const;
    // A screen the program makes: known by name as a file in Screens is, and found before one.
    void addScreen(const std::string& name, std::string design) { made_[name] = std::move(design); }

    // Names come from designs and the store: nothing may reach outside the folders.
    static bool isSafeName(const std::string& name);

private:
    template <class File>
    struct Index {
        std::map<std::string, std::shared_ptr<File>> exact;
        std::map<std::string, std::shared_ptr<File>> folded;
        std::shared_ptr<const File> find(const std::string& name) const;
        File& add(const std::string& name, const std::string& path);
    };
    void scan(const std::string& root);
    std::vector<std::string> arriving(const std::string& dir);

    ResourceFiles& files_;
    Index<PictureFile> pictures_;
    Index<SoundFile> sounds_;
    std::map<std::string, std::string> screens_, layouts_, made_;
};

}  // namespace esma
