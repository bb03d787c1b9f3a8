// The Names easily taken for one another: the table built into the app, the sets a Name stands
// in, and the faults a table can have, each refused with its line as the build runs it.

#include "names/Confusables.h"

#include <gtest/gtest.h>

#include "names/Names.h"

namespace esma {
namespace {

TEST(Confusables, TheTableBuiltInHoldsThePairsLearnersMixUp) {
    const names::Confusables& sets = names::confusables();
    EXPECT_GT(sets.size(), 20u);
    for (const auto& set : sets)
        for (const std::string& name : set) EXPECT_GE(names::indexOf(names::board(), name), 0) << name;
    const struct {
        const char* name;
        const char* other;
    } pairs[] = {{"35-El-Gafur", "15-El-Gaffar"}, {"15-El-Gaffar", "82-El-Afuvv"}, {"12-El-Halik", "14-El-Musavvir"},
                 {"69-El-Kadir", "70-El-Muktedir"}, {"2-Er-Rahman", "3-Er-Rahim"},  {"20-El-Alim", "32-El-Habir"},
                 {"54-El-Kaviyy", "55-El-Metin"},   {"88-El-Ganiyy", "89-El-Mugni"}, {"21-El-Kabid", "22-El-Basit"},
                 {"23-El-Hafid", "24-Er-Rafi"},     {"25-El-Muizz", "26-El-Muzill"}, {"73-El-Evvel", "74-El-Ahir"},
                 {"75-Ez-Zahir", "76-El-Batin"},    {"77-El-Vali", "78-El-Muteali"}, {"57-El-Hamid", "49-El-Mecid"},
                 {"79-El-Berr", "80-El-Tevvab"}};
    for (const auto& p : pairs) {
        const auto with = names::confusedWith(p.name);
        EXPECT_NE(std::find(with.begin(), with.end(), p.other), with.end()) << p.name << " and " << p.other;
        const auto back = names::confusedWith(p.other);
        EXPECT_NE(std::find(back.begin(), back.end(), p.name), back.end()) << "each is taken for the other";
    }
}

TEST(Confusables, ANameIsConfusedWithEveryOtherOfItsSetsOnce) {
    const names::Confusables sets = names::parseConfusables("names\n1-Allah\t2-Er-Rahman\t3-Er-Rahim\n3-Er-Rahim\t2-Er-Rahman\t83-Er-Rauf\n");
    const struct {
        const char* name;
        std::vector<std::string> with;
    } cases[] = {
        {"3-Er-Rahim", {"1-Allah", "2-Er-Rahman", "83-Er-Rauf"}},
        {"83-Er-Rauf", {"3-Er-Rahim", "2-Er-Rahman"}},
        {"9-El-Aziz", {}},
        {"no Name", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(names::confusedWith(c.name, sets), c.with) << c.name;
}

TEST(Confusables, AFaultyTableIsRefusedNamingItsLine) {
    const struct {
        std::string tsv, said;
    } cases[] = {
        {"name\n1-Allah\t2-Er-Rahman\n", "t.tsv line 1: the header is not \"names\""},
        {"names\n67-El-Vahid\t68-El-Ehad\n", "t.tsv line 2: \"68-El-Ehad\" is no Name"},
        {"names\n# a comment\n2-er-rahman\t3-Er-Rahim\n", "t.tsv line 3: \"2-er-rahman\" is no Name"},
        {"names\n2-Er-Rahman\t3-Er-Rahim\t2-Er-Rahman\n", "line 2: \"2-Er-Rahman\" twice in one set"},
        {"names\n2-Er-Rahman\n", "line 2: a set of one Name"},
        {"names\n2-Er-Rahman\t\n", "line 2: \"\" is no Name"},
        {"", "t.tsv: no header"},
    };
    for (const auto& c : cases) {
        try {
            names::parseConfusables(c.tsv, "t.tsv");
            ADD_FAILURE() << "taken: " << c.tsv;
        } catch (const names::ConfusablesError& e) {
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace esma
