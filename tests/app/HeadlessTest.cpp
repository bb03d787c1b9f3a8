// The app run headless refuses what it cannot run: a script that is no file, a trace that
// cannot be written. Each would otherwise pass for a run that did what was asked.

#include "app/App.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <thread>

namespace esma {
namespace {

namespace fs = std::filesystem;

class Headless : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/esma-headless-XXXXXX";
        dir_ = mkdtemp(tmpl);
        std::ofstream(dir_ + "/ok.txt") << "frames 2\nexpect screen Baslangic\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    int run(const std::string& script, const std::string& trace = "", std::optional<std::uint64_t> seed = std::nullopt) {
        Options o;
        o.headless = true;
        o.seed = seed;
        o.dataDir = dir_ + "/data";
        o.script = script;
        o.trace = trace;
        testing::internal::CaptureStderr();
        int status = App(o).run();
        err_ = testing::internal::GetCapturedStderr();
        return status;
    }

    std::string dir_, err_;
};

struct Refused {
    const char* what;
    std::string script, trace;
    const char* message;
};

TEST_F(Headless, WhatCannotBeRunIsRefusedWithStatusTwo) {
    const Refused cases[] = {
        {"a folder", dir_, "", ": it is a folder"},
        {"a device without end", "/dev/zero", "", "esma: cannot read the script /dev/zero: it is not a regular file"},
        {"a file that cannot be read", "/proc/self/mem", "", "script:1: cannot read this line of the script"},
        {"no file", dir_ + "/none.txt", "", "No such file or directory"},
        {"a full trace", dir_ + "/ok.txt", "/dev/full", "esma: cannot write the trace to /dev/full: No space left on device"},
        {"a folder for the trace", dir_ + "/ok.txt", dir_, "Is a directory"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.script, c.trace), 2) << c.what;
        EXPECT_NE(err_.find(c.message), std::string::npos) << c.what << " said: " << err_;
    }
}

TEST_F(Headless, AFileOrAPipeIsRun) {
    EXPECT_EQ(run(dir_ + "/ok.txt", dir_ + "/trace"), 0) << err_;
    EXPECT_GT(fs::file_size(dir_ + "/trace"), 0u);

    const std::string pipe = dir_ + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::thread writer([&] { std::ofstream(pipe) << "frames 1\nexpect screen Nowhere\n"; });
    EXPECT_EQ(run(pipe), 1) << "the script came through the pipe, and its expectation failed";
    ::close(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK));  // a writer still waiting for a reader gets one
    writer.join();
    EXPECT_NE(err_.find("script:2: expected screen Nowhere"), std::string::npos) << err_;
}

// --seed gives the practice's first round, at the launch and again after a restart, as the
// script's `seed` does; without it the rounds are drawn afresh.
TEST_F(Headless, TheSeedOfTheCommandLinePlaysAKnownRoundAtEveryLaunch) {
    const std::string round = "tap Aralik2\nexpect field %Alistirma Alistirma cevap \"15-El-Gaffar\"\n"
                              "expect field %Alistirma Alistirma dogru 3\n";
    std::ofstream(dir_ + "/seeded.txt") << "store int Lang 2\nrestart Alistirma\n" << round << "restart Alistirma\n" << round;
    EXPECT_EQ(run(dir_ + "/seeded.txt", "", 7), 0) << err_;
    std::ofstream(dir_ + "/scripted.txt") << "store int Lang 2\nrestart Alistirma\nseed 7\n" << round;
    EXPECT_EQ(run(dir_ + "/scripted.txt"), 0) << err_;
    std::ofstream(dir_ + "/other.txt") << "store int Lang 2\nrestart Alistirma\n" << round;
    EXPECT_EQ(run(dir_ + "/other.txt", "", 8), 1) << "another seed, another round";
}

// The app's runner knows every key SDL names, and no more.
TEST_F(Headless, AKeyThatIsNoKeyIsAnError) {
    std::ofstream(dir_ + "/keys.txt") << "key F5\nkey space\nkey Nonexistent\n";
    EXPECT_EQ(run(dir_ + "/keys.txt"), 2);
    EXPECT_NE(err_.find("script:3: no key named 'Nonexistent'"), std::string::npos) << err_;
}

}  // namespace
}  // namespace esma
