#pragma once
// The Names a learner easily takes for one another (El-Gaffar, El-Gafur and El-Afuvv; El-Kabid
// and El-Basit), in sets: one table, names/Confusables.tsv, compiled into the app as the Names'
// table is. A practice question draws its wrong choices from a Name's sets before any other, so
// that it asks for the difference that matters. The build refuses a table that names a Name
// the app does not have.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace esma::names {

// Each set as the board's resource names ("15-El-Gaffar"), in the table's order.
using Confusables = std::vector<std::vector<std::string>>;

struct ConfusablesError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The sets of a table in the format of names/Confusables.tsv: a header "names", then a set a
// row, its Names separated by tabs. Throws ConfusablesError naming the line of the first fault:
// a cell that is no Name of the board, a Name twice in one set, a set of fewer than two.
Confusables parseConfusables(std::string_view tsv, const std::string& file = "names/Confusables.tsv");

// The table built into the app.
const Confusables& confusables();

// Every Name that shares a set with `name` (a board resource name), each once, in the order the
// table gives them; none for a Name in no set, or a text that is no Name.
std::vector<std::string> confusedWith(std::string_view name, const Confusables& sets = confusables());

}  // namespace esma::names
