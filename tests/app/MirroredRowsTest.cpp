// A row of buttons reads left to right in the languages that do, and right to left in Arabic:
// in every state of every screen, each row of two or more buttons a user sees in English
// stands in Arabic in the opposite order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Harness.h"
#include "names/Languages.h"
#include "support/ScreenStates.h"

namespace esma {
namespace {

// What a button does, which does not change with the language: the operations it calls.
std::string whatItDoes(const Object& o) {
    std::string ops;
    for (const BoundOperation& b : o.button->operations) ops += b.name + " ";
    return ops;
}

// The visible buttons of a screen in rows (by their height on the screen, to 20 design pixels),
// each row left to right; rows of one are left out.
std::map<int, std::vector<std::string>> rows(const test::ScreenState& state, const names::Language& language) {
    test::Harness h;
    test::reach(h, state, language);
    std::map<int, std::vector<std::pair<float, std::string>>> found;
    h.screen().search([&](Object& o) {
        if (!o.button || o.button->operations.empty() || !o.activeInTree()) return false;
        if (std::fabs(h.engine().host().right(&o).x) < 0.5f) return false;  // turned away: not shown
        const Vec2 c = h.centre(&o);
        found[int(std::lround(c.y / 20))].push_back({c.x, whatItDoes(o)});
        return false;
    });
    std::map<int, std::vector<std::string>> out;
    for (auto& [y, row] : found) {
        if (row.size() < 2) continue;
        std::sort(row.begin(), row.end());
        for (const auto& [x, ops] : row) out[y].push_back(ops);
    }
    return out;
}

TEST(MirroredRows, EveryRowOfButtonsReadsTheOtherWayInArabic) {
    const names::Language& english = *names::languageOf(2);
    const names::Language& arabic = *names::languageOf(3);
    for (const test::ScreenState& state : test::screenStates()) {
        SCOPED_TRACE(state.name);
        const auto left = rows(state, english), right = rows(state, arabic);
        EXPECT_EQ(left.size(), right.size()) << "the same rows in both";
        for (const auto& [y, row] : left) {
            auto mirrored = right.find(y);
            if (mirrored == right.end()) {
                ADD_FAILURE() << "no row in Arabic at " << y * 20;
                continue;
            }
            std::vector<std::string> reversed(row.rbegin(), row.rend());
            EXPECT_EQ(mirrored->second, reversed) << "the row at " << y * 20;
        }
    }
}

}  // namespace
}  // namespace esma
