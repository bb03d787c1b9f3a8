#include "Assets/Kodlar/exitapp.h"

#include "host/ComponentEntry.h"

namespace esma {

void exitapp::Update() {
    if (host().backPressed()) host().quit();
}

// What a design may set and bind on it.
namespace {
ComponentEntry<exitapp> kEntry("exitapp");
}  // namespace

}  // namespace esma
