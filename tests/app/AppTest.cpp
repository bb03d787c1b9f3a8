// The app as a process over a store that cannot always write: what the trace says and what
// the user is told on screen.

#include "app/App.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "Assets/Kodlar/Process.h"
#include "engine/Harness.h"
#include "engine/sdl/Browser.h"
#include "engine/Object.h"
#include "tests/support/AppScript.h"
#include "tests/support/FaultVfs.h"
#include "tests/support/OtherProcess.h"

namespace esma {
namespace {

namespace fs = std::filesystem;

class AppStoreFaults : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/esma-app-XXXXXX";
        dir_ = mkdtemp(tmpl);
        Options o;
        o.headless = true;
        o.dataDir = dir_ + "/data";
        o.trace = dir_ + "/trace";
        app_ = std::make_unique<App>(o);
        ASSERT_EQ(app_->begin(), 0);
        // A slot with a target, counting, in English.
        ASSERT_EQ(run("store int FirstLaunch 1\nstore int Lang 2\nstore text Esma1 \"12-El-Halik\"\n"
                      "store int Hedefsayi1 1000\nrestart Tesbih\ntap Button1\ntap Tane\nexpect store Carisayi1 1\n"),
                  0);
    }
    void TearDown() override {
        app_.reset();
        fs::remove_all(dir_);
    }

    int run(const std::string& script) { return test::runScript(*app_, script, err_); }
    // A new launch on the same folder, with no trace, its messages left unsaid.
    int launchAgain() {
        Options o;
        o.headless = true;
        o.dataDir = dir_ + "/data";
        app_ = std::make_unique<App>(o);
        testing::internal::CaptureStderr();
        const int status = app_->begin();
        testing::internal::GetCapturedStderr();
        return status;
    }
    const Object* notice() { return app_->engine().screen()->findNamed(Engine::kNoticeName); }
    std::string noticeText() { return notice() ? notice()->children().front()->label->text : std::string(); }

    std::string dir_, err_;
    std::unique_ptr<App> app_;
    esma::test::Faults& faults_ = esma::test::faultVfs();
};

TEST_F(AppStoreFaults, ATapThatCannotBeSavedIsTracedAsFailedShownAndSavedLater) {
    faults_.diskFull = true;
    ASSERT_EQ(run("mark\ntap Tane\ntap Tane\nexpect count store 0\nexpect count store-failed Carisayi1 2\n"
                  "expect store Carisayi1 3\nexpect text CariSayi1 \"3\"\n"),
              0)
        << err_;
    EXPECT_EQ(noticeText(), "Your last change could not be saved. It is kept and tried again with the next one.");
    EXPECT_NE(err_.find("could not be saved"), std::string::npos) << err_;

    faults_.diskFull = false;
    ASSERT_EQ(run("mark\ntap Tane\nexpect count store Carisayi1 1\nexpect count store-failed 0\n"), 0) << err_;
    EXPECT_EQ(notice(), nullptr) << "saving again puts the notice away";
    ASSERT_EQ(run("restart Tesbih\nexpect store Carisayi1 4\n"), 0) << err_;
}

// In the page a write is kept in memory, then written through to IndexedDB, which may refuse it:
// the page says so, the app shows its notice until a write-through works again.
TEST_F(AppStoreFaults, AWriteThroughThePageRefusesIsSaidUntilOneWorks) {
    const std::string said = "Your last change could not be saved. It is kept and tried again with the next one.";
    browser::storeKept(false);
    ASSERT_EQ(run("expect count sync-failed 1\nexpect count notice \"" + said + "\" 1\n"), 0) << err_;
    EXPECT_EQ(noticeText(), said);

    ASSERT_EQ(run("mark\ntap Tane\nexpect count store Carisayi1 1\nexpect count notice 0\n"), 0) << err_;
    EXPECT_EQ(noticeText(), said) << "a write kept in memory is not yet saved";
    browser::storeKept(false);
    ASSERT_EQ(run("expect count sync-failed 1\nexpect count notice 0\n"), 0) << err_ << "said once, not at each retry";

    browser::storeKept(true);
    ASSERT_EQ(run("expect count notice \"\" 1\n"), 0) << err_;
    EXPECT_EQ(notice(), nullptr) << "saving again puts the notice away";
    ASSERT_EQ(run("restart Tesbih\nexpect store Carisayi1 2\n"), 0) << err_;
}

