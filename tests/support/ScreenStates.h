#pragma once
// The states of the screens a user reaches, each in every language: every screen as it opens
// (on a first visit, with its hints) and the states reached from there by taps (a card shown,
// a summary, a warning, a panel). Each state is reached with the headless runner's own script
// lines, so it is the user's path that leads there. The checks of what a screen shows (its
// texts' drawn size, its buttons' size, what overlaps) walk this one table.

#include <functional>
#include <string>
#include <vector>

#include "engine/Harness.h"
#include "names/Languages.h"

namespace esma::test {

struct ScreenState {
    std::string name;    // "Petek: the card", as failures name it
    std::string screen;  // a screen every language shares, or a language's own: "@mainMenu"
    std::string script;  // runner lines from the screen as it opens to the state; may be empty
    std::vector<std::pair<std::string, int>> stored = {};  // whole numbers the store holds before it opens
};

const std::vector<ScreenState>& screenStates();

// The screen a state opens in a language: its own name, or that language's screen.
std::string screenIn(const ScreenState& state, const names::Language& language);

// Opens the state in a fresh harness as a user who has chosen `language` (past the first
// launch) would reach it; a script line that fails fails the test.
void reach(Harness& h, const ScreenState& state, const names::Language& language);

// Each state in each language, opened afresh.
void onEveryState(const std::function<void(Harness&, const ScreenState&, const names::Language&)>& check);

}  // namespace esma::test
