// The settings store: reads, durable writes, files that are not ours, and privacy.

#include "store/Store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "store/StoreFile.h"
#include "tests/support/FaultVfs.h"
#include "tests/support/OtherProcess.h"
#include "tests/support/SyncKill.h"

namespace esma {
namespace {

namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
public:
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

    std::string contents(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Runs SQL on the settings file through a connection of the test's own, as another
    // program would.
    sqlite3* otherConnection(const char* sql) {
        fs::create_directories(data_);
        sqlite3* db = nullptr;
        sqlite3_open((data_ + "/settings.db").c_str(), &db);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        return db;
    }

    std::string dir_, data_;
    std::ostringstream messages_;
    esma::test::Faults& faults_ = esma::test::faultVfs();
};

constexpr const char* kOurTable = "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";

// Root writes wherever it likes: as root, a scenario about permissions runs in a child that is
// nobody, with the test's folder given to it. True when the scenario held.
bool asUser(const std::string& dir, const std::function<bool()>& scenario) {
    if (geteuid() != 0) return scenario();
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        const uid_t nobody = 65534;
        if (chown(dir.c_str(), nobody, nobody) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
        _exit(scenario() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}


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
    const int last = test::killWhileWriting(
        [&](const auto& tell) {
            std::ostringstream ignored;
            auto s = Store::open(data_, ignored);
            for (int i = 1;; ++i) {
                s->setInt("Carisayi1", i);
                s->setText("Esma1", "tap " + std::to_string(i));
                tell(i);
            }
        },
        40);
    ASSERT_EQ(last, 40);

    auto s = open();
    int count = s->getInt("Carisayi1");
    EXPECT_GE(count, last);
    // Each write is its own: the kill may fall between the count and its caption.
    std::string caption = s->getText("Esma1");
    EXPECT_TRUE(caption == "tap " + std::to_string(count) || caption == "tap " + std::to_string(count - 1)) << caption;
    EXPECT_EQ(messages_.str(), "");
}

// Values are read back as they were written: all 64 bits, every byte of a key or a text, and
// rows another program left without a key or a value are passed over.
TEST_F(StoreTest, ValuesReadBackExactlyAndEmptyRowsAreSkipped) {
    sqlite3_close(otherConnection("CREATE TABLE settings (key TEXT PRIMARY KEY, value);"
                        "INSERT INTO settings VALUES (NULL, 5), ('Bos', NULL), ('Lang', 2),"
                        " ('Big', 4294967298), (CAST('Lang' || char(0) || 'z' AS TEXT), 7),"
                        " ('Altyazi1', 'Y' || char(0) || 'a'), ('Min', -9223372036854775808);"));
    auto s = open();
    EXPECT_EQ(s->condition(), Store::Condition::Kept) << messages_.str();
    EXPECT_EQ(s->getInt("Lang"), 2) << "a key with a NUL is a key of its own";
    EXPECT_EQ(s->getInt(std::string("Lang\0z", 6)), 7);
    EXPECT_EQ(s->getInt("Big"), 4294967298);
    EXPECT_EQ(s->getInt("Min"), INT64_MIN);
    EXPECT_EQ(s->getText("Altyazi1"), std::string("Y\0a", 3));
    EXPECT_EQ(s->getText("Bos"), "");
    EXPECT_TRUE(s->setInt("Big", INT64_MAX));
    s.reset();
    EXPECT_EQ(open()->getInt("Big"), INT64_MAX);
}

// What may pass leaves the file where it is, with what could be read; the change made
// meanwhile is held and saved by the first write that can be.
struct Passing {
    const char* what;
    std::function<void(StoreTest&, sqlite3*& holder)> begin;
    std::function<void(StoreTest&, sqlite3*& holder)> end;
    bool readsAtOpen;  // the values on disk can be read while it lasts
};

class PassingFaultTest : public StoreTest, public ::testing::WithParamInterface<Passing> {};

TEST_P(PassingFaultTest, KeepsTheFileAndSavesWhenItCan) {
    {
        auto s = open();
        s->setInt("Lang", 3);
        s->setInt("Carisayi1", 40);
    }
    sqlite3* holder = nullptr;
    GetParam().begin(*this, holder);
    const std::string before = contents(data_ + "/settings.db");

    auto s = open();
    EXPECT_FALSE(s->setInt("Carisayi1", 41)) << "a write that is not on disk says so";
    EXPECT_EQ(s->getInt("Carisayi1"), 41) << "and is still read back";
    EXPECT_FALSE(s->saved());
    if (GetParam().readsAtOpen) {
        EXPECT_EQ(s->getInt("Lang"), 3);
    }
    EXPECT_EQ(contents(data_ + "/settings.db"), before) << "the file is left as it is";
    EXPECT_TRUE(setAside().empty());
    EXPECT_NE(messages_.str(), "");

    GetParam().end(*this, holder);
    EXPECT_TRUE(s->setInt("Carisayi2", 1));
    EXPECT_TRUE(s->saved());
    EXPECT_EQ(s->getInt("Lang"), 3) << "what is on disk is read once it can be";
    s.reset();
    auto again = open();
    EXPECT_EQ(again->condition(), Store::Condition::Kept);
    EXPECT_EQ(again->getInt("Carisayi1"), 41) << "the change held in memory was saved with the next";
    EXPECT_EQ(again->getInt("Carisayi2"), 1);
    EXPECT_EQ(again->getInt("Lang"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PassingFaultTest,
    ::testing::Values(
        Passing{"diskFull", [](StoreTest&, sqlite3*&) { esma::test::faultVfs().diskFull = true; },
                [](StoreTest&, sqlite3*&) { esma::test::faultVfs().diskFull = false; }, true},
        Passing{"readOnly", [](StoreTest&, sqlite3*&) { esma::test::faultVfs().readOnly = true; },
                [](StoreTest&, sqlite3*&) { esma::test::faultVfs().readOnly = false; }, true},
        // In WAL mode another writer still lets us read.
        Passing{"writerHoldsTheLock", [](StoreTest& t, sqlite3*& h) { h = t.otherConnection("BEGIN IMMEDIATE;"); },
                [](StoreTest&, sqlite3*& h) {
                    sqlite3_exec(h, "COMMIT;", nullptr, nullptr, nullptr);
                    sqlite3_close(h);
                }, true},
        // A rollback journal held exclusively by another program shuts out even readers.
        Passing{"exclusiveRollbackLock",
                [](StoreTest& t, sqlite3*& h) {
                    h = t.otherConnection("PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE;"
                                          " INSERT OR REPLACE INTO settings VALUES ('Other', 1);");
                },
                [](StoreTest&, sqlite3*& h) {
                    sqlite3_exec(h, "COMMIT;", nullptr, nullptr, nullptr);
                    sqlite3_close(h);
                }, false}),
    [](const auto& info) { return std::string(info.param.what); });

// A full disk at every launch must never cost the user the file: it stays, and nothing empty
// is set aside in its place.
TEST_F(StoreTest, AFullDiskAtLaunchAfterLaunchSetsNothingAside) {
    open()->setInt("Lang", 2);
    faults_.diskFull = true;
    for (int launch = 0; launch < 3; ++launch) {
        auto s = open();
        EXPECT_EQ(s->getInt("Lang"), 2);
        s->setInt("FirstLaunch", 1);
    }
    faults_.diskFull = false;
    EXPECT_TRUE(setAside().empty());
    EXPECT_EQ(open()->getInt("Lang"), 2);
}

// Two damaged files in the same second: each is kept under a name of its own.
TEST_F(StoreTest, SetAsideFilesNeverReplaceEachOther) {
    fs::create_directories(data_);
    for (const char* text : {"first damage", "second damage", "third damage"}) {
        std::ofstream(data_ + "/settings.db") << text;
        open();
    }
    auto aside = setAside();
    ASSERT_EQ(aside.size(), 3u);
    std::set<std::string> kept;
    for (const auto& p : aside) kept.insert(contents(p));
    EXPECT_EQ(kept, (std::set<std::string>{"first damage", "second damage", "third damage"}));
}

TEST_F(StoreTest, ASymlinkedFileIsRefusedNotFollowed) {
    fs::create_directories(data_);
    fs::create_symlink(dir_ + "/elsewhere.db", data_ + "/settings.db");
    auto s = open();
    EXPECT_EQ(s->condition(), Store::Condition::MemoryOnly);
    EXPECT_FALSE(s->setInt("Lang", 1));
    EXPECT_FALSE(fs::exists(dir_ + "/elsewhere.db")) << "nothing is made where the link points";
    EXPECT_NE(messages_.str().find("symbolic link"), std::string::npos) << messages_.str();
}

// A browser that allows no storage: said once, values held for the run, none reported kept.
TEST_F(StoreTest, AStoreThatCanKeepNothingSaysWhyAndHoldsValuesForTheRun) {
    auto s = Store::unkept("this browser", "it allows this page no storage", messages_);
    EXPECT_EQ(s->condition(), Store::Condition::MemoryOnly);
    EXPECT_FALSE(s->setInt("Lang", 2));
    EXPECT_EQ(s->getInt("Lang"), 2);
    EXPECT_NE(messages_.str().find("this browser (it allows this page no storage)"), std::string::npos) << messages_.str();
}

TEST_F(StoreTest, AFileOthersCouldReadIsMadePrivate) {
    sqlite3_close(otherConnection(kOurTable));
    fs::permissions(data_ + "/settings.db", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                 fs::perms::others_read);
    open()->setInt("Lang", 1);
    EXPECT_EQ(fs::status(data_ + "/settings.db").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// A trigger in somebody's copy of our table must not run when we write.
TEST_F(StoreTest, TriggersInTheFileDoNotRun) {
    sqlite3_close(otherConnection((std::string(kOurTable) +
                         "CREATE TRIGGER t AFTER INSERT ON settings BEGIN INSERT OR REPLACE INTO settings VALUES ('x', 1); END;"
                         "CREATE VIEW v AS SELECT * FROM settings;")
                            .c_str()));
    auto s = open();
    EXPECT_TRUE(s->setInt("Lang", 1)) << messages_.str();
    s.reset();
    EXPECT_EQ(open()->getInt("x"), 0);
}

// Root writes wherever it likes, so as root the case runs in a child that is nobody.
TEST_F(StoreTest, AReadOnlyFolderIsReadButNotWritten) {
    auto scenario = [this] {
        open()->setInt("Lang", 4);
        fs::permissions(data_, fs::perms::owner_read | fs::perms::owner_exec);
        auto s = open();
        bool held = s->getInt("Lang") == 4 && !s->setInt("Lang", 1) && s->getInt("Lang") == 1 &&
                    s->condition() == Store::Condition::NotNow;
        s.reset();
        fs::permissions(data_, fs::perms::owner_all);
        return held && open()->getInt("Lang") == 4;
    };
    EXPECT_TRUE(asUser(dir_, scenario)) << messages_.str();
}

// Two copies of the app on one folder: the first holds it, the second reads what is there and
// keeps nothing, so neither undoes the other's taps; the first's are all on disk.
TEST_F(StoreTest, ASecondCopyOnTheFolderReadsItAndKeepsNothing) {
    {
        auto s = open();
        s->setInt("Carisayi1", 321);
    }
    test::OtherProcess first(data_, [](StoreFile& f) {
        bool kept = true;
        for (int i = 0; i < 50; ++i) kept = f.settings->setInt("Carisayi1", f.settings->getInt("Carisayi1") + 1) && kept;
        for (int i = 0; i < 20; ++i) kept = f.progress->record("1-Allah", progress::Grade::Knew, 1709280000 + i) && kept;
        return kept;
    });
    ASSERT_TRUE(first.opened());
    {
        StoreFile second = openStoreFile(open(), messages_);
        EXPECT_EQ(second.settings->condition(), Store::Condition::Elsewhere);
        EXPECT_EQ(second.settings->getInt("Carisayi1"), 321) << "it shows what is stored";
        for (int i = 0; i < 50; ++i)
            EXPECT_FALSE(second.settings->setInt("Carisayi1", second.settings->getInt("Carisayi1") + 1));
        EXPECT_FALSE(second.progress->record("1-Allah", progress::Grade::Knew, 1709290000));
        EXPECT_NE(messages_.str().find("open in another window"), std::string::npos) << messages_.str();
    }
    EXPECT_TRUE(first.finish()) << "the first copy's writes are kept";
    StoreFile after = openStoreFile(open(), messages_);
    EXPECT_EQ(after.settings->getInt("Carisayi1"), 371);
    EXPECT_EQ(after.progress->read().names.at("1-Allah").known, 20);
    EXPECT_EQ(after.settings->condition(), Store::Condition::Kept) << "the folder is free once the first has ended";
}

// Journals the user once made read-only, and then the file writable again: the store mends the
// journals itself and writes again, in the same run, without a restart or a hand fix.
TEST_F(StoreTest, AStoreThatWasReadOnlyIsWrittenAgainOnceItIsWritable) {
    const std::string file = data_ + "/settings.db";
    EXPECT_TRUE(asUser(dir_, [&] {
        auto writer = open();
        writer->setInt("Lang", 4);
        // The files as `chmod a-w` leaves them, with the journals still there.
        for (const char* f : {"", "-wal", "-shm"}) chmod((file + f).c_str(), 0400);
        writer.reset();
        auto s = open();
        const bool refused = s->condition() == Store::Condition::NotNow && !s->setInt("Lang", 1);
        chmod(file.c_str(), 0600);  // the user gives the file back; its journals stay as they were
        const bool written = s->setInt("Lang", 2);
        s.reset();
        auto again = open();
        struct stat st;
        const bool mended = stat((file + "-shm").c_str(), &st) != 0 || (st.st_mode & 0777) == 0600;
        return refused && written && mended && again->condition() == Store::Condition::Kept && again->getInt("Lang") == 2;
    })) << messages_.str();
}

// A copy of the app that died left its last writes in the log, and the folder is read-only now:
// what the log holds is read all the same.
TEST_F(StoreTest, AReadOnlyFolderWithALeftOverLogShowsTheLastValues) {
    EXPECT_TRUE(asUser(dir_, [&] {
        pid_t crashed = fork();
        if (crashed == 0) {
            std::ostringstream ignored;
            auto s = Store::open(data_, ignored);
            s->setInt("Lang", 3);
            s->setText("Esma1", "12-El-Halik_s");
            _exit(0);  // as a crash: the log is never folded into the file
        }
        waitpid(crashed, nullptr, 0);
        unlink((data_ + "/settings.db-shm").c_str());
        chmod(data_.c_str(), 0500);
        auto s = open();
        const bool read = s->getInt("Lang") == 3 && s->getText("Esma1") == "12-El-Halik_s" &&
                          s->condition() == Store::Condition::NotNow;
        s.reset();
        chmod(data_.c_str(), 0700);
        return read && fs::exists(data_ + "/settings.db-wal");
    })) << messages_.str();
}

// Shared memory that cannot grow, as on a full disk: the file is still read whole, its log
// included, and written once the disk has room again.
TEST_F(StoreTest, AFullDiskThatKeepsTheSharedMemoryFromGrowingStillReadsTheWholeFile) {
    StoreFile writer = openStoreFile(open(), messages_);  // open meanwhile, so its last writes stay in the log
    writer.settings->setInt("Lang", 3);
    writer.settings->setText("Esma1", "12-El-Halik_s");
    writer.progress->record("12-El-Halik", progress::Grade::Knew, 1709280000);
    ASSERT_TRUE(fs::exists(data_ + "/settings.db-wal"));
    faults_.shmFullIn = data_;
    StoreFile s = openStoreFile(open(), messages_);
    EXPECT_EQ(s.settings->getInt("Lang"), 3) << messages_.str();
    EXPECT_EQ(s.settings->getText("Esma1"), "12-El-Halik_s");
    EXPECT_EQ(s.progress->read().names.count("12-El-Halik"), 1u) << "the progress is read whole too";
    EXPECT_EQ(s.settings->condition(), Store::Condition::NotNow);
    EXPECT_FALSE(s.settings->setInt("Lang", 2));
    faults_.shmFullIn.clear();
    EXPECT_TRUE(s.settings->setInt("Carisayi1", 1)) << "written again once it can be";
    EXPECT_TRUE(s.progress->record("1-Allah", progress::Grade::Good, 1709280100));
    s = {};
    writer = {};
    StoreFile again = openStoreFile(open(), messages_);
    EXPECT_EQ(again.settings->getInt("Lang"), 2);
    EXPECT_EQ(again.settings->getInt("Carisayi1"), 1);
    EXPECT_EQ(again.progress->read().names.size(), 2u);
    EXPECT_TRUE(setAside().empty());
}

// A file of ours that can never be written as it is: set aside, with what it held carried
// into a fresh file that is written from then on. An integer that another program stored as
// text reads as that integer, so a slot's target is never read as 0.
struct Unwritable {
    const char* what;
    std::function<void(StoreTest&)> make;
    std::vector<std::pair<std::string, std::int64_t>> ints;  // carried over
    std::vector<std::pair<std::string, std::string>> texts;
};

class UnwritableStoreTest : public StoreTest, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableStoreTest, IsSetAsideWithWhatItHeld) {
    GetParam().make(*this);
    auto s = open();
    EXPECT_TRUE(s->persistent()) << messages_.str();
    for (const auto& [key, value] : GetParam().ints) EXPECT_EQ(s->getInt(key), value) << key;
    for (const auto& [key, value] : GetParam().texts) EXPECT_EQ(s->getText(key), value) << key;
    EXPECT_EQ(setAside().size(), 1u) << "kept, never deleted";
    EXPECT_TRUE(s->setInt("Carisayi1", 322));
    EXPECT_TRUE(s->setText("Altyazi1", "Yâ Hâlık"));
    s.reset();
    auto again = open();
    EXPECT_EQ(again->condition(), Store::Condition::Kept) << messages_.str();
    EXPECT_EQ(again->getInt("Carisayi1"), 322);
    EXPECT_EQ(again->getText("Altyazi1"), "Yâ Hâlık");
    for (const auto& [key, value] : GetParam().texts) EXPECT_EQ(again->getText(key), value) << key;
}

void withSql(StoreTest& t, const char* sql) { sqlite3_close(t.otherConnection(sql)); }

INSTANTIATE_TEST_SUITE_P(
    Files, UnwritableStoreTest,
    ::testing::Values(
        Unwritable{"anIntegerKey",
                   [](StoreTest& t) { withSql(t, "CREATE TABLE settings (key INTEGER PRIMARY KEY, value); INSERT INTO settings VALUES (1, 5);"); },
                   {}, {}},
        Unwritable{"aColumnThatMustBeFilled",
                   [](StoreTest& t) {
                       withSql(t, "CREATE TABLE settings (key TEXT PRIMARY KEY, value, extra NOT NULL);"
                                  "INSERT INTO settings VALUES ('Carisayi1', 321, 0), ('Esma1', '12-El-Halik_s', 0);");
                   },
                   {{"Carisayi1", 321}}, {{"Esma1", "12-El-Halik_s"}}},
        Unwritable{"aCheckOfItsOwn",
                   [](StoreTest& t) {
                       withSql(t, "CREATE TABLE settings (key TEXT PRIMARY KEY, value CHECK (typeof(value) = 'text'));"
                                  "INSERT INTO settings VALUES ('Esma1', '12-El-Halik_s');");
                   },
                   {}, {{"Esma1", "12-El-Halik_s"}}},
        Unwritable{"aTextColumnForValues",
                   [](StoreTest& t) {
                       withSql(t, "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT);"
                                  "INSERT INTO settings VALUES ('Carisayi1', 321), ('Hedefsayi1', 33), ('Esma1', '12-El-Halik_s');");
                   },
                   {{"Carisayi1", 321}, {"Hedefsayi1", 33}}, {{"Esma1", "12-El-Halik_s"}}},
        Unwritable{"aHeaderForANewerSqlite",
                   [](StoreTest& t) {
                       withSql(t, (std::string(kOurTable) + "INSERT INTO settings VALUES ('Carisayi1', 321);").c_str());
                       std::fstream f(t.data_ + "/settings.db", std::ios::in | std::ios::out | std::ios::binary);
                       f.seekp(18);
                       f.put(char(3));  // the version a writer must know
                   },
                   {{"Carisayi1", 321}}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

// Writes made together are on disk together or not at all: a kill at any moment leaves the
// slot wholly one record or wholly the other, never half of each.
TEST_F(StoreTest, WritesMadeTogetherSurviveAKillWholeOrNotAtAll) {
    for (int kill = 0; kill < 8; ++kill) {
        const int told = test::killWhileWriting(
            [&](const auto& tell) {
                std::ostringstream ignored;
                auto s = Store::open(data_, ignored);
                for (int i = 1;; ++i) {
                    WritesTogether together(*s);
                    s->setText("Esma1", "record " + std::to_string(i));
                    s->setText("Altyazi1", "caption " + std::to_string(i));
                    s->setInt("Hedefsayi1", i);
                    s->setInt("Carisayi1", i);
                    together.commit();
                    tell(i);
                }
            },
            30, useconds_t(kill * 700));
        ASSERT_EQ(told, 30);
        auto s = open();
        const std::int64_t n = s->getInt("Carisayi1");
        EXPECT_GE(n, 30);
        EXPECT_EQ(s->getInt("Hedefsayi1"), n);
        EXPECT_EQ(s->getText("Esma1"), "record " + std::to_string(n));
        EXPECT_EQ(s->getText("Altyazi1"), "caption " + std::to_string(n));
    }
}

// A kill at each disk sync of a rescue: the next launch finds the old file still in place, or
// the fresh one with what was carried, and never neither. Carisayi1 was 321 all along.
TEST_F(StoreTest, AKillAtAnyDiskSyncOfARescueLosesNothing) {
    int kills = 0;
    for (int n = 1; n < 60; ++n) {
        fs::remove_all(data_);
        withSql(*this, "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT);"
                       "INSERT INTO settings VALUES ('Carisayi1', 321), ('Esma1', '12-El-Halik_s');");
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            test::killAtSync(n);
            std::ostringstream ignored;
            Store::open(data_, ignored);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const bool killed = WIFSIGNALED(status);
        std::ostringstream said;
        auto s = Store::open(data_, said);
        EXPECT_EQ(s->getInt("Carisayi1"), 321) << "killed at sync " << n << ": " << said.str();
        EXPECT_EQ(s->getText("Esma1"), "12-El-Halik_s") << "killed at sync " << n;
        EXPECT_TRUE(s->persistent()) << "killed at sync " << n << ": " << said.str();
        if (!killed) break;
        ++kills;
    }
    EXPECT_GE(kills, 3) << "the rescue syncs at each of its steps";
}

}  // namespace
}  // namespace esma
