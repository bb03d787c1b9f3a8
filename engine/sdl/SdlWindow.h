#pragma once
// The app in a window: a letterboxed portrait view of the design, mouse, touch and keys
// turned into the engine's input, and real frame time.

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/sdl/SdlPlatform.h"

namespace esma {

// Runs until the app quits or the window is closed; returns the process status.
int runWindow(Engine& engine, SdlPlatform& platform, const std::vector<std::string>& fontDirs);

}  // namespace esma
