// The settings store: reads, durable writes, files that are not ours, and privacy.

#include "engine/Store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace esma {
namespace {

namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/esma-store-XXXXXX";
        dir_ = mkdtemp(tmpl);
        data_ = dir_ + "/data";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<Store> open() { return Store::open(data_, messages_); }
    std::vector<fs::path> setAside() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(data_))
            if (e.path().filename().string().find("unreadable") != std::string::npos) out.push_back(e.path());
        return out;
    }

    std::string dir_, data_;
    std::ostringstream messages_;
};

TEST_F(StoreTest, KeysNeverWrittenReadAsZeroOrEmpty) {
    auto s = open();
    EXPECT_TRUE(s->persistent());
    for (const char* key : {"FirstLaunch", "Lang", "Hedefsayi2", "Carisayi3"}) EXPECT_EQ(s->getInt(key), 0) << key;
    for (const char* key : {"slot", "Aktifslot", "Esma1", "Altyazi2"}) EXPECT_EQ(s->getText(key), "") << key;
    EXPECT_EQ(messages_.str(), "");
}

TEST_F(StoreTest, WritesReadBackAtOnceAndOnTheNextLaunch) {
    {
        auto s = open();
        s->setInt("Lang", 2);
        EXPECT_EQ(s->getInt("Lang"), 2);
        s->setInt("Lang", 3);
        s->setText("Esma2", "12-El-Halik_s");
        s->setText("Altyazi2", "Yâ Hâlık");
        s->setInt("Hedefsayi2", -2147483647 - 1);
        EXPECT_EQ(s->getInt("lang"), 0) << "keys are compared exactly";
    }
    auto s = open();
    EXPECT_EQ(s->getInt("Lang"), 3);
    EXPECT_EQ(s->getText("Esma2"), "12-El-Halik_s");
    EXPECT_EQ(s->getText("Altyazi2"), "Yâ Hâlık");
    EXPECT_EQ(s->getInt("Hedefsayi2"), -2147483647 - 1);
    // A key keeps one type: read as the other, it is absent.
    EXPECT_EQ(s->getText("Lang"), "");
    EXPECT_EQ(s->getInt("Esma2"), 0);
}

TEST_F(StoreTest, FilesArePrivateToTheUser) {
    auto s = open();
    s->setInt("Lang", 1);
    EXPECT_EQ(fs::status(data_).permissions() & fs::perms::all, fs::perms::owner_all);
    for (const char* f : {"/settings.db", "/settings.db-wal"}) {
        ASSERT_TRUE(fs::exists(data_ + f)) << f;
        EXPECT_EQ(fs::status(data_ + f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write) << f;
    }
}

// Each case leaves a settings file that is not a store of ours.
struct Unreadable {
    const char* what;
    std::function<void(const std::string& path)> make;
};

class UnreadableStoreTest : public StoreTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableStoreTest, IsMovedAsideAndTheAppStartsAfresh) {
    fs::create_directories(data_);
    GetParam().make(data_ + "/settings.db");
    std::string before;
    {
        std::ifstream in(data_ + "/settings.db", std::ios::binary);
        before.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto s = open();
    EXPECT_TRUE(s->persistent());
    EXPECT_EQ(s->getInt("FirstLaunch"), 0);
    auto aside = setAside();
    ASSERT_EQ(aside.size(), 1u) << "kept, never deleted";
    std::ifstream in(aside[0], std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == before) << "kept as it was";
    std::string said = messages_.str();
    EXPECT_NE(said.find("could not be read"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "said once: " << said;

    s->setInt("Lang", 4);
    s.reset();
    EXPECT_EQ(open()->getInt("Lang"), 4);
    EXPECT_EQ(setAside().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableStoreTest,
    ::testing::Values(
        Unreadable{"text", [](const std::string& p) { std::ofstream(p) << "Lang=3\nFirstLaunch=1\n"; }},
        Unreadable{"truncated",
                   [](const std::string& p) {
                       sqlite3* db;
                       sqlite3_open(p.c_str(), &db);
                       sqlite3_exec(db, "CREATE TABLE settings (key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES ('Lang', 3);",
                                    nullptr, nullptr, nullptr);
                       sqlite3_close(db);
                       fs::resize_file(p, 700);
                   }},
        Unreadable{"foreign",
                   [](const std::string& p) {
                       sqlite3* db;
                       sqlite3_open(p.c_str(), &db);
                       sqlite3_exec(db, "CREATE TABLE photos (id INTEGER, blob BLOB);", nullptr, nullptr, nullptr);
                       sqlite3_close(db);
                   }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(StoreTest, AnUnwritableDirectoryGivesAStoreInMemory) {
    std::ofstream(dir_ + "/file") << "in the way";
    auto s = Store::open(dir_ + "/file/esma", messages_);
    EXPECT_FALSE(s->persistent());
    EXPECT_NE(messages_.str().find("in memory only"), std::string::npos) << messages_.str();
    s->setInt("Lang", 2);
    EXPECT_EQ(s->getInt("Lang"), 2);
}

// A child writes, telling the parent after each write; the parent kills it mid-stream.
TEST_F(StoreTest, AKillRightAfterAWriteLosesNothing) {
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFd[0]);
        std::ostringstream ignored;
        auto s = Store::open(data_, ignored);
        for (int i = 1;; ++i) {
            s->setInt("Carisayi1", i);
            s->setText("Esma1", "tap " + std::to_string(i));
            if (write(pipeFd[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    close(pipeFd[1]);
    int last = 0, got = 0;
    while (last < 40 && read(pipeFd[0], &got, sizeof got) == sizeof got) last = got;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(pipeFd[0]);

    auto s = open();
    int count = s->getInt("Carisayi1");
    EXPECT_GE(count, last);
    // Each write is its own: the kill may fall between the count and its caption.
    std::string caption = s->getText("Esma1");
    EXPECT_TRUE(caption == "tap " + std::to_string(count) || caption == "tap " + std::to_string(count - 1)) << caption;
    EXPECT_EQ(messages_.str(), "");
}

}  // namespace
}  // namespace esma
