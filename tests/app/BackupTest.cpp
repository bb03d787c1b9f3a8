// The backup: what it writes reads back the same, an import keeps the newer of each Name and
// each slot, and a file that is not a whole backup of ours changes nothing.

#include "app/Backup.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "Assets/Kodlar/Settings.h"
#include "app/App.h"
#include "app/BackupCommand.h"
#include "store/ProgressTable.h"
#include "store/Store.h"
#include "tests/support/FaultVfs.h"
#include "tests/support/LocalZone.h"
#include "tests/support/OtherProcess.h"

namespace esma {
namespace {

namespace fs = std::filesystem;
using progress::Grade;

constexpr std::int64_t kNow = 1709280000;

class BackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/esma-backup-XXXXXX";
        dir_ = mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A store in DATA with these slots and answers.
    void fill(const std::string& data, const std::vector<std::pair<int, backup::Slot>>& slots,
              const std::vector<std::tuple<std::string, Grade, std::int64_t>>& answers) {
        std::ostringstream ignored;
        auto settings = Store::open(dir_ + "/" + data, ignored);
        auto progress = ProgressTable::open(settings->file(), ignored);
        bool kept = true;
        for (const auto& [i, s] : slots) backup::writeSlot(*settings, i, s, kept);
        for (const auto& [name, grade, when] : answers) kept = progress->record(name, grade, when) && kept;
        ASSERT_TRUE(kept);
    }
    backup::Backup contents(const std::string& data) {
        std::ostringstream ignored;
        auto settings = Store::open(dir_ + "/" + data, ignored);
        auto progress = ProgressTable::open(settings->file(), ignored);
        return backup::fromStores(*settings, progress->read(), 0);
    }
    int exportFrom(const std::string& data, const std::string& file) {
        out_.str("");
        err_.str("");
        return exportBackup(dir_ + "/" + data, dir_ + "/" + file, kNow, out_, err_);
    }
    int importInto(const std::string& data, const std::string& file) {
        out_.str("");
        err_.str("");
        return importBackup(dir_ + "/" + data, dir_ + "/" + file, out_, err_);
    }
    void writeText(const std::string& file, const std::string& text) {
        std::ofstream(dir_ + "/" + file, std::ios::binary) << text;
    }
    std::string readText(const std::string& file) {
        std::ifstream in(dir_ + "/" + file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    test::LocalZone zone_{test::kIstanbul};
    std::string dir_;
    std::ostringstream out_, err_;
    test::Faults& faults_ = test::faultVfs();
};

const backup::Slot kHalik{"12-El-Halik_s", "Yâ Hâlık", 33, 7, kNow - 3600};
const backup::Slot kRahman{"2-Er-Rahman_s", "Yâ Rahmân", 99, 12, kNow - 7200};

TEST_F(BackupTest, WhatIsExportedIsImportedTheSame) {
    fill("a", {{0, kHalik}, {2, kRahman}},
         {{"12-El-Halik", Grade::Knew, kNow}, {"12-El-Halik", Grade::Missed, kNow + 60}, {"99-Es-Sabur", Grade::Easy, kNow + 86400},
          {"1-Allah", Grade::Hard, kNow + 2 * 86400}, {"1-Allah", Grade::Good, kNow + 5 * 86400}});
    ASSERT_EQ(exportFrom("a", "backup.json"), 0) << err_.str();
    EXPECT_EQ(out_.str(), "esma: exported 2 slots and 3 Names to " + dir_ + "/backup.json\n");
    EXPECT_EQ(fs::status(dir_ + "/backup.json").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    backup::Backup read;
    std::string why;
    ASSERT_TRUE(backup::read(readText("backup.json"), read, why)) << why;
    backup::Backup a = contents("a");
    a.exported = kNow;
    EXPECT_EQ(read, a);

    ASSERT_EQ(importInto("b", "backup.json"), 0) << err_.str();
    EXPECT_EQ(out_.str(), "esma: imported 2 slots and 3 Names from " + dir_ + "/backup.json\n");
    EXPECT_EQ(contents("b"), contents("a"));
    ASSERT_EQ(importInto("b", "backup.json"), 0) << "again: nothing is newer";
    EXPECT_EQ(out_.str(), "esma: imported 0 slots and 0 Names from " + dir_ +
                              "/backup.json; kept 2 slots and 3 Names that were as new or newer here\n");
    EXPECT_EQ(contents("b"), contents("a"));
}

// A store written by another version, or by hand, may hold a slot's text that is not UTF-8:
// the export still goes out whole, those bytes as U+FFFD, and imports back.
TEST_F(BackupTest, ASlotTextThatIsNotUtf8IsExportedReplaced) {
    const backup::Slot odd{"12-El-Halik_s", "Y\xe2 \xff\xfe", 33, 7, kNow - 3600};
    fill("a", {{1, odd}}, {{"12-El-Halik", Grade::Knew, kNow}});
    ASSERT_EQ(exportFrom("a", "backup.json"), 0) << err_.str();
    ASSERT_EQ(importInto("b", "backup.json"), 0) << err_.str();
    backup::Slot replaced = odd;
    replaced.caption = "Y\uFFFD \uFFFD\uFFFD";
    backup::Backup b = contents("b");
    EXPECT_EQ(b.slots[1], replaced);
    EXPECT_EQ(b.progress, contents("a").progress);
}

// Per Name the record answered last, per slot the one changed last; what one side lacks
// comes from the other, and the other keys of the store are not touched.
TEST_F(BackupTest, AnImportKeepsTheNewerOfEachNameAndSlot) {
    backup::Slot olderHalik = kHalik, newerRahman = kRahman;
    olderHalik.changed -= 100;
    olderHalik.count = 1;
    newerRahman.changed += 100000;
    newerRahman.count = 500;
    fill("file", {{0, kHalik}, {1, kRahman}, {2, kRahman}},
         {{"1-Allah", Grade::Good, kNow + 100}, {"2-Er-Rahman", Grade::Missed, kNow}, {"3-Er-Rahim", Grade::Easy, kNow},
          {"3-Er-Rahim", Grade::Good, kNow + 50}});
    fill("here", {{0, olderHalik}, {1, newerRahman}},
         {{"1-Allah", Grade::Again, kNow}, {"2-Er-Rahman", Grade::Good, kNow + 100}, {"4-El-Melik", Grade::Hard, kNow}});
    {
        std::ostringstream ignored;
        Store::open(dir_ + "/here", ignored)->setInt("Lang", 3);
    }
    ASSERT_EQ(exportFrom("file", "file.json"), 0) << err_.str();
    const backup::Backup file = contents("file"), before = contents("here");

    ASSERT_EQ(importInto("here", "file.json"), 0) << err_.str();
    EXPECT_EQ(out_.str(), "esma: imported 2 slots and 2 Names from " + dir_ +
                              "/file.json; kept 1 slot and 1 Name that were as new or newer here\n");
    const backup::Backup after = contents("here");
    EXPECT_EQ(after.slots[0], file.slots[0]) << "changed later in the file";
    EXPECT_EQ(after.slots[1], before.slots[1]) << "changed later here";
    EXPECT_EQ(after.slots[2], file.slots[2]) << "empty here";
    const auto& names = after.progress.names;
    EXPECT_EQ(names.at("1-Allah"), file.progress.names.at("1-Allah"));
    EXPECT_EQ(names.at("2-Er-Rahman"), before.progress.names.at("2-Er-Rahman"));
    EXPECT_EQ(names.at("3-Er-Rahim"), file.progress.names.at("3-Er-Rahim"));
    EXPECT_EQ(names.at("4-El-Melik"), before.progress.names.at("4-El-Melik"));
    EXPECT_EQ(after.progress.days.begin()->second, 4) << "the larger of the day's two counts";
    std::ostringstream ignored;
    EXPECT_EQ(Store::open(dir_ + "/here", ignored)->getInt("Lang"), 3);
}

// A valid backup, for the cases to spoil.
std::string aBackup() {
    backup::Backup b;
    b.slots[0] = kHalik;
    progress::answer(b.progress, "12-El-Halik", Grade::Good, kNow);
    b.exported = kNow;
    return backup::write(b);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A backup as the versions that scheduled by SM-2 wrote it, its ease as given.
std::string version1(const std::string& ease = R"("ease": 2.36)") {
    return R"({"format": "esma-backup", "version": 1, "exported": 1709280000, "slots": {},
  "names": {"12-El-Halik": {"known": 2, "missed": 1, "recent": ["good", "missed", "knew"],
    "first": 1708000000, "last": 1709280000, "repetitions": 1, "interval": 1, )" +
           ease + R"(, "due": 1709326800}},
  "days": {"2024-03-01": 3}})";
}

struct BadFile {
    const char* what;
    std::string text;
    const char* said;
};

TEST_F(BackupTest, AFileThatIsNotAWholeBackupOfOursChangesNothing) {
    fill("here", {{1, kRahman}}, {{"5-El-Kuddus", Grade::Knew, kNow}});
    const backup::Backup before = contents("here");
    const std::string good = aBackup();
    const BadFile cases[] = {
        {"settingsText", "Lang=3\nFirstLaunch=1\n", "it is not an Esma backup"},
        {"empty", "", "it is not an Esma backup"},
        {"bytes", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "it is not an Esma backup"},
        {"anotherAppsJson", R"({"format": "photos", "version": 1, "names": {}})", "it is not an Esma backup"},
        {"noFormat", R"({"version": 1, "slots": {}, "names": {}, "days": {}})", "it is not an Esma backup"},
        {"anArray", R"(["esma-backup", 1])", "it is not an Esma backup"},
        {"cutShort", good.substr(0, good.size() / 2), "it is cut short"},
        {"cutAtTheLastBrace", good.substr(0, good.rfind('}')), "it is cut short"},
        {"newerVersion", replaced(good, "\"version\": 2", "\"version\": 3"),
         "it was written by a newer Esma (backup version 3; this one reads version 2)"},
        {"versionAsText", replaced(good, "\"version\": 2", "\"version\": \"2\""), "it is damaged: version"},
        {"notAName", replaced(good, "\"12-El-Halik\": {", "\"Zeus\": {"), "it is damaged: names.Zeus"},
        {"wheelSpelling", replaced(good, "\"12-El-Halik\": {", "\"12-El-Halik_s\": {"), "it is damaged: names.12-El-Halik_s"},
        {"negativeCount", replaced(good, "\"known\": 1", "\"known\": -1"), "it is damaged: names.12-El-Halik.known"},
        {"fractionalCount", replaced(good, "\"known\": 1", "\"known\": 1.5"), "it is damaged: names.12-El-Halik.known"},
        {"hugeCount", replaced(good, "\"known\": 1", "\"known\": 18446744073709551615"), "it is damaged: names.12-El-Halik.known"},
        {"aGradeWeNeverWrite", replaced(good, "\"good\"", "\"great\""), "it is damaged: names.12-El-Halik.recent"},
        {"aPhaseWeNeverWrite", replaced(good, "\"phase\": \"learning\"", "\"phase\": \"later\""),
         "it is damaged: names.12-El-Halik.phase"},
        {"negativeStability", replaced(good, "\"stability\": 2.3065", "\"stability\": -2.3065"), "it is damaged: names.12-El-Halik"},
        {"difficultyPastTen", replaced(good, "\"difficulty\": 2.", "\"difficulty\": 12."), "it is damaged: names.12-El-Halik"},
        {"halfAMemory", replaced(good, "\"stability\": 2.3065", "\"stability\": null"), "it is damaged: names.12-El-Halik.difficulty"},
        {"stabilityAsText", replaced(good, "\"stability\": 2.3065", "\"stability\": \"2\""), "it is damaged: names.12-El-Halik.stability"},
        {"version1EaseBelowSm2sFloor", version1(R"("ease": 1.0)"), "it is damaged: names.12-El-Halik.ease"},
        {"lastBeforeFirst", replaced(good, "\"first\": 1709280000", "\"first\": 1809280000"), "it is damaged: names.12-El-Halik"},
        {"noDue", replaced(good, "\"due\"", "\"when\""), "it is damaged: names.12-El-Halik.due"},
        {"noDate", replaced(good, "\"2024-03-01\"", "\"yesterday\""), "it is damaged: days.yesterday"},
        {"noNames", replaced(good, "\"names\"", "\"Names\""), "it is damaged: names"},
        {"anUnknownSlot", replaced(good, "\"slot1\"", "\"slot9\""), "it is damaged: slots.slot9"},
        {"aCountAsText", replaced(good, "\"Carisayi1\": 7", "\"Carisayi1\": \"7\""), "it is damaged: slots.slot1.Carisayi1"},
        {"aHugeCaption", replaced(good, "\"Yâ Hâlık\"", "\"" + std::string(5000, 'x') + "\""),
         "it is damaged: slots.slot1.Altyazi1"},
    };
    for (const auto& c : cases) {
        writeText("bad.json", c.text);
        EXPECT_EQ(importInto("here", "bad.json"), 1) << c.what;
        const std::string said = err_.str();
        EXPECT_EQ(said, "esma: cannot import " + dir_ + "/bad.json: " + c.said + "; nothing was changed\n") << c.what;
        EXPECT_EQ(out_.str(), "") << c.what;
        EXPECT_EQ(contents("here"), before) << c.what;
    }
    writeText("good.json", good);
    EXPECT_EQ(importInto("here", "good.json"), 0) << "the case the others spoil is good: " << err_.str();
}

// An older backup still imports: its SM-2 schedules become FSRS cards, its answers stay, and
// it is written back in the version of today.
TEST_F(BackupTest, AnOlderBackupImportsConverted) {
    test::LocalZone zone(test::kIstanbul);
    writeText("old.json", version1());
    ASSERT_EQ(importInto("here", "old.json"), 0) << err_.str();
    const backup::Backup here = contents("here");
    const auto& r = here.progress.names.at("12-El-Halik");
    EXPECT_EQ(r.known, 2);
    EXPECT_EQ(r.missed, 1);
    EXPECT_EQ(r.recent, (std::vector<Grade>{Grade::Good, Grade::Missed, Grade::Knew}));
    EXPECT_EQ(r.card.phase, progress::fsrs::Phase::Review);
    EXPECT_DOUBLE_EQ(r.card.memory->stability, 1);
    EXPECT_EQ(r.due, *progress::localTime("2024-03-02T04:00")) << "due on the day it was, at the day's start";
    ASSERT_EQ(exportFrom("here", "new.json"), 0) << err_.str();
    backup::Backup again;
    std::string why;
    std::ifstream in(dir_ + "/new.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"version\": 2"), std::string::npos);
    ASSERT_TRUE(backup::read(text, again, why)) << why;
    EXPECT_EQ(again.progress.names.at("12-El-Halik"), r);
}

TEST_F(BackupTest, AFileThatCannotBeReadOrWrittenIsSaid) {
    EXPECT_EQ(importInto("here", "missing.json"), 1);
    EXPECT_EQ(err_.str(), "esma: cannot import " + dir_ + "/missing.json: No such file or directory; nothing was changed\n");
    fill("here", {}, {{"1-Allah", Grade::Good, kNow}});
    EXPECT_EQ(exportFrom("here", "no/such/folder/b.json"), 1);
    EXPECT_NE(err_.str().find("esma: cannot export to " + dir_ + "/no/such/folder/b.json: "), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "");
}

TEST_F(BackupTest, AStoreThatCannotBeWrittenNowTakesNoImport) {
    fill("file", {{0, kHalik}}, {{"12-El-Halik", Grade::Good, kNow}});
    fill("here", {}, {{"5-El-Kuddus", Grade::Good, kNow}});
    ASSERT_EQ(exportFrom("file", "file.json"), 0);
    const backup::Backup before = contents("here");
    faults_.readOnly = true;
    EXPECT_EQ(importInto("here", "file.json"), 1);
    faults_.readOnly = false;
    EXPECT_NE(err_.str().find("cannot be written now; nothing was changed"), std::string::npos) << err_.str();
    EXPECT_EQ(contents("here"), before);
}

// A slot's change is stamped with the app's clock as it is written, so that a later import
// can tell which copy is newer; what a script writes as kept from before has no stamp.
TEST_F(BackupTest, TheTasbihStampsTheSlotItCountsIn) {
    Options o;
    o.headless = true;
    o.dataDir = dir_ + "/data";
    o.now = kNow;
    App app(o);
    ASSERT_EQ(app.begin(), 0);
    std::istringstream script("store int FirstLaunch 1\nstore int Lang 2\nstore text Esma1 \"12-El-Halik\"\n"
                              "store int Hedefsayi1 1000\nexpect store SlotChanged1 0\nrestart Tesbih\n"
                              "tap Button1\nwait 5\ntap Tane\nexpect store Carisayi1 1\n");
    ASSERT_EQ(app.runScript(script), 0);
    const std::int64_t stamp = app.engine().store().getInt("SlotChanged1");
    EXPECT_GE(stamp, kNow + 5);
    EXPECT_LE(stamp, app.engine().now());
    EXPECT_EQ(app.engine().store().getInt("SlotChanged2"), 0);
}

// An export that cannot read the store writes nothing: the old backup stays as it was, no
// folder or store is made, and the status says it failed.
struct Unexportable {
    const char* what;
    std::function<void(const std::string& data)> make;
    const char* said;
};

class UnexportableTest : public BackupTest, public ::testing::WithParamInterface<Unexportable> {};

TEST_P(UnexportableTest, LeavesTheOldBackupAsItWas) {
    fill("good", {{0, kHalik}}, {{"1-Allah", Grade::Good, kNow}});
    ASSERT_EQ(exportFrom("good", "backup.json"), 0);
    const std::string before = readText("backup.json");
    GetParam().make(dir_ + "/data");
    const bool existed = fs::exists(dir_ + "/data");
    EXPECT_EQ(exportFrom("data", "backup.json"), 1);
    EXPECT_NE(err_.str().find(GetParam().said), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("nothing was written"), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(readText("backup.json"), before);
    EXPECT_EQ(fs::exists(dir_ + "/data"), existed) << "no folder is made";
    if (existed) {
        EXPECT_FALSE(fs::exists(dir_ + "/data/settings.lock")) << "nothing is made in it";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, UnexportableTest,
    ::testing::Values(Unexportable{"aMistypedFolder", [](const std::string&) {}, "there is no store in"},
                      Unexportable{"aFolderWithoutAStore", [](const std::string& d) { fs::create_directories(d); },
                                   "there is no store in"},
                      Unexportable{"aFileThatIsNotAStore",
                                   [](const std::string& d) {
                                       fs::create_directories(d);
                                       std::ofstream(d + "/settings.db") << "Lang=3\n";
                                   },
                                   "cannot export from"}),
    [](const auto& info) { return std::string(info.param.what); });

// Only a regular file is read, and every value is checked for its type and range: what is not
// one of ours is refused with one line, never an abort and never a wait.
struct Unimportable {
    const char* what;
    std::function<std::string(const std::string& dir)> make;  // the path to import
    const char* said;
};

class UnimportableTest : public BackupTest, public ::testing::WithParamInterface<Unimportable> {};

TEST_P(UnimportableTest, IsRefusedInOneLine) {
    fill("here", {{0, kHalik}}, {});
    const backup::Backup before = contents("here");
    EXPECT_EQ(importInto("here", fs::relative(GetParam().make(dir_), dir_).string()), 1);
    EXPECT_NE(err_.str().find(GetParam().said), std::string::npos) << err_.str();
    EXPECT_EQ(err_.str().find('\n'), err_.str().size() - 1) << err_.str();
    EXPECT_EQ(contents("here"), before);
}

std::string withText(const std::string& dir, const std::string& text) {
    std::ofstream(dir + "/in.json") << text;
    return dir + "/in.json";
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnimportableTest,
    ::testing::Values(
        Unimportable{"aNumberPastADouble",
                     [](const std::string& d) {
                         return withText(d, R"({"format": "esma-backup", "version": 1, "exported": 1e400, "slots": {}, "names": {}, "days": {}})");
                     },
                     "it is damaged"},
        Unimportable{"aTimePastTheYear9999",
                     [](const std::string& d) {
                         return withText(d, R"({"format": "esma-backup", "version": 1, "slots": {"slot1": {"Esma1": "1-Allah_s",)"
                                            R"( "Altyazi1": "Yâ Allah", "Hedefsayi1": 33, "Carisayi1": 0, "SlotChanged1": 9223372036854775807}},)"
                                            R"( "names": {}, "days": {}})");
                     },
                     "it is damaged: slots.slot1.SlotChanged1"},
        Unimportable{"aFolder",
                     [](const std::string& d) {
                         fs::create_directories(d + "/folder.json");
                         return d + "/folder.json";
                     },
                     "it is not a regular file"},
        Unimportable{"aPipeNobodyWritesTo",
                     [](const std::string& d) {
                         mkfifo((d + "/pipe.json").c_str(), 0600);
                         return d + "/pipe.json";
                     },
                     "it is not a regular file"},
        Unimportable{"aDevice", [](const std::string& d) {
                         fs::create_symlink("/dev/zero", d + "/zero.json");
                         return d + "/zero.json";
                     },
                     "it is not a regular file"}),
    [](const auto& info) { return std::string(info.param.what); });

// An import into a folder that an open copy of the app holds would be undone by its next tap:
// it is refused, and made once the app has closed.
TEST_F(BackupTest, AnImportIntoAFolderTheAppHoldsIsRefused) {
    fill("file", {{0, kHalik}}, {{"1-Allah", Grade::Good, kNow}});
    ASSERT_EQ(exportFrom("file", "backup.json"), 0);
    fill("here", {}, {});
    test::OtherProcess app(dir_ + "/here", [](StoreFile& f) { return f.settings->setInt("Carisayi1", 5); });
    ASSERT_TRUE(app.opened());
    EXPECT_EQ(importInto("here", "backup.json"), 1);
    EXPECT_NE(err_.str().find("Esma is open on"), std::string::npos) << err_.str();
    EXPECT_TRUE(app.finish());
    EXPECT_EQ(contents("here").slots[0].picture, "") << "nothing was changed";
    EXPECT_EQ(contents("here").slots[0].count, 5) << "and the app's tap is kept";
    EXPECT_EQ(importInto("here", "backup.json"), 0) << err_.str();
    EXPECT_EQ(contents("here").slots[0], kHalik);
}

// A backup may take any name the folder allows: its temporary name is no longer.
TEST_F(BackupTest, AnExportTakesTheLongestNameAFileMayHave) {
    fill("here", {{0, kHalik}}, {});
    const std::string name = std::string(250, 'b') + ".json";
    ASSERT_EQ(exportFrom("here", name), 0) << err_.str();
    backup::Backup read;
    std::string why;
    EXPECT_TRUE(backup::read(readText(name), read, why)) << why;
    for (const auto& e : fs::directory_iterator(dir_)) EXPECT_EQ(e.path().filename().string().find(".esma-"), std::string::npos);
}

}  // namespace
}  // namespace esma
