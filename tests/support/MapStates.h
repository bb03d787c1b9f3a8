#pragma once
// The map of the 99 open on a learner who has each of its four states: Name 1 known, 2 weak,
// 3 learning, and 4 (like the rest) new.

#include "engine/Harness.h"

namespace esma::test {

inline void openMapWithEveryState(Harness& h) {
    constexpr std::int64_t kDay = 86400, kNoon = 1709287200;  // 2024-03-01, midday UTC
    h.store().setInt("Lang", 2);
    ScreenHost& host = h.engine().host();
    h.engine().setNow(kNoon - 60 * kDay);
    host.record("1-Allah", progress::Grade::Easy);
    h.engine().setNow(kNoon - 50 * kDay);
    host.record("1-Allah", progress::Grade::Easy);
    host.record("2-Er-Rahman", progress::Grade::Missed);
    host.record("3-Er-Rahim", progress::Grade::Good);
    h.engine().setNow(kNoon);
    h.open("Ilerleme");
    h.frames(2);
}

}  // namespace esma::test
