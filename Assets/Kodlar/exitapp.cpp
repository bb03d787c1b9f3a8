#include "Assets/Kodlar/exitapp.h"

namespace esma {

void exitapp::Update() {
    if (host().backPressed()) host().quit();
}

}  // namespace esma
