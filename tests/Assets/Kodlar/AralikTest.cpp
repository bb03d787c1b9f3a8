// The ranges a round asks by: which Names each holds, in the table's order; the Names met, and
// the first ten in their place when none are; and the range kept in the settings, all 99 when
// none or a value of no range is kept.

#include "Assets/Kodlar/Aralik.h"

#include <gtest/gtest.h>

#include "names/Languages.h"
#include "names/Strings.h"
#include "store/Store.h"

namespace esma {
namespace {

using aralik::Aralik;

constexpr std::int64_t kNoon = 1709287200;  // 2024-03-01, midday UTC

std::vector<int> numbers(const aralik::Isimler& isimler) {
    std::vector<int> out;
    for (const names::Entry* e : isimler.liste) out.push_back(e->number);
    return out;
}

std::vector<int> from(int first, int last) {
    std::vector<int> out;
    for (int n = first; n <= last; ++n) out.push_back(n);
    return out;
}

TEST(Aralik, EachRangeHoldsItsNamesInTheTablesOrder) {
    const progress::Progress none;
    const struct {
        Aralik aralik;
        int first, last;
    } cases[] = {{Aralik::Ilk10, 1, 10}, {Aralik::Ilk33, 1, 33}, {Aralik::Orta33, 34, 66}, {Aralik::Son33, 67, 99}, {Aralik::Hepsi, 1, 99}};
    for (const auto& c : cases) {
        const aralik::Isimler isimler = aralik::isimleri(c.aralik, none);
        EXPECT_EQ(numbers(isimler), from(c.first, c.last)) << int(c.aralik);
        EXPECT_FALSE(isimler.yedek);
    }
}

// Met in the review, or answered in a test while the day took no more new Names: either way met.
TEST(Aralik, TheNamesMetAreThoseShownOrAnsweredAndTheFirstTenWhenThereAreNone) {
    progress::Progress p;
    const aralik::Isimler hicbiri = aralik::isimleri(Aralik::Tanistiklarim, p);
    EXPECT_TRUE(hicbiri.yedek) << "said on the screen";
    EXPECT_EQ(numbers(hicbiri), from(1, 10));
    EXPECT_EQ(aralik::tanistiklarim(p), 0);

    progress::meet(p, "40-El-Mukit", kNoon);
    progress::Rules noNew;
    noNew.newPerDay = 1;  // the day's one new Name is met: the answer below meets none
    progress::answer(p, "7-El-Mumin", progress::Grade::Missed, kNoon, noNew);
    progress::answer(p, "99-Es-Sabur", progress::Grade::Knew, kNoon, noNew);
    ASSERT_FALSE(p.names.at("7-El-Mumin").metYet());
    const aralik::Isimler met = aralik::isimleri(Aralik::Tanistiklarim, p);
    EXPECT_FALSE(met.yedek);
    EXPECT_EQ(numbers(met), (std::vector<int>{7, 40, 99}));
    EXPECT_EQ(aralik::tanistiklarim(p), 3);
    EXPECT_TRUE(aralik::tanistim(p, "40-El-Mukit"));
    EXPECT_FALSE(aralik::tanistim(p, "41-El-Hasib"));
}

TEST(Aralik, TheRangeKeptIsAll99UnlessAKnownOneIsKept) {
    const struct {
        std::optional<std::int64_t> stored;
        Aralik read;
    } cases[] = {
        {std::nullopt, Aralik::Hepsi}, {0, Aralik::Hepsi},           {1, Aralik::Ilk10},  {2, Aralik::Ilk33},
        {3, Aralik::Orta33},           {4, Aralik::Son33},           {5, Aralik::Hepsi},  {6, Aralik::Tanistiklarim},
        {7, Aralik::Hepsi},            {-1, Aralik::Hepsi},          {int64_t(1) << 40, Aralik::Hepsi},
    };
    for (const auto& c : cases) {
        auto store = Store::inMemory();
        if (c.stored) store->setInt("Aralik", *c.stored);
        EXPECT_EQ(aralik::kayitli(*store), c.read) << (c.stored ? std::to_string(*c.stored) : "unset");
    }
    auto store = Store::inMemory();
    for (Aralik a : aralik::kAraliklar) {
        EXPECT_TRUE(aralik::kaydet(*store, a));
        EXPECT_EQ(aralik::kayitli(*store), a);
    }
}

TEST(Aralik, EveryRangeIsNamedAndDescribedInEveryLanguage) {
    for (Aralik a : aralik::kAraliklar)
        for (int t = 0; t < names::kTongues; ++t)
            for (const char* key : {aralik::baslik(a), aralik::aciklama(a), aralik::kHicTanismadim})
                EXPECT_NE(names::text(key, names::Tongue(t)), nullptr) << key << " in " << names::kLanguages[t].id;
}

}  // namespace
}  // namespace esma