TEST_F(AppStoreFaults, AFileThatCannotBeWrittenAtLaunchIsSaidOnScreenInTheUsersLanguage) {
    ASSERT_EQ(run("store int Lang 4\n"), 0);
    faults_.readOnly = true;
    ASSERT_EQ(run("restart Tesbih\nexpect store Carisayi1 1\n"), 0) << err_;
    EXPECT_EQ(noticeText(), "Einstellungen können gerade nicht gespeichert werden. Ihre Änderungen bleiben und werden "
                            "gespeichert, sobald es geht.");
    ASSERT_EQ(run("wait 9\n"), 0);
    EXPECT_EQ(notice(), nullptr) << "said once, for a while";
    faults_.readOnly = false;
}

TEST_F(AppStoreFaults, ADamagedFileIsSetAsideAndSaidOnScreen) {
    app_.reset();
    std::ofstream(dir_ + "/data/settings.db", std::ios::trunc) << "not a database";
    ASSERT_EQ(launchAgain(), 0);
    EXPECT_EQ(noticeText(), "The settings file could not be read. It was kept aside, and the app starts with fresh settings.");
}

// A second copy of the app on the folder says so in the user's language, keeps none of its taps,
// and says so again at a tap once the first notice has gone; the first copy's count stands.
TEST_F(AppStoreFaults, ASecondCopySaysItKeepsNothingAndKeepsNoTap) {
    app_.reset();
    test::OtherProcess first(dir_ + "/data", [](StoreFile& f) { return f.settings->getInt("Carisayi1") == 1; });
    ASSERT_TRUE(first.opened());
    ASSERT_EQ(launchAgain(), 0);
    const std::string said = "Esma is open in another window. Nothing you change here is kept; please use the other window.";
    EXPECT_EQ(noticeText(), said);
    ASSERT_EQ(run("restart Tesbih\ntap Button1\nwait 9\n"), 0) << err_;
    EXPECT_EQ(notice(), nullptr);
    ASSERT_EQ(run("mark\ntap Tane\nexpect count store 0\nexpect count store-failed Carisayi1 1\nexpect text CariSayi1 \"2\"\n"), 0)
        << err_;
    EXPECT_EQ(noticeText(), said) << "said again at the tap";
    app_.reset();
    EXPECT_TRUE(first.finish()) << "the count on disk is still the first copy's";
}

// Every process-wide value is read under its owner's name and starts afresh in a new process.
TEST(AppProcess, ProcessWideValuesStartAfreshInANewProcess) {
    test::Harness h;
    process() = {false, false, false, 17, true, std::string("3-Er-Rahim"), {"9-El-Aziz"}, 41, true};
    const struct {
        const char* name;
        Json changed, start;
    } values[] = {{"SwitchHandler.ses", false, true},        {"SwitchHandler.efekt", false, true},
                  {"SwitchHandlerEfekt.efekt", false, true}, {"SayacDonmeYeni.aktifsatir", 17, 1},
                  {"EsmaSecmeKodu.secmedenmi", true, false}, {"EsmaSecmeKodu.esmaisim", "3-Er-Rahim", nullptr},
                  {"TestCevabi.tekrarListesi", Json::array({"9-El-Aziz"}), Json::array()},
                  {"Alistirma.tohum", 41, nullptr},          {"Alistirma.testten", true, false}};
    for (const auto& v : values) {
        const auto* read = h.registry().findValue(v.name);
        ASSERT_NE(read, nullptr) << v.name;
        EXPECT_EQ((*read)(), v.changed) << v.name;
    }
    h.registry().startNewProcess();
    for (const auto& v : values) EXPECT_EQ((*h.registry().findValue(v.name))(), v.start) << v.name;
}

}  // namespace
}  // namespace esma
