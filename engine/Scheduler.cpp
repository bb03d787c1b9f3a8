#include "engine/Scheduler.h"

#include <algorithm>
#include <limits>

namespace esma {

// App time is frames ÷ fps; a wait of 2 s at 60 fps must wake at frame 120, not 121.
constexpr double kTimeSlack = 1e-7;

double Scheduler::nextWake() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Routine& r : routines_)
        if (!r.done()) soonest = std::min(soonest, r.wake().atTime);
    return soonest;
}

void Scheduler::adopt(Routine routine) {
    if (!routine.done()) routines_.push_back(std::move(routine));
}

void Scheduler::resumeDue(double now, long long frame) {
    // A routine resumed here may start others; those wait for a later frame.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        Routine& r = routines_[i];
        if (r.done()) continue;
        const WakeCondition& w = r.wake();
        if (frame >= w.atFrame && now + kTimeSlack >= w.atTime) r.resume();
    }
    std::erase_if(routines_, [](const Routine& r) { return r.done(); });
}

}  // namespace esma
