#include "tests/fuzz/FuzzWorld.h"

#include "app/Registry.h"
#include "store/ProgressTable.h"

namespace esma::fuzz {

namespace {

const char* kScreen = R"({
  "templates": {"Cell": {"name": "{n}", "tag": "hucre", "interface": true, "position": ["{x}", 300], "size": [90, 90],
                         "image": {"picture": "Bead"}, "button": {"binds": ["MenuGecisleri.tesbih"]}}},
  "objects": [
    {"name": "Menu", "components": [{"type": "MenuGecisleri"}]},
    {"name": "Title", "interface": true, "position": [540, 1700], "size": [900, 120],
     "label": {"text": "Başlık"}, "components": [{"type": "DilMetni", "fields": {"metin": "Ayarlar.Baslik", "aynala": true}}]},
    {"name": "Field", "interface": true, "position": [540, 1400], "size": [400, 100],
     "inputField": {"allowed": "0123456789+- ", "characterLimit": 12}},
    {"name": "Spark", "position": [0, 0, 0], "size": [1, 1], "sprite": {"picture": "Bead"}, "sounds": ["Click"],
     "particles": {"burst": 8}, "animator": {"Tiklandi": [{"time": 0}, {"time": 0.2, "scale": [0.8, 0.8, 1]}]}},
    {"use": "Cell", "repeat": {"count": 9, "columns": 3, "origin": [300, 500], "spacing": [200, 200]}}
  ]
})";

}  // namespace

std::vector<std::string> MemoryFiles::list(const std::string& dir, const std::string& extension) {
    std::vector<std::string> out;
    for (const auto& [path, text] : files) {
        if (path.rfind(dir + "/", 0) != 0) continue;
        std::string rest = path.substr(dir.size() + 1);
        if (rest.find('/') == std::string::npos && rest.size() > extension.size() &&
            rest.compare(rest.size() - extension.size(), extension.size(), extension) == 0)
            out.push_back(rest);
    }
    return out;
}

std::optional<PixelImage> MemoryFiles::decodePicture(const std::string& path) {
    if (!files.count(path)) return std::nullopt;
    return PixelImage{2, 2, std::vector<unsigned char>(16, 255)};
}

std::optional<std::string> MemoryFiles::readText(const std::string& path) {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

World::World() {
    files.files = {{"F/Resources/Pictures/Bead.png", ""},
                   {"F/Resources/Pictures/Boslacivert1.png", ""},
                   {"F/Resources/Sounds/Click.wav", ""},
                   {"F/Screens/Fuzz.json", kScreen},
                   {"F/Screens/Layouts/Piece.json", R"({"templates": {"Dot": {"interface": true, "size": [10, 10]}}})"}};
    wiring = std::make_unique<Wiring>(WiringParts{files, {"F"}, registerApp, Store::inMemory(), nullptr, 60,
                                                  ProgressTable::inMemory()});
}

}  // namespace esma::fuzz
