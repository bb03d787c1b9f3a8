#include "app/ScriptCommands.h"

#include <map>

#include "Assets/Kodlar/AlistirmaSorulari.h"
#include "Assets/Kodlar/Process.h"
#include "names/Names.h"
#include "progress/Calendar.h"
#include "progress/Queries.h"

namespace esma {

namespace {

using Words = std::vector<std::string>;

void requireName(const std::string& name) {
    if (names::indexOf(names::board(), name) < 0) script::usage("no Name '" + name + "' (a board name: 12-El-Halik)");
}

// A local time (2024-03-01T09:30), seconds since the epoch, or a step from now: +3d, +2h,
// +30m, +90s (seconds without a unit).
void now(Engine& engine, const Words& w) {
    const std::string& t = w[1];
    if (!t.empty() && t[0] == '+') {
        static const std::map<char, std::int64_t> units = {{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};
        auto unit = units.find(t.back());
        const std::int64_t size = unit == units.end() ? 1 : unit->second;
        const std::string amount = t.substr(1, t.size() - (unit == units.end() ? 1 : 2));
        // A hundred years at most a step: past any script's need, far inside the clock.
        const std::int64_t later = engine.now() + script::whole(amount, "a time step", 36500.0 * 86400 / double(size)) * size;
        if (later > progress::kLatest) script::usage("the clock cannot go past the year 9999");
        engine.setNow(later);
        return;
    }
    auto seconds = progress::localTime(t);
    if (!seconds)
        script::usage("expected a local time (2024-03-01T09:30), seconds since the epoch or a step (+1d), got '" + t + "'");
    engine.setNow(*seconds);
}

// An answer or a first meeting written straight to the progress, as one given in an earlier
// launch: not traced.
void answer(Engine& engine, const Words& w) {
    auto grade = progress::gradeNamed(w[2]);
    if (!grade && w[2] != "met")
        script::usage("expected a grade (knew, missed, again, hard, good or easy) or met, got '" + w[2] + "'");
    requireName(w[1]);
    if (grade) engine.progress().inner().record(w[1], *grade, engine.now());
    else engine.progress().inner().meet(w[1], engine.now());
}

void expectState(Engine& engine, const Words& w) {
    auto want = progress::stateNamed(w[3]);
    if (!want) script::usage("expected a state (new, learning, known or weak), got '" + w[3] + "'");
    requireName(w[2]);
    progress::NameState seen = progress::stateOf(engine.progress().read(), w[2], engine.progress().rules());
    if (seen != *want) script::fail("progress " + w[2] + " " + w[3], progress::nameOf(seen));
}

// Learner's days until the Name is due, as the review's buttons and the map's card count them.
void expectDue(Engine& engine, const Words& w) {
    requireName(w[2]);
    const std::int64_t want = script::whole(w[3], "a number of days", 36500);
    const auto& names = engine.progress().read().names;
    auto r = names.find(w[2]);
    if (r == names.end() || !r->second.metYet()) script::fail("due " + w[2] + " " + w[3], "not met");
    const std::int64_t seen = progress::daysUntilDue(r->second, engine.now());
    if (seen != want) script::fail("due " + w[2] + " " + w[3], std::to_string(seen));
}

// The seed of the next practice round, as --seed gives the first: a script plays a known round.
void seed(const Words& w) {
    auto seed = alistirma::tohumu(w[1]);
    if (!seed) script::usage("expected a seed, a whole number from 0 to " + std::to_string(alistirma::kEnBuyukTohum) + ", got '" + w[1] + "'");
    process().alistirmaTohumu = *seed;
}

}  // namespace

void addProgressCommands(Runner& runner, Engine& engine) {
    runner.addCommand("now", {1, 1, [&engine](const Words& w) { now(engine, w); }});
    runner.addCommand("progress", {2, 2, [&engine](const Words& w) { answer(engine, w); }});
    runner.addExpectation("progress", {2, 2, [&engine](const Words& w) { expectState(engine, w); }});
    runner.addExpectation("due", {2, 2, [&engine](const Words& w) { expectDue(engine, w); }});
    runner.addCommand("seed", {1, 1, seed});
}

}  // namespace esma
