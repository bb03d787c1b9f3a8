#pragma once
// The runner's commands that speak of the learner's progress and the local calendar, which the
// engine's runner does not know: `now`, `progress NAME GRADE` and `expect progress NAME STATE`.

#include "engine/Runner.h"

namespace esma {

// Adds them to a runner over `engine`.
void addProgressCommands(Runner& runner, Engine& engine);

}  // namespace esma
