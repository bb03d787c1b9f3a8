// The command line's clock and backup options: what they take and what they refuse.

#include <gtest/gtest.h>

#include <vector>

#include "app/App.h"
#include "progress/Calendar.h"

namespace esma {
namespace {

// The arguments are taken by value so that the program's name can be put in front, the slot
// argv[0] fills on a real command line. The count passed on includes it: {"--headless"} goes in as
// 2.
bool parse(std::vector<const char*> args, Options& o, std::string& error) {
    args.insert(args.begin(), "esma");
    return parseOptions(int(args.size()), const_cast<char**>(args.data()), o, error);
}

// Each command line gets an Options of its own, so that nothing set by an earlier one can satisfy
// a later check.
TEST(Options, TheClockAndTheBackupAreTaken) {
    Options o;
    std::string error;
    ASSERT_TRUE(parse({"--now", "2024-03-01T09:30", "--headless"}, o, error)) << error;
    EXPECT_EQ(o.now, progress::localTime("2024-03-01T09:30"));
    Options e;
    ASSERT_TRUE(parse({"--export", "b.json", "--data-dir", "d"}, e, error)) << error;
    EXPECT_EQ(e.exportFile, "b.json");
    EXPECT_EQ(e.dataDir, "d");
    Options i;
    ASSERT_TRUE(parse({"--import", "b.json"}, i, error)) << error;
    EXPECT_EQ(i.importFile, "b.json");
    Options s;
    ASSERT_TRUE(parse({"--seed", "4294967295"}, s, error)) << error;
    // 4294967295 is 2^32 - 1, the largest seed taken; the refusals below try the next number up.
    EXPECT_EQ(s.seed, 4294967295u);
    Options none;
    ASSERT_TRUE(parse({"--headless"}, none, error)) << error;
    EXPECT_FALSE(none.seed) << "without one, every round at random";
}

// Each message is compared whole, so rewording one in the parser means changing it here too.
TEST(Options, WhatTheyCannotTakeIsSaid) {
    const struct {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"--now", "tomorrow"}, "--now takes a local time (2024-03-01T09:30) or seconds since the epoch"},
        {{"--now"}, "--now needs a value"},
        {{"--export"}, "--export needs a value"},
        {{"--import"}, "--import needs a value"},
        {{"--export", "a", "--import", "b"}, "--export and --import go one at a time"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"}, "--seed takes a whole number from 0 to 4294967295"},
        {{"--seed", "x7"}, "--seed takes a whole number from 0 to 4294967295"},
    };
    for (const auto& c : cases) {
        Options o;
        std::string error;
        // The expected message labels the failure, since the loop alone would not tell which row
        // was wrongly accepted.
        EXPECT_FALSE(parse(c.args, o, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace esma
