#pragma once
// What a learner's answer says about a Name: "knew" or "missed" from the recall tests, and
// the review's four grades. A test's "knew" counts as "good" and its "missed" as "again".

#include <optional>
#include <string_view>

#include "progress/Fsrs.h"

namespace esma::progress {

enum class Grade { Knew, Missed, Again, Hard, Good, Easy };

inline constexpr Grade kGrades[] = {Grade::Knew, Grade::Missed, Grade::Again, Grade::Hard, Grade::Good, Grade::Easy};

// "knew", "missed", "again", "hard", "good", "easy": what the trace and the scripts call them.
inline const char* nameOf(Grade grade) {
    constexpr const char* kNames[] = {"knew", "missed", "again", "hard", "good", "easy"};
    return kNames[int(grade)];
}
std::optional<Grade> gradeNamed(std::string_view name);

// One letter a grade, as the store keeps a Name's recent answers.
char letterOf(Grade grade);
std::optional<Grade> gradeOfLetter(char letter);

// The learner recalled the Name: every grade but "missed" and "again".
bool recalled(Grade grade);

// The scheduler's grade: again, hard, good or easy.
fsrs::Grade fsrsGrade(Grade grade);

// SM-2's quality of response: again 1 (wrong, but known once shown), hard 3, good 4, easy 5.
// What the records of earlier versions were scheduled by.
int quality(Grade grade);

}  // namespace esma::progress
