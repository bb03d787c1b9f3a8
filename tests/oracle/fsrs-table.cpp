// The memory model's answers for the oracle test (tests/oracle/fsrs.test.mjs) to hold against a
// peer's: on stdin a case a line, steps "DAYS GRADE" apart by spaces ("0 3 1 3 3 1": a first
// good, a good a day later, an again three days after that); on stdout, for each step, the
// stability, the difficulty and the interval in days, one line a case.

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
        std::optional<fsrs::Memory> m;
        double days = 0;
        int grade = 0;
        const char* gap = "";
        while (steps >> days >> grade) {
            if (grade < fsrs::kAgain || grade > fsrs::kEasy) return 2;
            m = fsrs::next(p, m, days, fsrs::Grade(grade));
            std::cout << gap << m->stability << ' ' << m->difficulty << ' ' << fsrs::interval(p, m->stability);
            gap = " ";
        }
        std::cout << '\n';
    }
    return 0;
}
