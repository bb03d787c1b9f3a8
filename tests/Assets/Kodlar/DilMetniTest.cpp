// A text in the user's language, by its key, and the elements Arabic readers look for on the
// other side: the screens that all languages share, in each language.

#include "Assets/Kodlar/DilMetni.h"

#include <gtest/gtest.h>

#include "engine/Harness.h"
#include "engine/Object.h"
#include "names/Strings.h"

namespace esma {
namespace {

struct Opened {
    Opened(int lang, const std::string& screen) {
        h.store().setInt("Lang", lang);
        h.open(screen);
        h.frames(1);
    }
    test::Harness h;
};

TEST(DilMetni, ATextByItsKeyInEachLanguage) {
    for (int lang = 1; lang <= 4; ++lang) {
        Opened o(lang, "Ayarlar");
        ASSERT_NE(o.h.find("Baslik"), nullptr);
        EXPECT_EQ(o.h.find("Baslik")->label->text, *names::text("Ayarlar.Baslik", names::tongueOf(lang))) << lang;
    }
}

// The way back stands at the right, pointing right, in Arabic; at the left elsewhere.
TEST(DilMetni, TheWayBackIsMirroredInArabicOnEveryScreenThatSharesIt) {
    for (const char* screen : {"Ayarlar", "Petek", "Simit", "Taslizemin", "Tekrar", "Tesbih", "Ilerleme", "Alistirma"})
        for (int lang = 1; lang <= 4; ++lang) {
            SCOPED_TRACE(std::string(screen) + " in " + std::to_string(lang));
            Opened o(lang, screen);
            const Object* back = o.h.find("Geri");
            ASSERT_NE(back, nullptr);
            ASSERT_TRUE(back->image.has_value());
            if (lang == 3) {
                EXPECT_GT(o.h.centre(back).x, 540);
                EXPECT_EQ(back->image->picture.name, "geri_sag");
            } else {
                EXPECT_LT(o.h.centre(back).x, 540);
                EXPECT_EQ(back->image->picture.name, "geri");
            }
        }
}

}  // namespace
}  // namespace esma
