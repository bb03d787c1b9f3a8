#pragma once
// The runner's commands that speak of the learner's progress, the local calendar and the
// practice's rounds, which the engine's runner does not know: `now`, `progress NAME GRADE`,
// `expect progress NAME STATE`, `expect due NAME DAYS` and `seed N`.

#include "engine/Runner.h"

namespace esma {

// Adds them to a runner over `engine`.
void addProgressCommands(Runner& runner, Engine& engine);

}  // namespace esma
