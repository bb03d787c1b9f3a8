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

// The drum's rows are pictures, not buttons: its three Names read from the right in Arabic, in
// every row, turned or not; and the box a finger taps over a Name says that Name, in every
// language.
std::vector<std::string> rowRead(test::Harness& h, const std::string& row) {
    std::vector<std::pair<float, std::string>> names;
    for (const char* n : {"/Esma1", "/Esma2", "/Esma3"}) {
        const Object* o = h.find(row + n);
        names.push_back({h.centre(o).x, o->sprite->picture.name});
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> out;
    for (const auto& [x, name] : names) out.push_back(name);
    return out;
}

TEST(MirroredRows, TheDrumsNamesReadFromTheRightInArabic) {
    for (const names::Language& l : names::kLanguages) {
        SCOPED_TRACE(l.id);
        test::Harness h;
        test::reach(h, {"Taslizemin", "Taslizemin", "drag 540 500 540 525 3\nframes 12\n"}, l);
        for (const char* row : {"Tambur/Satir1", "Tambur/Satir2", "Tambur/Satir33"}) {
            std::vector<std::string> read = rowRead(h, row), designed;
            for (const char* n : {"/Esma1", "/Esma2", "/Esma3"}) designed.push_back(h.find(row + std::string(n))->sprite->picture.name);
            if (l.rightToLeft) std::reverse(designed.begin(), designed.end());
            EXPECT_EQ(read, designed) << row;
        }
        // The drum turned one row on: the front row is row 2, Names 4 to 6.
        for (const char* n : {"/Esma1", "/Esma2", "/Esma3"}) {
            const Object* name = h.find(std::string("Tambur/Satir2") + n);
            const Vec2 at = h.centre(name);
            h.tap(at.x, at.y);
            h.frames(2);
            EXPECT_EQ(h.find("Resim")->image->picture.name, name->sprite->picture.name) << "the box over " << n;
            h.frames(90);  // past the pause after a tap
        }
    }
}

}  // namespace
}  // namespace esma
