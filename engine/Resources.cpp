/*
 * Indexes the files under each root by name and hands out handles that share one record per file.
 * Decoded pixels, masks and the arriving flag sit in that record, so what one handle loads or
 * forgets, the others see. The folders are scanned once, in the constructor; pictures are decoded
 * when pixels(), pixelsToDraw() or alpha() needs them, and design files are read again at each
 * call.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace esma {

namespace {

std::string folded(const std::string& s) {
    std::string out = s;
    // tolower is undefined for negative values, which a plain char above 0x7f can be; hence the
    // cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string stem(const std::string& file) {
    // Cuts at the last dot: "Leaf.v2.png" gives "Leaf.v2".
    auto dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace

Resources::Resources(ResourceFiles& files, std::vector<std::string> roots) : files_(files) {
    // Later roots win, so a generated copy in the build tree can stand in for a designer's file.
    for (const auto& root : roots) scan(root);
}

// The order counts: arriving names are checked against the files already indexed, and half-size
// copies are attached to pictures that both steps before have added.
void Resources::scan(const std::string& root) {
    const std::string pictures = root + "/Resources/Pictures", sounds = root + "/Resources/Sounds/";
    for (const auto& f : files_.list(pictures, ".png")) pictures_.add(stem(f), pictures + "/" + f);
    // A picture already present, in this root or an earlier one, is kept over one still on its
    // way.
    for (const auto& f : arriving(pictures))
        if (!pictures_.exact.count(stem(f))) pictures_.add(stem(f), pictures + "/" + f).arriving = true;
    // A half-size copy belongs to its own root's picture, never to another root's.
    for (const auto& f : files_.list(pictures + "/Half", ".png"))
        if (auto it = pictures_.exact.find(stem(f)); it != pictures_.exact.end() && it->second->path == pictures + "/" + f)
            it->second->half = pictures + "/Half/" + f;
    // Both kinds share one index, so where one root has Ding.wav and Ding.ogg, the .ogg is added
    // later and wins.
    for (const char* kind : {".wav", ".ogg"})  // the browser build's sounds are Ogg Vorbis
        for (const auto& f : files_.list(root + "/Resources/Sounds", kind)) sounds_.add(stem(f), sounds + f);
    // Sounds still on their way play once they are there.
    for (const auto& f : arriving(root + "/Resources/Sounds"))
        if (!sounds_.exact.count(stem(f))) sounds_.add(stem(f), sounds + f);
    for (const auto& f : files_.list(root + "/Screens", ".json")) screens_[stem(f)] = root + "/Screens/" + f;
    for (const auto& f : files_.list(root + "/Screens/Layouts", ".json")) layouts_[stem(f)] = root + "/Screens/Layouts/" + f;
}

// Files still on their way (the browser fetches most pictures and the sounds after the first
// screen) are named in their folder's .arriving, and known by name from the start.
std::vector<std::string> Resources::arriving(const std::string& dir) {
    std::vector<std::string> files;
    // Where nothing can be read the list is empty. isSafeName drops blank lines, and also lines
    // that end in a carriage return, so the names must be parted by plain line feeds.
    std::istringstream listed(files_.readText(dir + "/.arriving").value_or(""));
    for (std::string f; std::getline(listed, f);)
        if (isSafeName(f)) files.push_back(f);
    return files;
}

void Resources::picturesArrived() {
    // Each file in the folded map is in exact too, as the same object, so one pass reaches them
    // all.
    for (auto& [name, file] : pictures_.exact) file->arriving = false;
}

template <class File>
File& Resources::Index<File>::add(const std::string& name, const std::string& path) {
    auto file = std::make_shared<File>();
    file->path = path;
    exact[name] = file;
    // Names that differ only in case share this key: the last one added wins here, while exact
    // keeps both.
    folded[esma::folded(name)] = file;
    return *file;
}

// An exact match first; otherwise the one file whose name differs only in letter case,
// which is how the two spellings of Names 19 and 85 share their pictures and sounds.
template <class File>
std::shared_ptr<const File> Resources::Index<File>::find(const std::string& name) const {
    if (!isSafeName(name)) return nullptr;
    if (auto it = exact.find(name); it != exact.end()) return it->second;
    if (auto it = folded.find(esma::folded(name)); it != folded.end()) return it->second;
    return nullptr;
}

bool Resources::isSafeName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    // As unsigned char, UTF-8 bytes from 0x80 up pass; as signed ones they would be negative and
    // fall under 0x20.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

Picture Resources::picture(const std::string& name) { return {name, pictures_.find(name)}; }

Sound Resources::sound(const std::string& name) { return {name, sounds_.find(name)}; }

const PixelImage* Resources::pixels(const Picture& picture) {
    if (!picture.file || picture.file->arriving) return nullptr;
    const PictureFile& f = *picture.file;
    if (!f.decoded) {
        // Set whatever the decoding gives, so a picture that cannot be decoded is not tried again
        // at each call.
        f.decoded = true;
        f.image = files_.decodePicture(f.path);
    }
    return f.image ? &*f.image : nullptr;
}

std::optional<PixelImage> Resources::pixelsToDraw(const Picture& picture, float side, bool& reduced) {
    reduced = false;
    if (!picture.file || picture.file->arriving) return std::nullopt;
    const PictureFile& f = *picture.file;
    if (f.image) return f.image;
    // halfSide 0 means not read yet. With a half 128 pixels long, side 100 gets the half; side 200
    // gets the full picture, and later calls at 200 no longer decode the half to find out.
    if (!f.half.empty() && side > 0 && (f.halfSide == 0 || f.halfSide >= side)) {
        auto half = files_.decodePicture(f.half);
        if (half) f.halfSide = std::max(half->width, half->height);
        if (half && f.halfSide >= side) {
            reduced = true;
            return half;
        }
    }
    return files_.decodePicture(f.path);
}

const AlphaMask* Resources::alpha(const Picture& picture) {
    if (!picture.file) return nullptr;
    const PictureFile& f = *picture.file;
    if (!f.mask) {
        // Pixels decoded earlier may still be in use through a pointer from pixels(), so they are
        // left in place; only those decoded here are let go.
        const bool held = f.image.has_value();
        const PixelImage* px = pixels(picture);
        if (!px) return nullptr;
        AlphaMask m{px->width, px->height, std::vector<unsigned char>(size_t(px->width) * px->height)};
        // Alpha is the fourth byte of each pixel: for pixel 2 it is rgba[11].
        for (size_t i = 0; i < m.alpha.size(); ++i) m.alpha[i] = px->rgba[i * 4 + 3];
        f.mask = std::move(m);
        if (!held) forgetPixels(picture);  // decoded for the mask alone
    }
    return &*f.mask;
}

void Resources::forgetPixels(const Picture& picture) {
    // After a failed decode there is no image, so this returns with decoded still true and the
    // failure stays remembered. The mask and halfSide outlive the pixels.
    if (!picture.file || !picture.file->image) return;
    picture.file->image.reset();
    picture.file->decoded = false;
}

std::optional<std::string> Resources::screenDesign(const std::string& screen) {
    if (!isSafeName(screen)) return std::nullopt;
    if (auto made = made_.find(screen); made != made_.end()) return made->second;
    auto it = screens_.find(screen);
    if (it == screens_.end()) return std::nullopt;
    return files_.readText(it->second);
}

// Screens added with addScreen are not looked up here, and screenNames() does not list layouts.
std::optional<std::string> Resources::layoutDesign(const std::string& layout) {
    if (!isSafeName(layout)) return std::nullopt;
    auto it = layouts_.find(layout);
    if (it == layouts_.end()) return std::nullopt;
    return files_.readText(it->second);
}

std::vector<std::string> Resources::screenNames() const {
    std::vector<std::string> names;
    // A file hidden by a made screen is skipped, or its name would be listed twice.
    for (const auto& [name, path] : screens_)
        if (!made_.count(name)) names.push_back(name);
    for (const auto& [name, design] : made_) names.push_back(name);
    // Each map is in order by itself, but the two joined are not.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace esma
