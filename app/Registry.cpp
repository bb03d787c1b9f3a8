#include "app/Registry.h"

#include "app/Language.h"
#include "names/Strings.h"

namespace esma {

// Each component adds itself to the catalogue where it is written (a ComponentEntry in its
// source file); the app is all of them. Its texts are names/Strings.tsv.
void registerApp(Registry& registry) {
    registry.addCatalogue();
    registry.texts([](const std::string& key, const std::string& language) -> const std::string* {
        for (const Language& l : kLanguages)
            if (language == l.id) return names::text(key, names::tongueOf(l.code));
        return nullptr;
    });
}

}  // namespace esma
