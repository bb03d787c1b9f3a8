// Answers as the engine traces them: `progress` when kept, `progress-failed` when held in
// memory, and nothing for a text that is not a Name.

#include "engine/TracedProgress.h"

#include <gtest/gtest.h>

#include <sstream>

#include "store/ProgressTable.h"

namespace esma {
namespace {

TEST(TracedProgress, EachAnswerIsTracedAsWhatBecameOfIt) {
    Trace trace;
    trace.keepEvents(true);
    std::ostringstream messages;
    auto kept = ProgressTable::inMemory();
    auto unkept = ProgressTable::open("", messages);
    TracedProgress traced(*kept, trace);
    int told = 0;
    traced.onWrite = [&](bool) { ++told; };

    EXPECT_TRUE(traced.record("12-El-Halik", progress::Grade::Hard, 1709280000));
    traced.rebind(*unkept);
    EXPECT_FALSE(traced.record("12-El-Halik", progress::Grade::Easy, 1709280000));
    EXPECT_FALSE(traced.record("Zeus", progress::Grade::Good, 1709280000));

    EXPECT_EQ(trace.count("progress", "12-El-Halik"), 1);
    EXPECT_EQ(trace.count("progress-failed", "12-El-Halik"), 1);
    EXPECT_EQ(trace.count("progress") + trace.count("progress-failed"), 2) << "no answer for a text that is not a Name";
    EXPECT_EQ(told, 2);
    EXPECT_EQ(traced.read().names.at("12-El-Halik").recent.back(), progress::Grade::Easy);
}

}  // namespace
}  // namespace esma
