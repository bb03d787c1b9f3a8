// The progress in the store's file: answers read back and durable, tables that are not ours
// set aside, faults that pass, and the settings left as they were beside it.

#include "store/ProgressTable.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "names/Names.h"
#include "store/Store.h"
#include "store/StoreFile.h"
#include "tests/support/FaultVfs.h"
#include "tests/support/OtherProcess.h"

namespace esma {
namespace {

namespace fs = std::filesystem;
using progress::Grade;

constexpr std::int64_t kNow = 1709280000;  // 2024-03-01T08:00Z

class ProgressTableTest : public ::testing::Test {
public:
    void SetUp() override {
        char tmpl[] = "/tmp/esma-progress-XXXXXX";
        dir_ = mkdtemp(tmpl);
        data_ = dir_ + "/data";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A launch: the settings, then the progress in their file.
    struct Launch {
        std::unique_ptr<Store> settings;
        std::unique_ptr<ProgressTable> progress;
    };
    Launch launch() {
        StoreFile file = openStoreFile(Store::open(data_, messages_), messages_);
        return {std::move(file.settings), std::move(file.progress)};
    }

    // Runs SQL on the file through a connection of the test's own, as another program would.
    sqlite3* other(const std::string& sql) {
        fs::create_directories(data_);
        sqlite3* db = nullptr;
        sqlite3_open((data_ + "/settings.db").c_str(), &db);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        return db;
    }
    // Scribbles over the cell pointers of the table's first page, as a bad sector would.
    void damageFirstPageOf(const std::string& table) {
        sqlite3* db = other("");
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        const int page = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
        std::fstream f(data_ + "/settings.db", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(std::streamoff(page - 1) * 4096 + 8);
        f << std::string(200, '\xff');
    }
    std::vector<std::string> tables() {
        std::vector<std::string> out;
        sqlite3* db = other("");
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) out.push_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }
    int rows(const std::string& table) {
        sqlite3* db = other("");
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + table).c_str(), -1, &st, nullptr);
        int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        sqlite3_close(db);
        return n;
    }

    std::string dir_, data_;
    std::ostringstream messages_;
    test::Faults& faults_ = test::faultVfs();
};

TEST_F(ProgressTableTest, AnswersAreReadBackAtOnceAndOnTheNextLaunch) {
    progress::Progress written;
    {
        auto l = launch();
        EXPECT_TRUE(l.progress->persistent());
        EXPECT_TRUE(l.progress->record("12-El-Halik", Grade::Knew, kNow));
        EXPECT_TRUE(l.progress->record("12-El-Halik", Grade::Missed, kNow + 60));
        EXPECT_TRUE(l.progress->record("99-Es-Sabur", Grade::Easy, kNow + 90000));
        EXPECT_EQ(l.progress->read().names.at("12-El-Halik").missed, 1) << "read back at once";
        written = l.progress->read();
    }
    auto l = launch();
    EXPECT_EQ(l.progress->read(), written);
    EXPECT_EQ(l.progress->read().names.size(), 2u);
    EXPECT_EQ(l.progress->read().days.size(), 2u);
    EXPECT_EQ(messages_.str(), "");
}

// An undo takes back this run's changes, the last first, on disk too: a record as it was
// before, or none where there was none, and the day's count with it.
TEST_F(ProgressTableTest, AnUndoTakesBackTheLastChangesForGood) {
    progress::Progress before;
    {
        auto l = launch();
        ASSERT_TRUE(l.progress->record("12-El-Halik", Grade::Knew, kNow));
        before = l.progress->read();
        ASSERT_TRUE(l.progress->meet("1-Allah", kNow + 10));
        EXPECT_FALSE(l.progress->meet("1-Allah", kNow + 20)) << "met once";
        ASSERT_TRUE(l.progress->record("12-El-Halik", Grade::Missed, kNow + 60));
        std::string name;
        EXPECT_TRUE(l.progress->undo(name));
        EXPECT_EQ(name, "12-El-Halik");
        EXPECT_TRUE(l.progress->undo(name));
        EXPECT_EQ(name, "1-Allah");
        EXPECT_EQ(l.progress->read(), before) << "the meeting and the miss gone, the day's count too";
    }
    auto l = launch();
    EXPECT_EQ(l.progress->read(), before);
    EXPECT_EQ(rows("progress"), 1);
    std::string name;
    EXPECT_FALSE(l.progress->undo(name)) << "a new run has nothing of its own to take back";
    EXPECT_EQ(name, "");

    ASSERT_TRUE(l.progress->record("5-El-Kuddus", Grade::Good, kNow + 86400 * 3));
    ASSERT_TRUE(l.progress->undo(name));
    l = {};
    auto again = launch();
    EXPECT_EQ(again.progress->read(), before) << "a first answer taken back leaves no row, nor its day";
    EXPECT_EQ(rows("progress_days"), 1);
}

TEST_F(ProgressTableTest, ATextThatIsNotANameIsNoAnswer) {
    auto l = launch();
    for (const char* name : {"", "Zeus", "19-El-fettah", "12-El-Halik_s", "12-el-halik"})
        EXPECT_FALSE(l.progress->record(name, Grade::Good, kNow)) << name;
    EXPECT_EQ(l.progress->read(), progress::Progress{});
}

// The settings store refuses a file with tables that are not the app's: the progress's,
// its set-aside ones included, are the app's.
TEST_F(ProgressTableTest, TheSettingsBesideTheProgressAreKeptAsTheyWere) {
    {
        auto l = launch();
        l.settings->setInt("Lang", 3);
        l.progress->record("12-El-Halik", Grade::Good, kNow);
    }
    sqlite3_close(other("CREATE TABLE progress_unreadable_20240301_090000 (x); CREATE TABLE progress_days_unreadable_1 (y);"));
    auto l = launch();
    EXPECT_EQ(l.settings->condition(), Store::Condition::Kept) << messages_.str();
    EXPECT_EQ(l.settings->getInt("Lang"), 3);
    EXPECT_EQ(l.progress->read().names.count("12-El-Halik"), 1u);
    for (auto& e : fs::directory_iterator(data_))
        EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos) << e.path();
}

