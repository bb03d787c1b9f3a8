// Every text a user can see on every screen, in every language, is at least 36 design pixels,
// or 30 for a secondary caption.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "engine/Harness.h"
#include "engine/sdl/Typesetter.h"
#include "names/Languages.h"
#include "support/ScreenStates.h"

namespace esma {
namespace {

// The captions under a title or a bead that a reader may pass over, and the help bubbles.
const std::set<std::string> kSecondary = {"Ipucu", "Kaydir", "SesAciklama", "SlaytEfektiAciklama",
                                          "DokunmaEfektiAciklama", "HatirlamaAciklama", "YeniAciklama",
                                          "GunBasiAciklama", "YedekAciklama", "KartAciklama", "KartDurum", "Sayim", "Liste"};

// The screens every language shares, and (by the language table) those made for each one.
const char* const kShared[] = {"Tesbih", "TesbihSecmeDeneme", "Petek", "Ayarlar", "Sayac", "Simit", "KolayTest",
                               "OrtaTest", "ZorTest", "Taslizemin", "Ilerleme", "Tekrar", "Alistirma", "Baslangic",
                               "GirisSahnesi", "ilkdilsayfasi"};
const char* names::Language::* const kOwn[] = {&names::Language::introduction, &names::Language::mainMenu,
                                               &names::Language::memorizing, &names::Language::tests};

bool secondary(const Object& o) {
    auto bubble = [](const std::string& tag) {
        return std::any_of(std::begin(names::kLanguages), std::end(names::kLanguages),
                           [&](const names::Language& l) { return tag == l.hintTag; });
    };
    return kSecondary.count(o.name) || (o.parent() && bubble(o.parent()->tag));
}

bool visible(test::Harness& h, Object& o) {
    if (!o.activeInTree() || std::fabs(h.engine().host().right(&o).x) < 0.01f) return false;
    Vec2 c = h.centre(&o);
    return c.x >= 0 && c.x <= kDesignWidth && c.y >= 0 && c.y <= kDesignHeight;
}

// Each screen in each language, opened afresh as a user who has chosen that language sees it.
template <class F>
void onEveryScreen(F&& check) {
    auto open = [&](const std::string& screen, const names::Language& l, const std::string& kind) {
        SCOPED_TRACE(screen + " in " + l.id);
        test::Harness h;
        h.store().setInt("Lang", l.code);
        h.store().setInt("FirstLaunch", 1);
        h.open(screen);
        h.frames(2);
        check(h, kind);
    };
    for (const names::Language& l : names::kLanguages) {
        for (const char* screen : kShared) open(screen, l, screen);
        for (auto own : kOwn) open(l.*own, l, names::kLanguages[0].*own);
    }
}

TEST(Legibility, NoVisibleTextIsSmallerThanItsKindAllows) {
    onEveryScreen([](test::Harness& h, const std::string&) {
        int seen = 0;
        h.screen().search([&](Object& o) {
            bool text = o.label && (!o.label->text.empty() || o.inputField);
            if (!text || !visible(h, o)) return false;
            ++seen;
            float least = secondary(o) ? 30 : 36;
            EXPECT_GE(o.label->size, least) << o.path() << ": " << o.label->text;
            return false;
        });
        EXPECT_GT(seen, 2) << "the screen shows its texts";
    });
}

// What a reader sees is the size a text is drawn at, once fitted to its box: in every state a
// user reaches, body text is drawn at 36 design pixels or more, a caption at 30, and Arabic,
// whose script needs more, at 40.
// With ESMA_SMALLEST_TEXTS naming a file, it also writes there the smallest size drawn on each
// screen in each language, as the table docs/legibility/smallest.md keeps.
TEST(Legibility, EveryTextIsDrawnLargeEnoughToRead) {
    std::map<std::string, std::map<std::string, int>> smallest;  // screen → language → size
    test::onEveryState([&](test::Harness& h, const test::ScreenState& state, const names::Language& l) {
        Typesetter typesetter(test::fonts());
        for (const auto& [o, drawn] : drawnTexts(h.screen(), typesetter)) {
            const ScreenRect& b = drawn.box;
            if (b.right < 0 || b.left > kDesignWidth || b.top < 0 || b.bottom > kDesignHeight) continue;
            const std::string text = shownText(*o);
            const int least = hasArabic(text) ? 40 : secondary(*o) ? 30 : 36;
            EXPECT_GE(drawn.size, least) << o->path() << ": " << text;
            const std::string screen = state.screen[0] == '@' ? state.screen.substr(1) : state.screen;
            auto [it, fresh] = smallest[screen].try_emplace(l.id, drawn.size);
            if (!fresh) it->second = std::min(it->second, drawn.size);
        }
    });
    if (const char* path = std::getenv("ESMA_SMALLEST_TEXTS")) {
        std::ofstream out(path);
        out << "# The smallest text drawn on each screen\n\nIn design pixels, over every state a user reaches "
               "(written by the legibility test: `ESMA_SMALLEST_TEXTS=docs/legibility/smallest.md`). Captions may "
               "be 30, body text 36, Arabic 40; `mainMenu` and its like are each language's own screen.\n\n";
        out << "| screen |";
        for (const names::Language& l : names::kLanguages) out << " " << l.id << " |";
        out << "\n|---|";
        for (size_t i = 0; i < std::size(names::kLanguages); ++i) out << "---|";
        for (const auto& [screen, sizes] : smallest) {
            out << "\n| " << screen << " |";
            for (const names::Language& l : names::kLanguages) out << " " << sizes.at(l.id) << " |";
        }
        out << "\n";
    }
}

// A finger covers 144 design pixels (48 dp on a phone 360 wide): a button is that large, or
// its neighbours stand far enough off that a finger on it never covers another. The two
// honeycombs are the exception: 99 cells across 1080 pixels can be 112 apart at most.
TEST(Legibility, EveryButtonTakesAFingerWithoutItsNeighbours) {
    constexpr float kFinger = 144;
    onEveryScreen([&](test::Harness& h, const std::string& screen) {
        std::vector<Object*> buttons;
        h.screen().search([&](Object& o) {
            if (o.button && visible(h, o) && o.tag != "Hucre") buttons.push_back(&o);
            return false;
        });
        const bool withButtons = screen != "Baslangic" && screen != "GirisSahnesi";
        if (withButtons) {
            EXPECT_FALSE(buttons.empty()) << "the screen shows its buttons";
        }
        for (Object* b : buttons) {
            Vec2 size = b->size;
            if (size.x >= kFinger && size.y >= kFinger) continue;
            for (Object* other : buttons) {
                if (other == b) continue;
                Vec2 c = h.centre(b), d = h.centre(other), half{other->size.x / 2, other->size.y / 2};
                // The nearest point of the other button to a finger centred on this one.
                float nx = std::clamp(c.x, d.x - half.x, d.x + half.x), ny = std::clamp(c.y, d.y - half.y, d.y + half.y);
                EXPECT_GE(std::hypot(nx - c.x, ny - c.y), kFinger / 2)
                    << b->path() << " (" << size.x << "×" << size.y << ") lies under a finger with " << other->path();
            }
        }
    });
}

}  // namespace
}  // namespace esma
