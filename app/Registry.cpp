#include "app/Registry.h"

#include <nlohmann/json.hpp>

#include "app/Narration.h"
#include "names/Languages.h"
#include "names/Strings.h"

namespace esma {

namespace {

// The menus and the introduction in each language: one layout each, filled with the language's
// texts (LAYOUT.KEY in names/Strings.tsv) and with what follows from its row: which side its
// text and back button stand on, and which screens its buttons open.
void addLanguageScreens(Registry& registry) {
    for (const names::Language& l : names::kLanguages) {
        nlohmann::json side = {
            {"align", l.rightToLeft ? "right" : "left"},
            {"textX", l.rightToLeft ? -20 : 20},
            {"accentX", l.rightToLeft ? 410 : -410},
            {"backX", l.rightToLeft ? 980 : 100},
            {"back", l.rightToLeft ? "geri_sag" : "geri"},
        };
        nlohmann::json main = side;
        main["modulesOp"] = l.toMemorizing;
        main["testsOp"] = l.toTests;
        const std::pair<const char*, nlohmann::json> screens[] = {
            {l.mainMenu, {{"layout", "AnaMenu"}, {"strings", main}}},
            {l.memorizing, {{"layout", "EzberlemeModulleri"}, {"strings", side}}},
            {l.tests, {{"layout", "TestSecenekleri"}, {"strings", side}}},
            {l.introduction,
             {{"layout", "TanitimSahnesi"},
              {"strings", {{"align", "center"}, {"bodyFont", "sans"}, {"startOp", l.toMainMenu}}}}},
        };
        for (auto [name, design] : screens) {
            design["language"] = l.id;
            registry.screen(name, design.dump());
        }
    }
}

}  // namespace

// Each component adds itself to the catalogue where it is written (a ComponentEntry in its
// source file); the app is all of them. Its texts are names/Strings.tsv.
void registerApp(Registry& registry) {
    registry.addCatalogue();
    registry.texts([](const std::string& key, const std::string& language) -> const std::string* {
        for (int t = 0; t < names::kTongues; ++t)
            if (language == names::kLanguages[t].id) return names::text(key, names::Tongue(t));
        return nullptr;
    });
    addLanguageScreens(registry);
    registry.narration(appNarration());
}

}  // namespace esma
