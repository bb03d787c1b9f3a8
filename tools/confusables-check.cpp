// Reads names/Confusables.tsv as the app will and says what is wrong with it, so that a set
// naming a Name the table does not have stops the build rather than a practice question.
//   confusables-check FILE

#include <fstream>
#include <iostream>
#include <sstream>

#include "names/Confusables.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: confusables-check FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "confusables-check: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        esma::names::parseConfusables(text.str(), argv[1]);
    } catch (const esma::names::ConfusablesError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
