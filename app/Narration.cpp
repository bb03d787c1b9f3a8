#include "app/Narration.h"

#include <cctype>
#include <string_view>

#include "Assets/Kodlar/IsimYazisi.h"
#include "Assets/Kodlar/Settings.h"
#include "names/Catalogue.h"
#include "names/Strings.h"

namespace esma {

namespace {

// Pictures that say the same wherever they are drawn, by their texts' keys.
struct Said {
    std::string_view picture, key;
};
constexpr Said kPictures[] = {
    {"geri", "Okuyucu.Geri"},
    {"geri_sag", "Okuyucu.Geri"},
    {"hoparlor_acik", "Okuyucu.SesAcik"},
    {"hoparlor_kapali", "Okuyucu.SesKapali"},
    {"slayt_baslat", "Okuyucu.SlaytBaslat"},
    {"slayt_durdur", "Okuyucu.SlaytDurdur"},
    {"tamam_isareti", "Okuyucu.Tamam"},
};

// Buttons whose picture is a plain shape, by what they do.
constexpr Said kOperations[] = {
    {"TesbikTiklama.Tiklandimi", "Okuyucu.Tane"},
    {"OgrenmeAyarlari.HatirlamaAzalt", "Okuyucu.Azalt"},
    {"OgrenmeAyarlari.HatirlamaArtir", "Okuyucu.Artir"},
    {"OgrenmeAyarlari.YeniAzalt", "Okuyucu.Azalt"},
    {"OgrenmeAyarlari.YeniArtir", "Okuyucu.Artir"},
    {"OgrenmeAyarlari.GunBasiGeri", "Okuyucu.Erken"},
    {"OgrenmeAyarlari.GunBasiIleri", "Okuyucu.Gec"},
};

constexpr std::string_view kDigit = "rakam";  // rakam0 … rakam9; rakambos is the empty box
constexpr std::string_view kSlot = "TesbikTiklama.esmayiaktifet";
constexpr std::string_view kBoardCell = "resimatama.btnTest";
constexpr std::string_view kFormula = "formula.";

bool does(const Registry::Shown& s, std::string_view operation) {
    for (const std::string& op : s.operations)
        if (op == operation) return true;
    return false;
}

bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (!std::isdigit(c)) return false;
    return true;
}

// A Name's picture, by its board or wheel name: the Name as its reader writes it.
std::string nameOf(const std::string& picture, names::Tongue t) {
    const names::Entry* e = names::entryFor(picture);
    return e ? IsimYazisi::metin(*e, "isim", t) : std::string();
}

}  // namespace

std::string narrate(const Registry::Shown& s, names::Tongue t) {
    // The prayer tasbih's bead shows the formula it counts.
    if (const std::string* formula = names::text(std::string(kFormula) + s.picture, t)) return *formula;
    for (const Said& said : kOperations)
        if (does(s, said.picture)) return names::says(said.key, t);
    // A board's cell is its Name's number: said with the Name.
    if (does(s, kBoardCell) && isNumber(s.name) && s.name.size() <= 2) {
        const int n = std::stoi(s.name);
        const auto& all = names::catalogue();
        if (n >= 1 && n <= int(all.size()))
            return s.name + (t == names::kArabic ? "، " : ", ") + IsimYazisi::metin(all[size_t(n - 1)], "isim", t);
    }
    for (const Said& said : kPictures)
        if (s.picture == said.picture) return names::says(said.key, t);
    if (s.picture.size() == kDigit.size() + 1 && s.picture.compare(0, kDigit.size(), kDigit) == 0 &&
        std::isdigit(static_cast<unsigned char>(s.picture.back())))
        return s.picture.substr(kDigit.size());
    if (std::string name = nameOf(s.picture, t); !name.empty()) return name;
    if (does(s, kSlot)) return names::says("Okuyucu.BosYuva", t);
    return {};
}

Registry::Narration appNarration() {
    return {[](const Registry::Shown& s, SettingsStore& store) {
                return narrate(s, names::tongueOf(settings::get(store, settings::kLang)));
            },
            [](SettingsStore& store) {
                const names::Language* l = names::languageOf(settings::get(store, settings::kLang));
                return l && l->rightToLeft;
            },
            [](const Registry::Shown& s) {
                // A button that chooses a language is written in it.
                for (const names::Language& l : names::kLanguages)
                    if (does(s, std::string("MenuGecisleri.") + l.toIntroduction)) return std::string(l.id);
                return std::string();
            }};
}

}  // namespace esma
