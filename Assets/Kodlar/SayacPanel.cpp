#include "Assets/Kodlar/SayacPanel.h"

#include "host/ComponentEntry.h"


namespace esma {

// What a design may set and bind on it.
namespace {
ComponentEntry<SayacPanel> kEntry("SayacPanel");
}  // namespace

}  // namespace esma
