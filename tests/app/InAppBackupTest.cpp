// The backup from the settings screen and from a file dropped onto the window: saved as a dated
// file in the user's documents folder, never over another; restored into a fresh store, merged,
// said and shown at once; and a file that is not a whole backup of ours refused in the
// interface's language, with nothing changed.

#include "app/InAppBackup.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/App.h"
#include "app/BackupFile.h"
#include "tests/support/AppScript.h"
#include "tests/support/LocalZone.h"
#include "tests/support/OtherProcess.h"

namespace esma {
namespace {

namespace fs = std::filesystem;

// An environment variable for the length of a test.
class Env {
public:
    Env(const char* name, const std::string& value) : name_(name) {
        if (const char* was = getenv(name)) was_ = was, had_ = true;
        setenv(name, value.c_str(), 1);
    }
    ~Env() {
        if (had_) setenv(name_, was_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::string was_;
    bool had_ = false;
};

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A home of its own, whose user-dirs.dirs names a documents folder of another name.
class InAppBackup : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/esma-inapp-XXXXXX";
        dir_ = mkdtemp(tmpl);
        docs_ = dir_ + "/home/Belgeler";
        home_.emplace("HOME", dir_ + "/home");
        unsetenv("XDG_CONFIG_HOME");
        fs::create_directories(dir_ + "/home/.config");
        fs::create_directories(docs_);
        writeText(dir_ + "/home/.config/user-dirs.dirs",
                  "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n");
    }
    void TearDown() override {
        app_.reset();
        fs::remove_all(dir_);
    }

    // A launch on DATA, in English unless told, past the first visits, at a known day.
    void launch(const std::string& data, const std::string& lang = "2") {
        app_.reset();
        Options o;
        o.headless = true;
        o.dataDir = dir_ + "/" + data;
        o.trace = dir_ + "/trace-" + data;
        o.now = 1709280000;  // 2024-03-01, 11:00 in Istanbul
        trace_ = o.trace;
        app_ = std::make_unique<App>(o);
        ASSERT_EQ(app_->begin(), 0);
        ASSERT_EQ(run("store int FirstLaunch 1\nstore int Lang " + lang +
                      "\nstore int Ayarlar 1\nstore int ilkayarlar 1\nstore int Tesbih 1\nstore int ilktesbih 1\n"
                      "restart Ayarlar\nmark\n"),
                  0)
            << err_;
    }
    // A store with a slot and two answers, saved from the settings screen.
    void fillAndSave(const std::string& data) {
        launch(data);
        ASSERT_EQ(run("store text Esma1 \"12-El-Halik\"\nstore text Altyazi1 \"Yâ Hâlık\"\nstore int Hedefsayi1 33\n"
                      "store int SlotChanged1 1709270000\nprogress 12-El-Halik missed\nprogress 1-Allah good\n"
                      "tap YedekKaydet\nexpect count backup save 1\n"),
                  0)
            << err_;
    }
    int run(const std::string& script) { return test::runScript(*app_, script, err_); }
    // The texts of the notices traced since the launch.
    std::vector<std::string> notices() {
        std::vector<std::string> out;
        std::istringstream lines(readText(trace_));
        for (std::string line; std::getline(lines, line);) {
            auto j = nlohmann::json::parse(line);
            if (j["event"] == "notice") out.push_back(j["text"]);
        }
        return out;
    }

    test::LocalZone zone_{test::kIstanbul};
    std::string dir_, docs_;
    std::optional<Env> home_;
    std::unique_ptr<App> app_;
    std::string trace_, err_;
};

TEST_F(InAppBackup, SaveWritesADatedFileInTheDocumentsFolderAndNeverOverAnother) {
    fillAndSave("a");
    const std::string first = docs_ + "/esma-backup-2024-03-01.json";
    ASSERT_TRUE(fs::exists(first));
    const std::string kept = readText(first);
    backup::Backup b;
    std::string why;
    ASSERT_TRUE(backup::read(kept, b, why)) << why;
    EXPECT_EQ(b.slots[0].picture, "12-El-Halik");
    EXPECT_EQ(b.slots[0].target, 33);
    EXPECT_EQ(backup::namesIn(b), 2);
    EXPECT_EQ((fs::status(first).permissions() & fs::perms::all), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0], "Backup saved: ~/Belgeler/esma-backup-2024-03-01.json") << "the home folder as ~";

