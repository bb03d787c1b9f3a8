// Reads names/Strings.tsv as the app will and says what is wrong with it, so that a text left
// out in one language stops the build rather than shows nothing on a screen.
//   strings-check FILE

#include <fstream>
#include <iostream>
#include <sstream>

#include "names/Strings.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: strings-check FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "strings-check: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        esma::names::parseStrings(text.str(), argv[1]);
    } catch (const esma::names::StringsError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
