#include "Assets/Kodlar/butonrotationlock.h"

#include "host/ComponentEntry.h"

namespace esma {

void butonrotationlock::Update() { host().setRotation(&object(), {lockPos, lockPos, lockPos}); }

// What a design may set and bind on it.
namespace {
ComponentEntry<butonrotationlock> kEntry("butonrotationlock", [](TypeBuilder<butonrotationlock>& t) {
    t.field("lockPos", &butonrotationlock::lockPos);
});
}  // namespace

}  // namespace esma
