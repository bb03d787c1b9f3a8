#pragma once
// The keys the app answers to. The window maps the platform's keys to these, the runner maps
// a script's key names; every other key is Other.

#include <string>

namespace esma {

enum class Key { Other, Back, Space, Enter, Left, Right, Up, Down, Backspace, Tab };

// A key by the name a script gives it: SDL's key names ("Escape", "space", "Return",
// "Keypad Enter", "Left", …; Android's "AC Back" is Back too).
Key keyNamed(const std::string& name);

}  // namespace esma
