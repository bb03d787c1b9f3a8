// The practice's questions: what each kind shows, four different choices with the Names easily
// confused first, a round of Names from its range each once with the kinds mixed, and the same
// round from the same seed.

#include "Assets/Kodlar/AlistirmaSorulari.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "names/Confusables.h"
#include "names/Names.h"

namespace esma {
namespace {

using alistirma::Tur;

// The lookup is dereferenced unchecked, so a name passed here must be a key the catalogue holds,
// number and all, such as "15-El-Gaffar"; a mistyped one crashes the test instead of failing it.
const names::Entry& entry(const char* name) { return *names::entryFor(name); }

// A set drops repeats, so a size of 4 proves that the four choices are four different Names. Their
// order on the screen is lost here.
std::set<std::string> choiceNames(const alistirma::Soru& s) {
    std::set<std::string> out;
    for (const names::Entry* e : s.secenekler) out.insert(e->name);
    return out;
}

// Both ends are included and count from 1, while the catalogue is indexed from 0: range(5, 7)
// takes the indices 4, 5 and 6. Nothing checks the bounds, so first must be at least 1 and last no
// more than the catalogue's size.
std::vector<const names::Entry*> range(int first, int last) {
    std::vector<const names::Entry*> out;
    for (int n = first; n <= last; ++n) out.push_back(&names::catalogue()[size_t(n - 1)]);
    return out;
}

TEST(AlistirmaSorulari, EachKindShowsOnItsChoicesWhatItsReaderReads) {
    const names::Entry& e = entry("15-El-Gaffar");
    const struct {
        Tur tur;
        names::Tongue dil;
        std::string shown;
    } cases[] = {
        {Tur::Anlam, names::kTurkish, e.arabic + "\nEl-Gaffâr"},
        {Tur::Ses, names::kEnglish, e.arabic + "\nAl-Ghaffar"},
        {Tur::Anlam, names::kArabic, e.arabic},
        {Tur::Arapca, names::kGerman, "Al-Ghaffar"},
        {Tur::Arapca, names::kTurkish, "El-Gaffâr"},
        {Tur::Arapca, names::kArabic, e.meaning[names::kArabic]},  // an Arabic reader is asked its meaning
    };
    for (const auto& c : cases) EXPECT_EQ(alistirma::yazisi(e, c.tur, c.dil), c.shown) << alistirma::adi(c.tur) << " in " << c.dil;
}

// A Name's confusables are its wrong choices while there are any; the rest come from the 99.
TEST(AlistirmaSorulari, TheWrongChoicesAreTheNamesEasilyConfusedFirst) {
    // The answer takes one of the four places, so `among` is the number of confusables or 3,
    // whichever is less: 78-El-Muteali has four and shows three, while 9-El-Aziz has none and
    // takes all its wrong choices from elsewhere.
    const struct {
        const char* answer;
        std::set<std::string> confusables;  // what the table holds for it
        size_t among;                        // how many of them stand among the choices
    } cases[] = {
        {"69-El-Kadir", {"70-El-Muktedir"}, 1},
        {"2-Er-Rahman", {"3-Er-Rahim", "83-Er-Rauf"}, 2},
        {"12-El-Halik", {"13-El-Bari", "14-El-Musavvir"}, 2},
        {"35-El-Gafur", {"15-El-Gaffar", "82-El-Afuvv"}, 2},
        {"77-El-Vali", {"56-El-Veliyy", "53-El-Vekil", "78-El-Muteali"}, 3},
        {"78-El-Muteali", {"34-El-Azim", "38-El-Kebir", "37-El-Aliyy", "77-El-Vali"}, 3},  // two sets, more than fit
        {"9-El-Aziz", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const auto table = names::confusedWith(c.answer);
        // The table is checked before the choices, so an edit to it shows up here by itself and
        // not only as a puzzling count further down.
        EXPECT_EQ(std::set<std::string>(table.begin(), table.end()), c.confusables);
        // The choices are drawn at random, so one seed could pass by luck; forty seeds with three
        // kinds each make 120 draws for every answer.
        for (std::uint64_t seed = 0; seed < 40; ++seed)
            for (Tur tur : {Tur::Anlam, Tur::Ses, Tur::Arapca}) {
                // A new generator for each kind makes the draw depend on the seed alone, so the
                // seed in a failure message is enough to repeat it.
                alistirma::Zar zar(seed);
                const alistirma::Soru s = alistirma::soru(entry(c.answer), tur, names::kEnglish, zar);
                const std::set<std::string> choices = choiceNames(s);
                ASSERT_EQ(choices.size(), 4u) << "four different Names, seed " << seed;
                // Here `dogru` is an index from 0 into the choices; on the practice's screen the
                // field of the same name counts from 1.
                EXPECT_EQ(s.secenekler[size_t(s.dogru)]->name, c.answer);
                EXPECT_EQ(s.isim->name, c.answer);
                size_t confused = 0;
                // A set's count is 0 or 1, so the sum is how many confusables were chosen. For
                // 78-El-Muteali three of the four are found, and which one is left out may change
                // with the seed.
                for (const std::string& n : c.confusables) confused += choices.count(n);
                EXPECT_EQ(confused, c.among) << "seed " << seed;
            }
    }
}

// Different Names are not enough: if two choices read alike, a reader could not tell the right one
// from the wrong. So the texts shown are compared, for each Name in each language.
TEST(AlistirmaSorulari, NoTwoChoicesShowTheSameWordsInAnyLanguage) {
    for (int t = 0; t < names::kTongues; ++t)
        for (const names::Entry& e : names::catalogue())
            for (Tur tur : {Tur::Anlam, Tur::Arapca}) {
                // The seed is fixed by the Name and the language, so a failure repeats: the Name
                // numbered 3 in language 2 draws from seed 23.
                alistirma::Zar zar(std::uint64_t(e.number) * 7 + std::uint64_t(t));
                const alistirma::Soru s = alistirma::soru(e, tur, names::Tongue(t), zar);
                std::set<std::string> shown;
                for (const names::Entry* c : s.secenekler) shown.insert(alistirma::yazisi(*c, tur, names::Tongue(t)));
                EXPECT_EQ(shown.size(), 4u) << e.name;
            }
}

TEST(AlistirmaSorulari, ARoundAsksNamesOfItsRangeOnceEachWithTheKindsMixed) {
    // A round asks ten questions or as many as the range has Names, whichever is less: 34–66 holds
    // 33 and asks 10, 5–7 asks 3.
    const struct {
        int first, last;
        size_t questions;
    } cases[] = {{1, 99, 10}, {1, 10, 10}, {34, 66, 10}, {5, 7, 3}, {42, 43, 2}, {99, 99, 1}};
    for (const auto& c : cases)
        for (std::uint64_t seed : {0ULL, 1ULL, 99ULL, 4294967295ULL}) {
            SCOPED_TRACE(std::to_string(c.first) + "–" + std::to_string(c.last) + ", seed " + std::to_string(seed));
            const auto round = alistirma::yeniTur(range(c.first, c.last), seed, names::kEnglish);
            ASSERT_EQ(round.size(), c.questions);
            std::set<int> asked;
            // Indexed by the kind's own value, so this relies on the three kinds being 0, 1 and 2;
            // a fourth kind needs a larger array.
            int kinds[3] = {};
            for (const alistirma::Soru& s : round) {
                EXPECT_GE(s.isim->number, c.first);
                EXPECT_LE(s.isim->number, c.last);
                asked.insert(s.isim->number);
                ++kinds[int(s.tur)];
                EXPECT_EQ(choiceNames(s).size(), 4u) << "four choices, from the 99 when the range has fewer";
            }
            EXPECT_EQ(asked.size(), c.questions) << "no Name twice in a round";
            // The division drops the remainder: of ten questions each kind must have at least 3,
            // which leaves only 4, 3 and 3 in some order. With one or two questions the bound is
            // 0, as some kind has to be absent.
            for (int k : kinds) EXPECT_GE(k, int(c.questions) / 3) << "each kind as often as the others, give or take one";
        }
    // No Names to ask gives a round without questions, not an error.
    EXPECT_TRUE(alistirma::yeniTur({}, 3, names::kEnglish).empty());
}

TEST(AlistirmaSorulari, TheSameSeedPlaysTheSameRound) {
    // Flattens a round to text: for each question its kind, Name and right place, then its choices
    // in order. Two rounds are equal only if all of that is, the order of questions and choices
    // included.
    auto played = [](std::uint64_t seed) {
        std::vector<std::string> out;
        for (const alistirma::Soru& s : alistirma::yeniTur(range(1, 99), seed, names::kTurkish)) {
            out.push_back(std::string(alistirma::adi(s.tur)) + " " + s.isim->name + " " + std::to_string(s.dogru));
            for (const names::Entry* e : s.secenekler) out.push_back(e->name);
        }
        return out;
    };
    EXPECT_EQ(played(7), played(7));
    EXPECT_NE(played(7), played(8));
    // The numbers themselves stay as they are on every machine: a script's round depends on them.
    alistirma::Zar zar(0);
    // Comparing a seed with itself would still pass after a change to the generator, since both
    // sides would change together. Only a fixed value catches that.
    EXPECT_EQ(zar.sonraki(), 0xE220A8397B1DCDAFULL);
}

TEST(AlistirmaSorulari, ASeedIsAWholeNumberInDecimalDigits) {
    // An empty optional means the text is refused, which keeps it apart from 0, a valid seed. The
    // limit is 4294967295 although the type is wider, and the last text is too large even for 64
    // bits, so it must be refused and not wrapped round to some other number.
    const struct {
        const char* text;
        std::optional<std::uint64_t> seed;
    } cases[] = {{"0", 0},          {"7", 7},        {"4294967295", 4294967295ULL}, {"4294967296", std::nullopt},
                 {"", std::nullopt}, {"-1", std::nullopt}, {"+3", std::nullopt},      {"12a", std::nullopt},
                 {" 5", std::nullopt}, {"99999999999999999999", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(alistirma::tohumu(c.text), c.seed) << c.text;
}

}  // namespace
}  // namespace esma
