#include "Assets/Kodlar/butonrotationlock.h"

namespace esma {

void butonrotationlock::Update() { host().setRotation(&object(), {lockPos, lockPos, lockPos}); }

}  // namespace esma