// A child answers, telling the parent after each answer; the parent kills it mid-stream.
TEST_F(ProgressTableTest, AKillRightAfterAnAnswerLosesNothing) {
    const int last = test::killWhileWriting(
        [&](const auto& tell) {
            std::ostringstream ignored;
            auto settings = Store::open(data_, ignored);
            auto progress = ProgressTable::open(settings->file(), ignored);
            for (int i = 1;; ++i) {
                progress->record("12-El-Halik", Grade::Knew, kNow + i);
                tell(i);
            }
        },
        40);
    ASSERT_EQ(last, 40);

    auto l = launch();
    const auto& p = l.progress->read();
    ASSERT_EQ(p.names.count("12-El-Halik"), 1u);
    const int known = p.names.at("12-El-Halik").known;
    EXPECT_GE(known, last);
    EXPECT_EQ(p.names.at("12-El-Halik").last, kNow + known) << "the record is the one of its last answer";
    EXPECT_EQ(p.days.begin()->second, known) << "the day's count went with it, in one transaction";
    EXPECT_EQ(messages_.str(), "");
}

// Each case leaves a progress table that is not what the app writes.
struct Unreadable {
    const char* what;
    const char* sql;
    const char* table;     // the one set aside
    bool namesSurvive;     // the other table's rows are read as usual
    bool carried = false;  // the rows of the set-aside table that the app could have written go on
};

// The Names' table as the versions that scheduled by SM-2 wrote it, with two rows.
constexpr const char* kSm2Table =
    "DROP TABLE progress;"
    "CREATE TABLE progress (name TEXT PRIMARY KEY NOT NULL, known INTEGER NOT NULL, missed INTEGER NOT NULL,"
    " recent TEXT NOT NULL, first_answer INTEGER NOT NULL, last_answer INTEGER NOT NULL, repetitions INTEGER NOT NULL,"
    " interval_days INTEGER NOT NULL, ease INTEGER NOT NULL, due INTEGER NOT NULL) WITHOUT ROWID;"
    "INSERT INTO progress VALUES ('12-El-Halik', 3, 1, 'gmg', 1708000000, 1709280000, 2, 6, 250, 1709758800),"
    " ('1-Allah', 1, 0, 'k', 1709280000, 1709280000, 1, 1, 250, 1709326800);";

class UnreadableProgressTest : public ProgressTableTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableProgressTest, IsSetAsideInTheFileAndTheProgressStartsEmpty) {
    {
        auto l = launch();
        l.settings->setInt("Lang", 2);
        l.progress->record("1-Allah", Grade::Good, kNow);
    }
    sqlite3_close(other(GetParam().sql));
    const std::string table = GetParam().table;
    const int before = rows(table);