    // The same day again: a second name, the first file as it was.
    ASSERT_EQ(run("progress 2-Er-Rahman good\ntap YedekKaydet\ntap YedekKaydet\nexpect count backup save 3\n"), 0) << err_;
    EXPECT_EQ(readText(first), kept);
    EXPECT_TRUE(fs::exists(docs_ + "/esma-backup-2024-03-01-2.json"));
    EXPECT_TRUE(fs::exists(docs_ + "/esma-backup-2024-03-01-3.json"));
    EXPECT_EQ(backup::latestIn(docs_), "esma-backup-2024-03-01-3.json");
    for (const auto& entry : fs::directory_iterator(docs_))
        EXPECT_EQ(entry.path().filename().string().rfind(".esma-", 0), std::string::npos) << "a temporary file was left";
}

TEST_F(InAppBackup, TheDocumentsFolderIsTheUsersOwnOrElseDocumentsOrElseHome) {
    const std::string home = dir_ + "/home";
    const struct {
        const char* dirs;  // user-dirs.dirs, none: no file
        bool documents;    // ~/Documents exists
        std::string want;
    } cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n", true, home + "/Belgeler"},
        {"XDG_DOCUMENTS_DIR=\"" /* absolute */, true, ""},  // filled below
        {"XDG_DOCUMENTS_DIR=\"$HOME/Gone\"\n", true, home + "/Documents"},
        {nullptr, true, home + "/Documents"},
        {nullptr, false, home},
    };
    for (const auto& c : cases) {
        std::string dirs = c.dirs ? c.dirs : "", want = c.want;
        if (want.empty()) dirs += home + "/Belgeler\"\n", want = home + "/Belgeler";
        fs::remove(home + "/.config/user-dirs.dirs");
        if (c.dirs) writeText(home + "/.config/user-dirs.dirs", dirs);
        if (c.documents) fs::create_directories(home + "/Documents");
        else fs::remove_all(home + "/Documents");
        EXPECT_EQ(backup::documentsFolder(), want) << dirs;
    }
    // $XDG_CONFIG_HOME is where the file is looked for when it is set.
    fs::create_directories(dir_ + "/config");
    writeText(dir_ + "/config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n");
    fs::remove(home + "/.config/user-dirs.dirs");
    Env config("XDG_CONFIG_HOME", dir_ + "/config");
    EXPECT_EQ(backup::documentsFolder(), home + "/Belgeler");
}

// A fresh store takes the slot and the Names; the tasbih on screen shows the slot at once.
TEST_F(InAppBackup, ADroppedBackupIsMergedSaidAndShownAtOnce) {
    fillAndSave("a");
    launch("b");
    ASSERT_EQ(run("restart Tesbih\nexpect picture Button1 Boslacivert1\nmark\ndrop " + docs_ +
                  "/esma-backup-2024-03-01.json\nframes 1\n"
                  "expect count backup restore 1\nexpect count screen Tesbih 1\n"
                  "expect picture Button1 12-El-Halik\nexpect text #text1 \"Yâ Hâlık\"\n"
                  "expect store Hedefsayi1 33\nexpect progress 12-El-Halik weak\nexpect progress 1-Allah learning\n"),
              0)
        << err_;
    EXPECT_EQ(notices().back(), "Backup restored. Names taken from it: 2; dhikr slots: 1.");
    // Kept on disk: a new launch reads it back.
    launch("b");
    EXPECT_EQ(run("expect store Esma1 \"12-El-Halik\"\nexpect progress 12-El-Halik weak\n"), 0) << err_;
    // Again: nothing is newer, nothing changes, and it says so.
    ASSERT_EQ(run("mark\ndrop " + docs_ + "/esma-backup-2024-03-01.json\nframes 1\nexpect count store 0\n"
                  "expect count screen 0\n"),
              0)
        << err_;
    EXPECT_EQ(notices().back(), "The backup holds nothing newer than what is here; nothing was changed.");
}

