// The map of the 99 coloured from a learner's answers, its legend and streak, and a Name's card.

#include "Assets/Kodlar/Ilerleme.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Harness.h"
#include "engine/Object.h"
#include "progress/Queries.h"
#include "tests/support/MapStates.h"

namespace esma {
namespace {

constexpr std::int64_t kDay = 86400, kNoon = 1709287200;  // 2024-03-01, midday UTC

TEST(Ilerleme, ColoursEachNameByWhatTheLearnerKnows) {
    test::Harness h;
    h.store().setInt("Lang", 2);
    ScreenHost& host = h.engine().host();
    // Name 1 answered well for weeks, Name 2 once, Name 3 missed more than known: over three days.
    for (int day = 0; day < 3; ++day) {
        h.engine().setNow(kNoon + day * kDay);
        host.record("2-Er-Rahman", progress::Grade::Good);
        host.record("3-Er-Rahim", progress::Grade::Missed);
    }
    host.record("3-Er-Rahim", progress::Grade::Knew);
    h.engine().setNow(kNoon + 2 * kDay);
    h.open("Ilerleme");
    h.frames(2);

    const auto& states = progress::states(host.progress().read());
    auto colourOf = [&](const char* cell) { return h.find(cell)->image->color; };
    EXPECT_EQ(states[2], progress::NameState::Weak);
    EXPECT_FALSE(colourOf("3") == colourOf("2")) << "weak and learning look different";
    EXPECT_FALSE(colourOf("2") == colourOf("4")) << "learning and new look different";
    EXPECT_TRUE(colourOf("4") == colourOf("99")) << "the new ones alike";
    EXPECT_EQ(host.text(h.find("Yeni/Metin")), "New 97");
    EXPECT_EQ(host.text(h.find("Zayif/Metin")), "Weak 1");
    EXPECT_EQ(host.text(h.find("Giris/Seri")), "Days in a row: 3");

    Vec2 c = h.centre(h.find("3"));
    h.tap(c.x, c.y);
    h.frames(2);
    EXPECT_EQ(host.text(h.find("KartYazilis")), "Ar-Rahim");
    EXPECT_EQ(host.text(h.find("KartDurum")).rfind("Known 1 · Missed 3 · Next: ", 0), 0u) << host.text(h.find("KartDurum"));
    c = h.centre(h.find("50"));
    h.tap(c.x, c.y);
    h.frames(2);
    EXPECT_EQ(host.text(h.find("KartDurum")), "Known 0 · Missed 0 · Next: not studied yet");
}

// No one needs the colours: each state has its mark on the cell and in the legend.
TEST(Ilerleme, EachStateHasAMarkAsWellAsAColour) {
    test::Harness h;
    test::openMapWithEveryState(h);
    ScreenHost& host = h.engine().host();
    auto shown = [&](Object* o) { return std::abs(host.right(o).x) > 0.5f; };
    const struct {
        const char* cell;
        const char* legend;
        const char* mark;  // none: no mark
    } cases[] = {{"1", "Biliniyor", "dogru_isareti"}, {"2", "Zayif", "unlem_isareti"},
                 {"3", "Ogreniliyor", "nokta_isareti"}, {"4", "Yeni", nullptr}};
    for (const auto& c : cases) {
        Object* mark = h.find(std::string(c.cell) + "/Isaret");
        Object* key = h.find(std::string(c.legend) + "/Isaret");
        EXPECT_EQ(shown(mark), c.mark != nullptr) << c.cell;
        EXPECT_EQ(shown(key), c.mark != nullptr) << c.legend;
        if (!c.mark) continue;
        EXPECT_EQ(host.picture(mark).name, c.mark) << c.cell;
        EXPECT_EQ(host.picture(key).name, c.mark) << c.legend;
    }
}

}  // namespace
}  // namespace esma