    auto l = launch();
    EXPECT_EQ(l.settings->condition(), Store::Condition::Kept) << "the settings stay: " << messages_.str();
    EXPECT_EQ(l.settings->getInt("Lang"), 2);
    EXPECT_TRUE(l.progress->persistent());
    EXPECT_EQ(l.progress->read().names.count("1-Allah"), GetParam().namesSurvive || GetParam().carried ? 1u : 0u);
    if (table == "progress") EXPECT_EQ(l.progress->read().names.size(), GetParam().carried ? 1u : 0u);
    else EXPECT_TRUE(l.progress->read().days.empty());

    std::vector<std::string> aside;
    for (const std::string& t : tables())
        if (t.rfind(table + "_unreadable_", 0) == 0) aside.push_back(t);
    ASSERT_EQ(aside.size(), 1u) << "kept, never deleted";
    EXPECT_EQ(rows(aside[0]), before) << "kept as it was";
    const std::string said = messages_.str();
    EXPECT_NE(said.find("could not be read"), std::string::npos) << said;
    EXPECT_NE(said.find(aside[0]), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "said once: " << said;

    EXPECT_TRUE(l.progress->record("12-El-Halik", Grade::Missed, kNow + 60));
    l = {};
    messages_.str("");
    auto again = launch();
    EXPECT_EQ(again.progress->read().names.at("12-El-Halik").missed, 1);
    EXPECT_EQ(messages_.str(), "") << "the new table is ours";
    EXPECT_EQ(again.settings->condition(), Store::Condition::Kept);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, UnreadableProgressTest,
    ::testing::Values(
        Unreadable{"otherColumns", "DROP TABLE progress; CREATE TABLE progress (name TEXT, score INTEGER);"
                                   " INSERT INTO progress VALUES ('12-El-Halik', 7);",
                   "progress", false},
        Unreadable{"aNegativeCount", "UPDATE progress SET known = -3;", "progress", false},
        Unreadable{"aTimePastTheYear9999", "UPDATE progress SET due = 9223372036854775807;", "progress", false},
        Unreadable{"notAName", "INSERT INTO progress SELECT 'Zeus', known, missed, recent, first_answer, last_answer,"
                               " met, phase, step, stability, difficulty, due FROM progress;",
                   "progress", false, true},
        Unreadable{"aNegativeStability", "UPDATE progress SET stability = -1;", "progress", false},
        Unreadable{"aDifficultyPastTen", "UPDATE progress SET difficulty = 11;", "progress", false},
        Unreadable{"halfAMemory", "UPDATE progress SET difficulty = NULL;", "progress", false},
        Unreadable{"aPhaseWeNeverWrite", "UPDATE progress SET phase = 'later';", "progress", false},
        Unreadable{"gradesWeNeverWrite", "UPDATE progress SET recent = 'gxz';", "progress", false},
        Unreadable{"aTextForACount", "UPDATE progress SET missed = 'many';", "progress", false},
        Unreadable{"daysOfOtherColumns", "DROP TABLE progress_days; CREATE TABLE progress_days (day TEXT, n, extra);"
                                         " INSERT INTO progress_days VALUES ('monday', 1, 2);",
                   "progress_days", true},
        Unreadable{"aDayWithNoAnswers", "UPDATE progress_days SET answers = 0;", "progress_days", true}),
    [](const auto& info) { return std::string(info.param.what); });

// A file of the versions that scheduled by SM-2: read converted by a copy that may not write,
// converted once by the first launch that may, the old table kept beside the new; nothing
// answered is lost.
TEST_F(ProgressTableTest, AnSm2TableIsConvertedOnceAndKeptBeside) {
    launch().settings->setInt("Lang", 2);
    sqlite3_close(other(kSm2Table));
    const auto readOnly = ProgressTable::open(data_ + "/settings.db", messages_, false);
    ASSERT_EQ(readOnly->read().names.size(), 2u);
    EXPECT_EQ(tables(), (std::vector<std::string>{"progress", "progress_days", "settings"})) << "nothing changed";

    auto l = launch();
    const progress::NameRecord halik = l.progress->read().names.at("12-El-Halik");
    EXPECT_EQ(halik, readOnly->read().names.at("12-El-Halik"));
    EXPECT_EQ(halik.known, 3);
    EXPECT_EQ(halik.recent, (std::vector<Grade>{Grade::Good, Grade::Missed, Grade::Good}));
    EXPECT_DOUBLE_EQ(halik.card.memory->stability, 6);
    std::vector<std::string> kept;
    for (const std::string& t : tables())
        if (t.rfind("progress_sm2_", 0) == 0) kept.push_back(t);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(rows(kept[0]), 2);
    EXPECT_NE(messages_.str().find("scheduled by SM-2; its 2 Names are now scheduled by FSRS"), std::string::npos)
        << messages_.str();
    EXPECT_EQ(l.settings->condition(), Store::Condition::Kept);
    EXPECT_TRUE(l.progress->record("1-Allah", Grade::Good, kNow + 86400));

    l = {};
    messages_.str("");
    auto again = launch();
    EXPECT_EQ(messages_.str(), "") << "converted once";
    EXPECT_EQ(again.progress->read().names.at("12-El-Halik"), halik);
    EXPECT_EQ(again.progress->read().names.at("1-Allah").known, 2);
    EXPECT_EQ(again.settings->condition(), Store::Condition::Kept);
}

// Damaged pages are no place to write: a table there is not renamed in place, the file is set
// aside whole, as a damaged settings file is, and the settings read from it go on in a fresh one.
TEST_F(ProgressTableTest, AFileDamagedWhereTheProgressLiesIsSetAsideWholeKeepingTheSettings) {
    {
        auto l = launch();
        l.settings->setInt("Lang", 2);
        l.settings->setText("Esma1", "12-El-Halik_s");
        for (int i = 0; i < 20; ++i) l.progress->record(names::board()[size_t(i)], Grade::Good, kNow + i);
    }
    damageFirstPageOf("progress");
    std::ifstream in(data_ + "/settings.db", std::ios::binary);
    const std::string damaged(std::istreambuf_iterator<char>(in), {});

    auto l = launch();
    EXPECT_EQ(l.settings->getInt("Lang"), 2);
    EXPECT_EQ(l.settings->getText("Esma1"), "12-El-Halik_s");
    EXPECT_TRUE(l.progress->persistent());
    EXPECT_TRUE(l.progress->read().names.empty());
    std::vector<fs::path> aside;
    for (auto& e : fs::directory_iterator(data_))
        if (e.path().filename().string().find("unreadable") != std::string::npos) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u) << "kept, never deleted";
    std::ifstream kept(aside[0], std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(kept), {}) == damaged) << "kept as it was";
    const std::string said = messages_.str();
    EXPECT_NE(said.find("is damaged"), std::string::npos) << said;
    EXPECT_NE(said.find("what could be read of the progress are kept in a fresh one"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "said once: " << said;

    EXPECT_TRUE(l.progress->record("12-El-Halik", Grade::Hard, kNow + 100));
    l = {};
    messages_.str("");
    auto again = launch();
    EXPECT_EQ(again.progress->read().names.size(), 1u);
    EXPECT_EQ(again.settings->getInt("Lang"), 2);
    EXPECT_EQ(messages_.str(), "");
}

// One damaged page of the days costs the days on it, not the Names beside them: every record
// that can be read goes on in the fresh file.
TEST_F(ProgressTableTest, ADamagedPageOfTheDaysKeepsEveryName) {
    {
        auto l = launch();
        l.settings->setInt("Lang", 2);
        for (const std::string& name : names::board()) l.progress->record(name, Grade::Good, kNow);
        l.progress->record("1-Allah", Grade::Easy, kNow + 86400);
    }
    damageFirstPageOf("progress_days");
    auto l = launch();
    EXPECT_EQ(l.settings->getInt("Lang"), 2);
    EXPECT_EQ(l.progress->read().names.size(), 99u) << messages_.str();
    EXPECT_EQ(l.progress->read().names.at("1-Allah").known, 2);
    EXPECT_TRUE(l.progress->persistent());
    l = {};
    messages_.str("");
    EXPECT_EQ(launch().progress->read().names.size(), 99u);
    EXPECT_EQ(messages_.str(), "") << "the fresh file is sound";
}

// Damage where neither the settings nor the progress lie (the file's list of free pages, which
// the next new page would come from): both are read whole and go on in a fresh file.
TEST_F(ProgressTableTest, AFileDamagedBesideSoundTablesKeepsBothInAFreshOne) {
    progress::Progress written;
    {
        auto l = launch();
        l.settings->setInt("Lang", 4);
        l.progress->record("12-El-Halik", Grade::Missed, kNow);
        l.progress->record("99-Es-Sabur", Grade::Easy, kNow + 86400);
        written = l.progress->read();
    }
    {
        // The first page of free pages is one past the end of the file, and there is one.
        std::fstream f(data_ + "/settings.db", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(32);
        f.write("\x00\x00\x12\x00\x00\x00\x00\x01", 8);
    }
    auto l = launch();
    EXPECT_EQ(l.settings->getInt("Lang"), 4);
    EXPECT_EQ(l.progress->read(), written);
    const std::string said = messages_.str();
    EXPECT_NE(said.find("the settings and the progress read from it are kept in a fresh one"), std::string::npos) << said;
    l = {};
    messages_.str("");
    auto again = launch();
    EXPECT_EQ(again.progress->read(), written);
    EXPECT_EQ(messages_.str(), "") << "the fresh file is sound";
}

// What may pass leaves the tables as they are; the answers given meanwhile are held and saved
// with the first answer that can be.
struct Passing {
    const char* what;
    std::function<void(ProgressTableTest&, sqlite3*& holder)> begin, end;
};

class PassingProgressFaultTest : public ProgressTableTest, public ::testing::WithParamInterface<Passing> {};

TEST_P(PassingProgressFaultTest, HoldsAnswersAndSavesThemWhenItCan) {
    {
        auto l = launch();
        for (int i = 0; i < 3; ++i) l.progress->record("12-El-Halik", Grade::Knew, kNow + i);
    }
    sqlite3* holder = nullptr;
    GetParam().begin(*this, holder);
    auto l = launch();
    EXPECT_FALSE(l.progress->record("12-El-Halik", Grade::Missed, kNow + 100)) << "an answer not on disk says so";
    EXPECT_FALSE(l.progress->record("5-El-Kuddus", Grade::Good, kNow + 200));
    EXPECT_EQ(l.progress->read().names.at("5-El-Kuddus").known, 1) << "and is read back";
    EXPECT_FALSE(l.progress->record("7-El-Mumin", Grade::Good, kNow + 250));
    std::string undone;
    EXPECT_FALSE(l.progress->undo(undone)) << "an undo not on disk says so too";
    EXPECT_EQ(undone, "7-El-Mumin");
    EXPECT_FALSE(l.progress->saved());
    EXPECT_NE(messages_.str(), "");

    GetParam().end(*this, holder);
    EXPECT_TRUE(l.progress->record("5-El-Kuddus", Grade::Good, kNow + 300));
    EXPECT_TRUE(l.progress->saved());
    l = {};
    auto again = launch();
    const auto& p = again.progress->read();
    EXPECT_EQ(p.names.at("12-El-Halik").known, 3) << "what was on disk is not lost";
    EXPECT_EQ(p.names.at("12-El-Halik").missed, 1) << "and the answer held in memory is saved over it";
    EXPECT_EQ(p.names.at("5-El-Kuddus").known, 2);
    EXPECT_EQ(p.names.count("7-El-Mumin"), 0u) << "taken back before it reached the disk";
    EXPECT_EQ(p.days.begin()->second, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PassingProgressFaultTest,
    ::testing::Values(
        Passing{"diskFull", [](ProgressTableTest&, sqlite3*&) { test::faultVfs().diskFull = true; },
                [](ProgressTableTest&, sqlite3*&) { test::faultVfs().diskFull = false; }},
        Passing{"readOnly", [](ProgressTableTest&, sqlite3*&) { test::faultVfs().readOnly = true; },
                [](ProgressTableTest&, sqlite3*&) { test::faultVfs().readOnly = false; }},
        // Shut out even from reading at the launch: the answers are played over the file's
        // records once it can be read.
        Passing{"exclusiveRollbackLock",
                [](ProgressTableTest& t, sqlite3*& h) {
                    h = t.other("PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; INSERT INTO settings VALUES ('Other', 1);");
                },
                [](ProgressTableTest&, sqlite3*& h) {
                    sqlite3_exec(h, "COMMIT;", nullptr, nullptr, nullptr);
                    sqlite3_close(h);
                }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ProgressTableTest, WithNoFileAnswersAreHeldForTheRunAndNoneIsKept) {
    auto p = ProgressTable::open("", messages_);
    EXPECT_FALSE(p->record("12-El-Halik", Grade::Good, kNow));
    EXPECT_EQ(p->read().names.at("12-El-Halik").known, 1);
    EXPECT_TRUE(ProgressTable::inMemory()->record("12-El-Halik", Grade::Good, kNow)) << "in memory by design, it is kept";
}

TEST_F(ProgressTableTest, AnImportIsPutInOneGo) {
    progress::Progress part;
    progress::answer(part, "7-El-Mumin", Grade::Easy, kNow);
    progress::answer(part, "8-El-Muheymin", Grade::Hard, kNow + 86400);
    {
        auto l = launch();
        l.progress->record("7-El-Mumin", Grade::Again, kNow - 10);
        EXPECT_TRUE(l.progress->put(part));
    }
    auto l = launch();
    EXPECT_EQ(l.progress->read(), part);
}

}  // namespace
}  // namespace esma
