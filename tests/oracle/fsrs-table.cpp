// The scheduler's answers for the oracle test (tests/oracle/fsrs.test.mjs) to hold against a
// peer's. On stdin a case a line, steps "DAYS GRADE" apart by spaces ("0 3 1 3 3 1": a first
// good, a good a day later, an again three days after that). A plain line asks the memory model:
// for each step its stability, difficulty and interval in days. A line that begins "card" asks
// the scheduler: for each step the phase (0 new, 1 learning, 2 review, 3 relearning), the step,
// the stability, the difficulty, and the minutes or the days until the Name comes back.

#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "progress/Fsrs.h"

int main() {
    using namespace esma::progress;
    const fsrs::Parameters p;
    std::cout << std::setprecision(12);
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream steps(line);
        const bool cards = line.rfind("card", 0) == 0;
        if (cards) steps.ignore(4);
        std::optional<fsrs::Memory> m;
        fsrs::Card card;
        double days = 0;
        int grade = 0;
        const char* gap = "";
        while (steps >> days >> grade) {
            if (grade < fsrs::kAgain || grade > fsrs::kEasy) return 2;
            std::cout << gap;
            gap = " ";
            if (cards) {
                const fsrs::Outcome o = fsrs::review(p, card, days, fsrs::Grade(grade));
                card = o.card;
                std::cout << int(card.phase) << ' ' << card.step << ' ' << card.memory->stability << ' '
                          << card.memory->difficulty << ' ' << o.minutes << ' ' << o.days;
                continue;
            }
            m = fsrs::next(p, m, days, fsrs::Grade(grade));
            std::cout << m->stability << ' ' << m->difficulty << ' ' << fsrs::interval(p, m->stability);
        }
        std::cout << '\n';
    }
    return 0;
}
