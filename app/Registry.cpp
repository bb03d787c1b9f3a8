#include "app/Registry.h"

namespace esma {

// Each component adds itself to the catalogue where it is written (a ComponentEntry in its
// source file); the app is all of them.
void registerApp(Registry& registry) { registry.addCatalogue(); }

}  // namespace esma
