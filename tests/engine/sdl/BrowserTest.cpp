// What the page hands the app arrives as the window's own input would: text in SDL's pieces, never
// a character cut in two, keys as a press and a release, and a file chosen in its picker whole.

#include "engine/sdl/Browser.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace esma {
namespace {

class BrowserInput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    std::vector<SDL_Event> events() {
        SDL_PumpEvents();
        std::vector<SDL_Event> out;
        for (SDL_Event e; SDL_PollEvent(&e);)
            if (e.type == SDL_TEXTINPUT || e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) out.push_back(e);
        return out;
    }
};

TEST_F(BrowserInput, TextArrivesWholeInPiecesThatCutNoCharacter) {
    std::string text;
    for (int i = 0; i < 20; ++i) text += "ab\xC3\xBC\xD8\xB3\xE2\x82\xAC";  // a, b, ü, س, €
    browser::typeText(text.c_str());
    std::string seen;
    for (const SDL_Event& e : events()) {
        ASSERT_EQ(e.type, SDL_TEXTINPUT);
        std::string piece = e.text.text;
        ASSERT_FALSE(piece.empty());
        EXPECT_LT(piece.size(), sizeof(e.text.text));
        EXPECT_NE(static_cast<unsigned char>(piece[0]) & 0xC0, 0x80) << "a piece begins a character";
        seen += piece;
    }
    EXPECT_EQ(seen, text);
    browser::typeText("");
    EXPECT_TRUE(events().empty());
}

TEST_F(BrowserInput, AKeyIsAPressAndARelease) {
    browser::pressKey("Return");
    browser::pressKey("Backspace");
    browser::pressKey("no such key");
    std::vector<SDL_Event> seen = events();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].type, SDL_KEYDOWN);
    EXPECT_EQ(seen[0].key.keysym.sym, SDLK_RETURN);
    EXPECT_EQ(seen[0].key.repeat, 0);
    EXPECT_EQ(seen[1].type, SDL_KEYUP);
    EXPECT_EQ(seen[2].key.keysym.sym, SDLK_BACKSPACE);
    EXPECT_EQ(seen[3].type, SDL_KEYUP);
}

// A file chosen in the page's picker: its bytes reach the listener whole, into room the app
// made for them; one larger than the listener takes is never copied in, and says so.
TEST(BrowserFile, AChosenFileReachesTheListenerWholeOrSaysWhyNot) {
    struct Heard {
        bool called = false, tooLarge = false;
        std::optional<std::string> bytes;
    } heard;
    browser::onFileChosen(8, [&](const std::string* bytes, bool tooLarge) {
        heard.called = true;
        heard.tooLarge = tooLarge;
        if (bytes) heard.bytes = *bytes;
    });
    const struct {
        long long size;
        const char* bytes;  // copied into the room given; none: the page could not read the file
        bool given, tooLarge;
    } cases[] = {
        {5, "{\"a\"}", true, false},
        {8, "12345678", true, false},
        {0, "", true, false},
        {9, nullptr, false, true},
        {3, nullptr, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        heard = {};
        char* room = browser::fileBuffer(c.size);
        ASSERT_EQ(room != nullptr, c.given);
        if (room && c.bytes) std::memcpy(room, c.bytes, size_t(c.size));
        browser::fileChosen(room && c.bytes ? room : nullptr, c.bytes || !room ? c.size : -1);
        ASSERT_TRUE(heard.called);
        EXPECT_EQ(heard.tooLarge, c.tooLarge);
        if (c.bytes) EXPECT_EQ(heard.bytes, std::string(c.bytes, size_t(c.size)));
        else EXPECT_FALSE(heard.bytes.has_value());
    }
    browser::onFileChosen(0, nullptr);
    EXPECT_EQ(browser::fileBuffer(1), nullptr) << "no listener: no room";
}

}  // namespace
}  // namespace esma
