// The review's settings on the settings screen: each − and + a step, shown, kept and applied
// to the rest of the run at once; the ends that hold; values kept out of range; the rows read
// from the right in Arabic; and the first visit's hints clear of the card.

#include "Assets/Kodlar/OgrenmeAyarlari.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "engine/Harness.h"
#include "engine/Object.h"
#include "progress/Calendar.h"

namespace esma {
namespace {

struct Settings {
    explicit Settings(int lang = 2, const std::function<void(SettingsStore&)>& kept = {}) {
        h.store().setInt("Lang", lang);
        // Not the first visit nor its first press, unless a test asks: no bubbles, and no
        // write but the settings' own.
        h.store().setInt("Ayarlar", 1);
        h.store().setInt("ilkayarlar", 1);
        if (kept) kept(h.store());
        OgrenmeAyarlari::uygula(h.store(), host().progress());  // as the launch does
        h.open("Ayarlar");
        h.frames(2);
        h.engine().trace().mark();
    }
    ScreenHost& host() { return h.engine().host(); }
    std::string text(const std::string& path) { return host().text(h.find(path)); }
    void tap(const std::string& path, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Vec2 c = h.centre(h.find(path));
            h.tap(c.x, c.y);
        }
        h.frames(1);
    }
    bool faded(const std::string& path) { return h.find(path)->image->color.a < 0.5f; }
    double retention() { return host().progress().rules().fsrs.retention; }
    int perDay() { return host().progress().rules().newPerDay; }
    test::Harness h;
};

class OgrenmeAyarlariTest : public ::testing::Test {
protected:
    // The day's start is the process's: a test that moves it must not move it for the next.
    void TearDown() override { progress::setDayStart(progress::kDefaultDayStart); }
};

TEST_F(OgrenmeAyarlariTest, TheDefaultsShowWhenNothingIsKept) {
    Settings s;
    EXPECT_EQ(s.text("HatirlamaDegeri"), "90%");
    EXPECT_EQ(s.text("YeniDegeri"), "5");
    EXPECT_EQ(s.text("GunBasiDegeri"), "04:00");
    EXPECT_EQ(s.text("TekrarBaslik"), "Review");
    for (const char* button : {"HatirlamaEksi", "HatirlamaArti", "YeniEksi", "YeniArti", "GunBasiGeri", "GunBasiIleri"})
        EXPECT_FALSE(s.faded(button)) << button << ": the defaults lie inside the range";
}

// One tap: the label, the store and the run's rules and calendar all move together.
TEST_F(OgrenmeAyarlariTest, EachStepIsShownKeptAndAppliedAtOnce) {
    const std::function<double(Settings&)> retention = [](Settings& s) { return s.retention(); },
                                            perDay = [](Settings& s) { return double(s.perDay()); },
                                            dayStart = [](Settings&) { return double(progress::dayStart()); };
    const struct {
        const char* button;
        const char* label;
        const char* shown;
        const char* key;
        std::int64_t kept;     // an int key's value
        const char* keptText;  // or a text key's
        const std::function<double(Settings&)>& inEffect;
        double expected;
    } cases[] = {
        {"HatirlamaArti", "HatirlamaDegeri", "91%", "Hatirlama", 91, nullptr, retention, 0.91},
        {"HatirlamaEksi", "HatirlamaDegeri", "89%", "Hatirlama", 89, nullptr, retention, 0.89},
        {"YeniArti", "YeniDegeri", "6", "GunlukYeni", 6, nullptr, perDay, 6},
        {"YeniEksi", "YeniDegeri", "4", "GunlukYeni", 4, nullptr, perDay, 4},
        {"GunBasiIleri", "GunBasiDegeri", "05:00", "GunBasi", 0, "05:00", dayStart, 300},
        {"GunBasiGeri", "GunBasiDegeri", "03:00", "GunBasi", 0, "03:00", dayStart, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Settings s;
        s.tap(c.button);
        EXPECT_EQ(s.text(c.label), c.shown);
        if (c.keptText) EXPECT_EQ(s.h.store().getText(c.key), c.keptText);
        else EXPECT_EQ(s.h.store().getInt(c.key), c.kept);
        EXPECT_EQ(s.h.engine().trace().count("store", c.key), 1) << "one write a tap";
        EXPECT_NEAR(c.inEffect(s), c.expected, 1e-9) << "the rest of the run goes by it at once";
    }
}

// Far past either end a value stops there: it never wraps round, the store is not written once
// it is there, and the button that can go no further fades while its other one is lit.
TEST_F(OgrenmeAyarlariTest, TheEndsHoldAndTheirButtonFades) {
    const struct {
        const char* button;
        const char* other;
        const char* label;
        const char* shown;
        int writes;  // the steps from the default to the end
    } cases[] = {
        {"HatirlamaArti", "HatirlamaEksi", "HatirlamaDegeri", "97%", 7},
        {"HatirlamaEksi", "HatirlamaArti", "HatirlamaDegeri", "80%", 10},
        {"YeniArti", "YeniEksi", "YeniDegeri", "30", 25},
        {"YeniEksi", "YeniArti", "YeniDegeri", "1", 4},
        {"GunBasiIleri", "GunBasiGeri", "GunBasiDegeri", "12:00", 8},
        {"GunBasiGeri", "GunBasiIleri", "GunBasiDegeri", "00:00", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Settings s;
        s.tap(c.button, 40);
        EXPECT_EQ(s.text(c.label), c.shown);
        EXPECT_EQ(s.h.engine().trace().count("store"), c.writes) << "taps at the end write nothing";
        EXPECT_TRUE(s.faded(c.button));
        EXPECT_LT(s.h.find(std::string(c.button) + "/Isaret")->image->color.a, 0.5f) << "its sign fades with it";
        EXPECT_FALSE(s.faded(c.other));
        s.tap(c.other);
        EXPECT_FALSE(s.faded(c.button)) << "a step back lights it again";
        EXPECT_EQ(s.h.find(std::string(c.button) + "/Isaret")->image->color.a, 1.0f);
    }
    EXPECT_EQ(progress::dayStart(), 60) << "the calendar followed the last case to 00:00 and back to 01:00";
}

// What another version or a hand may have kept: out of range it shows, and steps from, the
// default; a day's start between the hours steps to the hour on that side.
TEST_F(OgrenmeAyarlariTest, AValueKeptOutOfRangeShowsTheDefaultAndStepsFromIt) {
    const struct {
        std::function<void(SettingsStore&)> kept;
        const char* label;
        const char* shown;
        const char* button;
        const char* after;
    } cases[] = {
        {[](SettingsStore& st) { st.setInt("Hatirlama", 150); }, "HatirlamaDegeri", "90%", "HatirlamaArti", "91%"},
        {[](SettingsStore& st) { st.setInt("Hatirlama", 79); }, "HatirlamaDegeri", "90%", "HatirlamaEksi", "89%"},
        {[](SettingsStore& st) { st.setInt("Hatirlama", -5); }, "HatirlamaDegeri", "90%", "HatirlamaEksi", "89%"},
        {[](SettingsStore& st) { st.setInt("GunlukYeni", 31); }, "YeniDegeri", "5", "YeniArti", "6"},
        {[](SettingsStore& st) { st.setInt("GunlukYeni", -1); }, "YeniDegeri", "5", "YeniEksi", "4"},
        {[](SettingsStore& st) { st.setText("GunBasi", "13:00"); }, "GunBasiDegeri", "04:00", "GunBasiIleri", "05:00"},
        {[](SettingsStore& st) { st.setText("GunBasi", "dawn"); }, "GunBasiDegeri", "04:00", "GunBasiGeri", "03:00"},
        {[](SettingsStore& st) { st.setText("GunBasi", "04:30"); }, "GunBasiDegeri", "04:30", "GunBasiIleri", "05:00"},
        {[](SettingsStore& st) { st.setText("GunBasi", "04:30"); }, "GunBasiDegeri", "04:30", "GunBasiGeri", "04:00"},
        {[](SettingsStore& st) { st.setInt("Hatirlama", 97); }, "HatirlamaDegeri", "97%", "HatirlamaEksi", "96%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + c.shown);
        Settings s(2, c.kept);
        EXPECT_EQ(s.text(c.label), c.shown);
        s.tap(c.button);
        EXPECT_EQ(s.text(c.label), c.after);
    }
    Settings s(2, [](SettingsStore& st) { st.setInt("GunlukYeni", 99); });
    EXPECT_EQ(s.perDay(), 5) << "the run went by the default, as the card says";
    s.tap("YeniArti");
    EXPECT_EQ(s.h.store().getInt("GunlukYeni"), 6);
    EXPECT_EQ(s.perDay(), 6);
}

// The percent as each language writes it; in Arabic the title at the right and the buttons at
// the left, + the farther.
TEST_F(OgrenmeAyarlariTest, EachLanguageReadsTheRowsItsOwnWay) {
    const struct {
        int lang;
        const char* percent;
        bool rightToLeft;
    } cases[] = {{1, "%90", false}, {2, "90%", false}, {3, "90%", true}, {4, "90\u00a0%", false}, {5, "90%", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        Settings s(c.lang);
        EXPECT_EQ(s.text("HatirlamaDegeri"), c.percent);
        for (const char* row : {"Hatirlama", "Yeni", "GunBasi"}) {
            const std::string r = row, minus = r == "GunBasi" ? "GunBasiGeri" : r + "Eksi",
                              plus = r == "GunBasi" ? "GunBasiIleri" : r + "Arti";
            const float title = s.h.centre(s.h.find(r)).x, value = s.h.centre(s.h.find(r + "Degeri")).x;
            const float m = s.h.centre(s.h.find(minus)).x, p = s.h.centre(s.h.find(plus)).x;
            if (c.rightToLeft) {
                EXPECT_GT(title, 540) << row;
                EXPECT_TRUE(p < value && value < m && m < title) << row << ": + value − title from the left";
                EXPECT_EQ(s.h.find(r)->label->align, Align::Right);
            } else {
                EXPECT_LT(title, 540) << row;
                EXPECT_TRUE(title < m && m < value && value < p) << row;
                EXPECT_EQ(s.h.find(r)->label->align, Align::Left);
            }
        }
    }
}

struct Rect {
    float left, bottom, right, top;
    bool meets(const Rect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

Rect rectOf(test::Harness& h, const Object* o) {
    Vec2 c = h.centre(o);
    return {c.x - o->size.x / 2, c.y - o->size.y / 2, c.x + o->size.x / 2, c.y + o->size.y / 2};
}

// On a first visit the bubbles stand beside the cards they explain, not on the new one, and a
// first tap on a step both clears them and takes the step.
TEST_F(OgrenmeAyarlariTest, TheFirstVisitsHintsKeepOffTheCardAndATapStillSteps) {
    const char* tags[] = {"TR", "EN", "AR", "AL", "ID"};
    for (int lang = 1; lang <= 5; ++lang) {
        SCOPED_TRACE(lang);
        Settings s(lang, [](SettingsStore& st) {
            st.setInt("Ayarlar", 0);
            st.setInt("ilkayarlar", 0);
        });
        const Rect card = rectOf(s.h, s.h.find("KartTekrar"));
        auto bubbles = s.host().findAllWithTag(tags[lang - 1]);
        ASSERT_EQ(bubbles.size(), 3u);
        for (Object* b : bubbles) {
            EXPECT_GT(std::abs(s.host().right(b).x), 0.5f) << b->name << " shows on the first visit";
            EXPECT_FALSE(rectOf(s.h, b).meets(card)) << b->name;
        }
        for (const char* tag : tags) {
            const std::string hint = std::string("Ikiparmak") + tag;
            EXPECT_FALSE(rectOf(s.h, s.h.find(hint)).meets(card)) << hint;
        }
        s.tap("YeniArti");
        EXPECT_EQ(s.text("YeniDegeri"), "6");
        for (Object* b : bubbles)
            EXPECT_LT(std::abs(s.host().right(b).x), 0.01f) << b->name << " goes at the first press";
    }
}

}  // namespace
}  // namespace esma
