#include "Assets/Kodlar/butonsinir.h"

#include "host/ComponentEntry.h"

namespace esma {

void butonsinir::Start() { host().setAlphaHitThreshold(&object(), 0.1f); }

// What a design may set and bind on it.
namespace {
ComponentEntry<butonsinir> kEntry("butonsinir");
}  // namespace

}  // namespace esma
