#pragma once
// Owns a screen's routines and resumes those whose wait has elapsed. Destroying the
// scheduler destroys every routine still waiting: they are never resumed after their screen.

#include <vector>

#include "host/Routine.h"

namespace esma {

class Scheduler {
public:
    // Keeps a routine that is still waiting after its first step.
    void adopt(Routine routine);

    // Resumes, in the order they were started, the routines due at this time and frame.
    void resumeDue(double now, long long frame);

    size_t waiting() const { return routines_.size(); }
    // The earliest app time at which a waiting routine may run (a routine waiting for a frame
    // may run now); infinity when none waits.
    double nextWake() const;
    void clear() { routines_.clear(); }

private:
    std::vector<Routine> routines_;
};

}  // namespace esma