// The settings' restore takes the latest of the app's own backups in the documents folder.
TEST_F(InAppBackup, RestoreTakesTheLatestBackupInTheDocumentsFolder) {
    launch("b");
    ASSERT_EQ(run("tap YedekGeriYukle\nexpect count backup-failed none-found 1\n"), 0) << err_;
    EXPECT_EQ(notices().back(), "No backup in ~/Belgeler. Drag a backup file onto this window to restore it.");
    fillAndSave("a");
    ASSERT_EQ(run("store int Hedefsayi1 99\nstore int SlotChanged1 1709275000\ntap YedekKaydet\n"), 0) << err_;
    writeText(docs_ + "/esma-backup-2023-12-31-7.json", "not ours");
    launch("b");
    ASSERT_EQ(run("tap YedekGeriYukle\nexpect count backup restore 1\nexpect store Hedefsayi1 99\n"), 0) << err_;
}

// Each in the interface's language, with the store and the screen as they were.
TEST_F(InAppBackup, AFileThatIsNotAWholeBackupOfOursChangesNothing) {
    fillAndSave("a");
    const std::string good = readText(docs_ + "/esma-backup-2024-03-01.json");
    std::string newer = good;
    newer.replace(newer.find("\"version\": 2"), 12, "\"version\": 3");
    std::string damaged = good;
    damaged.replace(damaged.find("\"Hedefsayi1\": 33"), 16, "\"Hedefsayi1\": -3");
    const struct {
        const char* name;
        std::string text;
        const char* why;
        const char* said;  // in Turkish
    } cases[] = {
        {"not JSON", "<html>hello</html>", "not-ours", "Bu dosya bir Esma yedeği değil; hiçbir şey değişmedi."},
        {"another format", R"({"format": "other-app", "version": 2})", "not-ours",
         "Bu dosya bir Esma yedeği değil; hiçbir şey değişmedi."},
        {"cut short", good.substr(0, good.size() / 2), "cut-short", "Bu yedek yarım kalmış; hiçbir şey değişmedi."},
        {"newer version", newer, "newer",
         "Bu yedek Esma'nın daha yeni bir sürümüyle alınmış; geri yüklemek için uygulamayı güncelleyin. Hiçbir şey değişmedi."},
        {"a value out of range", damaged, "damaged", "Bu yedek bozuk; hiçbir şey değişmedi."},
        {"too large", std::string(backup::kLargest + 1, ' '), "too-large",
         "Bu dosya bir yedek olamayacak kadar büyük; hiçbir şey değişmedi."},
    };
    launch("b", "1");
    ASSERT_EQ(run("restart Tesbih\n"), 0) << err_;
    for (const auto& c : cases) {
        const std::string file = dir_ + "/bad.json";
        writeText(file, c.text);
        EXPECT_EQ(run(std::string("mark\ndrop ") + file + "\nframes 1\nexpect count backup-failed " + c.why +
                      " 1\nexpect count backup 0\nexpect count store 0\nexpect count screen 0\n"
                      "expect store Esma1 \"\"\nexpect progress 12-El-Halik new\nexpect picture Button1 Boslacivert1\n"),
                  0)
            << c.name << ": " << err_;
        EXPECT_EQ(notices().back(), c.said) << c.name;
    }
}

// A second copy of the app holds the folder: this one keeps nothing, so it restores nothing.
TEST_F(InAppBackup, AStoreThatCannotBeWrittenNowTakesNothing) {
    fillAndSave("a");
    launch("b");
    app_.reset();
    test::OtherProcess first(dir_ + "/b", [](StoreFile& f) { return f.settings->getText("Esma1").empty(); });
    ASSERT_TRUE(first.opened());
    launch("b");
    ASSERT_EQ(run("mark\ndrop " + docs_ + "/esma-backup-2024-03-01.json\nframes 1\n"
                  "expect count backup-failed store-busy 1\nexpect count store 0\nexpect count store-failed 0\n"
                  "expect store Esma1 \"\"\nexpect progress 12-El-Halik new\n"),
              0)
        << err_;
    EXPECT_EQ(notices().back(), "The backup cannot be restored now: the settings cannot be saved. Nothing was changed.");
    app_.reset();
    EXPECT_TRUE(first.finish()) << "the store on disk is as the first copy holds it";
}

}  // namespace
}  // namespace esma
