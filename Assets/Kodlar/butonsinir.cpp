#include "Assets/Kodlar/butonsinir.h"

namespace esma {

void butonsinir::Start() { host().setAlphaHitThreshold(&object(), 0.1f); }

}  // namespace esma
