#pragma once
// The app in a window: a letterboxed portrait view of the design, mouse, touch and keys
// turned into the engine's input, and real frame time.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/sdl/SdlPlatform.h"

namespace esma {

// In the browser the page runs the frames after runWindow returns this, and the app, its
// engine and platform must outlive the call.
inline constexpr int kStillRunning = -1;

// A key by its SDL name (any case: "Escape", "space", "F5", "Keypad Enter"), as the window
// would see it pressed; none for a name SDL does not know. The runner's `key` asks this.
std::optional<Key> keyFromName(const std::string& name);

// Runs until the app quits or the window is closed; returns the process status. With a script,
// the script drives the engine instead of the user, at `fps` frames a second of real time, and
// its status is the process's.
int runWindow(Engine& engine, SdlPlatform& platform, const std::vector<std::string>& fontDirs,
              const std::function<int()>& script = {}, double fps = 60);

}  // namespace esma
