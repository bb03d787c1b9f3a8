#include "support/ScreenStates.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "Assets/Kodlar/Settings.h"
#include "app/ScriptCommands.h"
#include "engine/Runner.h"

namespace esma::test {

namespace {

// The screens every language shares, and those each language has its own of.
const char* const kShared[] = {"Tesbih", "TesbihSecmeDeneme", "Petek", "Ayarlar", "Sayac", "Simit", "KolayTest",
                               "OrtaTest", "ZorTest", "Taslizemin", "Ilerleme", "Tekrar", "Alistirma", "Baslangic",
                               "GirisSahnesi", "ilkdilsayfasi"};
const char* const kOwn[] = {"@introduction", "@mainMenu", "@memorizing", "@tests"};

// A round of the easy test over the first 33 Names: three known, thirty missed, to its summary.
std::string thirtyMissed() {
    std::string s = "tap Aralik/Aralik1\n";
    for (int i = 0; i < 33; ++i) {
        s += "drag 540 900 540 1100\nwait 0.5\n";
        s += i < 3 ? "tap Bildim\n" : "tap Bilemedim\n";
    }
    return s + "wait 1\n";
}

// The drum turned twelve rows on: its front row then holds Names 37 to 39, 38 with one of the
// longest sentences in Arabic and German.
std::string twelveRows() {
    std::string s;
    for (int i = 0; i < 12; ++i) s += "drag 540 500 540 525 3\nframes 12\n";
    return s;
}

// Turns of a recall test's wheel from the start of its round: `answer` says, for each step from
// the first, what is tapped once the wheel has come to rest (nothing when it is empty).
std::string turns(const char* range, int steps, const std::function<const char*(int step)>& answer) {
    std::string s = std::string("tap Aralik/") + range + "\n";
    for (int step = 1; step <= steps; ++step) {
        s += "drag 540 900 540 1100\nwait 0.5\n";
        if (const char* tap = answer(step); tap && *tap) s += std::string("tap ") + tap + "\n";
    }
    return s + "wait 1\n";
}

// The states of the recall tests, the practice and the review that a user reaches past the first
// taps: the summaries (thirty missed, all known, Names skipped), a round left
// unfinished, an answer said; each kind of practice question, a wrong answer, the sound off,
// the practice's summary; the review's Name asked, its answer shown and the day's summary.
std::vector<ScreenState> recallAndReview() {
    // The hard test over the first 33 asks 2 to 33: two known, then thirty missed.
    int asked = 0;
    const std::string missedThirty =
        turns("Aralik2", 33, [&asked](int) { return ++asked <= 2 ? "Bildim" : "Bilemedim"; });
    const std::string meet = "tap @Tekrar.Anladim\ntap @Tekrar.Anladim\ntap @Tekrar.Anladim\ntap @Tekrar.Anladim\n"
                             "now +1h\ntap @Tekrar.Anladim\nwait 0.3\n";
    std::string reviewed = meet;
    for (int i = 0; i < 5; ++i) reviewed += "tap @Tekrar.Goster\ntap @Tekrar.Kolay\n";
    std::string practised = "seed 4\ntap Aralik2\nwait 0.3\n";
    for (int i = 0; i < 10; ++i) practised += "tap Secenek1\nwait 3\n";
    return {
        {"ZorTest: thirty missed of the first 33", "ZorTest", missedThirty},
        {"KolayTest: a Name asked", "KolayTest", "tap Aralik/Aralik5\ndrag 540 900 540 1100\nwait 0.5\n"
                                                  "drag 540 900 540 1100\nwait 0.5\n"},
        {"KolayTest: an answer said", "KolayTest", "tap Aralik/Aralik5\ndrag 540 900 540 1100\nwait 0.5\n"
                                                     "drag 540 900 540 1100\nwait 0.5\ntap Bilemedim\nwait 0.2\n"},
        {"KolayTest: missed and skipped", "KolayTest",
         turns("Aralik2", 33, [](int step) { return (step + 1) % 6 == 0 ? "Bilemedim" : ""; })},
        {"KolayTest: a round left unfinished", "KolayTest",
         "tap Aralik/Aralik5\ndrag 540 900 540 1100\nwait 0.5\ndrag 540 900 540 1100\nwait 0.5\ntap Bildim\n"
         "tap Geri\nwait 0.5\ntap Kolay\nwait 0.5\n"},
        {"OrtaTest: all known", "OrtaTest", turns("Aralik1", 10, [](int) { return "Bildim"; })},
        {"ZorTest: known, missed and skipped", "ZorTest",
         turns("Aralik1", 10, [](int step) { return step % 3 == 0 ? "" : step % 3 == 1 ? "Bilemedim" : "Bildim"; })},
        {"Alistirma: a meaning asked", "Alistirma", "seed 4\ntap Aralik2\nwait 0.3\n"},
        {"Alistirma: a wrong answer", "Alistirma", "seed 4\ntap Aralik2\nwait 0.3\ntap Secenek1\nwait 0.3\n"},
        {"Alistirma: a recitation asked", "Alistirma", "seed 2\ntap Aralik2\nwait 0.3\n"},
        {"Alistirma: a recitation, the sound off", "Alistirma", "seed 2\ntap Hoparlor\ntap Aralik2\nwait 0.3\n"},
        {"Alistirma: an Arabic word asked", "Alistirma", "seed 1\ntap Aralik2\nwait 0.3\n"},
        {"Alistirma: the Names met, none yet", "Alistirma", "tap Aralik6\nwait 0.3\n"},
        {"Alistirma: the summary", "Alistirma", practised},
        {"Tekrar: a Name asked", "Tekrar", meet},
        {"Tekrar: the answer shown", "Tekrar", meet + "tap @Tekrar.Goster\nwait 0.3\n"},
        {"Tekrar: the day's review done", "Tekrar", reviewed + "wait 0.3\n"},
    };
}

std::vector<ScreenState> states() {
    std::vector<ScreenState> out;
    for (const char* s : kShared) out.push_back({std::string(s) + ": as it opens", s, ""});
    for (const char* s : kOwn) out.push_back({std::string(s) + ": as it opens", s, ""});
    // The hint screens again once their hints have been seen.
    for (const settings::HintKeys& k : settings::kHintScreens)
        out.push_back({std::string(k.screen()) + ": hints seen", k.screen(), "",
                       {{k.firstVisit.name, 1}, {k.firstPress.name, 1}}});
    const std::vector<ScreenState> reached = {
        {"Petek: a Name's card", "Petek", "tap 12\nwait 1\n"},
        {"Taslizemin: a Name's card", "Taslizemin", "tap 2\nwait 1\n"},
        {"Ilerleme: a cell's card", "Ilerleme", "tap 21\nwait 0.5\n"},
        {"Tesbih: the prayer tasbih", "Tesbih", "tap Namaz\nwait 0.5\n"},
        {"TesbihSecmeDeneme: confirmed with no Name", "TesbihSecmeDeneme", "tap Tamam\nwait 0.3\n"},
        {"TesbihSecmeDeneme: a Name picked", "TesbihSecmeDeneme", "tap 3-Er-Rahim\nwait 0.3\n"},
        {"KolayTest: a round", "KolayTest", "tap Aralik/Aralik5\nwait 0.5\n"},
        {"KolayTest: an answer", "KolayTest",
         "tap Aralik/Aralik5\ndrag 540 900 540 1100\nwait 0.5\ntap Bildim\nwait 0.2\n"},
        {"KolayTest: thirty missed", "KolayTest", thirtyMissed()},
        {"OrtaTest: a round", "OrtaTest", "tap Aralik/Aralik5\nwait 0.5\n"},
        {"ZorTest: a round", "ZorTest", "tap Aralik/Aralik5\nwait 0.5\n"},
        {"Tekrar: a Name met, the next asked", "Tekrar", "tap @Tekrar.Anladim\nwait 0.3\n"},
        {"Tekrar: the day's summary", "Tekrar",
         "store int GunlukYeni 1\ntap @Tekrar.Anladim\nwait 0.3\ntap @Tekrar.Goster\ntap @Tekrar.Kolay\nwait 0.5\n"},
        {"Alistirma: a question", "Alistirma", "tap Aralik2\nwait 0.3\n"},
        {"Alistirma: an answer", "Alistirma", "tap Aralik2\nwait 0.3\ntap Secenek3\nwait 0.3\n"},
        {"Taslizemin: turned twelve rows, a long sentence's card", "Taslizemin", twelveRows() + "tap 2\nwait 1\n"},
        {"Petek: the longest German sentence's card", "Petek", "tap 21\nwait 1\n"},
        {"TesbihSecmeDeneme: a Name of the first column picked", "TesbihSecmeDeneme", "tap 7-El-Mumin\nwait 0.3\n"},
    };
    out.insert(out.end(), reached.begin(), reached.end());
    for (const ScreenState& s : recallAndReview()) out.push_back(s);
    return out;
}

}  // namespace

const std::vector<ScreenState>& screenStates() {
    static const std::vector<ScreenState> table = states();
    return table;
}

std::string screenIn(const ScreenState& state, const names::Language& l) {
    if (state.screen == "@introduction") return l.introduction;
    if (state.screen == "@mainMenu") return l.mainMenu;
    if (state.screen == "@memorizing") return l.memorizing;
    if (state.screen == "@tests") return l.tests;
    return state.screen;
}

void reach(Harness& h, const ScreenState& state, const names::Language& l) {
    h.store().setInt("Lang", l.code);
    h.store().setInt("FirstLaunch", 1);
    for (const auto& [key, value] : state.stored) h.store().setInt(key, value);
    h.open(screenIn(state, l));
    h.frames(2);
    if (state.script.empty()) return;
    RunnerHooks hooks;
    hooks.rawStore = [&h]() -> SettingsStore& { return h.store(); };
    Runner runner(h.engine(), 60, hooks);
    addProgressCommands(runner, h.engine());
    std::istringstream script(state.script);
    ASSERT_EQ(runner.run(script), 0) << "the way to " << state.name;
}

void onEveryState(const std::function<void(Harness&, const ScreenState&, const names::Language&)>& check) {
    for (const names::Language& l : names::kLanguages)
        for (const ScreenState& s : screenStates()) {
            SCOPED_TRACE(s.name + " in " + l.id);
            Harness h;
            reach(h, s, l);
            if (::testing::Test::HasFatalFailure()) continue;
            check(h, s, l);
        }
}

}  // namespace esma::test
