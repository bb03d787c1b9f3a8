/*
 * Reads sets of easily confused Names and answers which Names share a set with a given one.
 * parseConfusables() checks each row cell by cell before keeping it, and a fault throws, so no
 * partial table is returned. confusables() parses the built-in text at its first call, and
 * confusedWith() searches that table unless it is handed other sets.
 */
#include "names/Confusables.h"

#include <algorithm>

#include "names/Names.h"
#include "names/Tsv.h"

namespace esma::names {

extern const char kConfusablesText[];  // names/Confusables.tsv, as the build embeds it

Confusables parseConfusables(std::string_view tsv, const std::string& file) {
    Confusables out;
    bool headed = false;
    forEachRow(tsv, [&](int line, const std::vector<std::string>& cells) {
        const std::string where = file + " line " + std::to_string(line);
        if (!headed) {
            if (cells != std::vector<std::string>{"names"}) throw ConfusablesError(where + ": the header is not \"names\"");
            headed = true;
            return;
        }
        std::vector<std::string> set;
        for (const std::string& cell : cells) {
            // Letter case counts here: "19-El-fettah", the wheel's form, is refused.
            if (indexOf(board(), cell) < 0) throw ConfusablesError(where + ": \"" + cell + "\" is no Name of names/Names.tsv");
            if (std::find(set.begin(), set.end(), cell) != set.end())
                throw ConfusablesError(where + ": \"" + cell + "\" twice in one set");
            set.push_back(cell);
        }
        if (set.size() < 2) throw ConfusablesError(where + ": a set of one Name confuses it with nothing");
        out.push_back(std::move(set));
    });
    if (!headed) throw ConfusablesError(file + ": no header");
    return out;
}

const Confusables& confusables() {
    static const Confusables table = parseConfusables(kConfusablesText);
    return table;
}

std::vector<std::string> confusedWith(std::string_view name, const Confusables& sets) {
    std::vector<std::string> out;
    for (const auto& set : sets) {
        if (std::find(set.begin(), set.end(), name) == set.end()) continue;
        // A Name may stand in several sets. With sets A B C and A C D, asking for A gives B, C, D:
        // the search in out keeps C from coming twice.
        for (const std::string& other : set)
            if (other != name && std::find(out.begin(), out.end(), other) == out.end()) out.push_back(other);
    }
    return out;
}

}  // namespace esma::names
