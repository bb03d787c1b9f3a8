// The states the legibility check walks show one Name or two; the recall tests, the practice and
// the review show each of the 99 in the same boxes. Every Name's words, in every language, are
// drawn there as large as the legibility check asks of any text: 36 design pixels, 40 in Arabic.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Assets/Kodlar/AlistirmaSorulari.h"
#include "Assets/Kodlar/IsimYazisi.h"
#include "engine/Harness.h"
#include "engine/sdl/Typesetter.h"
#include "names/Catalogue.h"
#include "names/Languages.h"

namespace esma {
namespace {

struct NameBox {
    const char* screen;
    const char* label;  // its path on the screen
    std::function<std::string(const names::Entry&, names::Tongue)> words;
};

std::function<std::string(const names::Entry&, names::Tongue)> field(const char* alan) {
    return [alan](const names::Entry& e, names::Tongue t) { return IsimYazisi::metin(e, alan, t); };
}

const NameBox kBoxes[] = {
    {"KolayTest", "Kart/Yazilis", field("yazilis")},
    {"KolayTest", "Kart/Anlam", field("anlam")},
    {"Alistirma", "Soru/Anlam", field("anlam")},
    {"Alistirma", "Soru/Cumle", field("aciklama")},
    {"Alistirma", "Soru/Secenek1/Yazilis", field("yazilis")},
    {"Alistirma", "Soru/Secenek1/Metin",
     [](const names::Entry& e, names::Tongue t) { return alistirma::yazisi(e, alistirma::Tur::Arapca, t); }},
    {"Alistirma", "Soru/CevapIsim", field("isim")},
    {"Alistirma", "Soru/CevapAnlam", field("anlam")},
    {"Tekrar", "Yazilis", field("isim")},
    {"Tekrar", "Anlam", field("anlam")},
    {"Tekrar", "Aciklama", field("aciklama")},
};

TEST(NameTexts, EveryNameIsDrawnLargeEnoughWhereTheTestsPracticeAndReviewShowIt) {
    Typesetter typesetter(test::fonts());
    for (const names::Language& l : names::kLanguages) {
        const names::Tongue tongue = names::tongueOf(l.code);
        for (const NameBox& box : kBoxes) {
            SCOPED_TRACE(std::string(box.screen) + " " + box.label + " in " + l.id);
            test::Harness h;
            h.store().setInt("Lang", l.code);
            h.store().setInt("FirstLaunch", 1);
            h.open(box.screen);
            h.frames(1);
            const Object* o = h.find(box.label);
            ASSERT_TRUE(o && o->label);
            for (const names::Entry& e : names::catalogue()) {
                const std::string text = box.words(e, tongue);
                if (text.empty()) continue;
                const auto set = typesetter.set(text, o->label->font, o->label->size, int(o->size.x), int(o->size.y));
                EXPECT_GE(set.size, hasArabic(text) ? 40 : 36) << e.name << ": " << text;
            }
        }
    }
}

}  // namespace
}  // namespace esma
