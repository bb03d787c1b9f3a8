/*
 * Answers are translated through one table: the enum's value picks the row that holds a grade's
 * letter, scheduler grade and quality. The ways back scan kGrades and give none for an unknown
 * name or letter.
 */
#include "progress/Grade.h"

namespace esma::progress {

namespace {

struct GradeInfo {
    char letter;
    fsrs::Grade grade;
    int quality;
};

// In the order of Grade.
constexpr GradeInfo kInfo[] = {{'k', fsrs::kGood, 4}, {'m', fsrs::kAgain, 1}, {'a', fsrs::kAgain, 1},
                               {'h', fsrs::kHard, 3}, {'g', fsrs::kGood, 4},  {'e', fsrs::kEasy, 5}};

const GradeInfo& info(Grade grade) { return kInfo[int(grade)]; }

}  // namespace

std::optional<Grade> gradeNamed(std::string_view name) {
    for (Grade g : kGrades)
        if (name == nameOf(g)) return g;
    return std::nullopt;
}

char letterOf(Grade grade) { return info(grade).letter; }

std::optional<Grade> gradeOfLetter(char letter) {
    for (Grade g : kGrades)
        if (letter == info(g).letter) return g;
    return std::nullopt;
}

// Follows the table, so a grade mapped to another scheduler grade changes side here too.
bool recalled(Grade grade) { return fsrsGrade(grade) != fsrs::kAgain; }

fsrs::Grade fsrsGrade(Grade grade) { return info(grade).grade; }

int quality(Grade grade) { return info(grade).quality; }

}  // namespace esma::progress
