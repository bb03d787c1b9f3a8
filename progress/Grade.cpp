#include "progress/Grade.h"

namespace esma::progress {

namespace {

struct GradeInfo {
    char letter;
    int quality;
};

// In the order of Grade.
constexpr GradeInfo kInfo[] = {{'k', 4}, {'m', 1}, {'a', 1}, {'h', 3}, {'g', 4}, {'e', 5}};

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

bool recalled(Grade grade) { return quality(grade) >= 3; }

int quality(Grade grade) { return info(grade).quality; }

}  // namespace esma::progress
