#include "engine/sdl/Browser.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// The page's side of each call is in web/page.js, which the build includes as a library.
extern "C" {
int esma_fit_canvas(int* width, int* height);
int esma_vibrate();
void esma_keep_awake(int on);
int esma_storage_refused();
int esma_store_held_elsewhere();
void esma_keep_store();
void esma_first_frame_shown();
void esma_show_closed();
void esma_show_failure();
void esma_set_language(const char* id, int rightToLeft);
void esma_show_fields(const char* json);
void esma_show_reading(const char* json);
void esma_sleep(int ms);
void esma_show_file_buttons(const char* json);
void esma_choose_file();
int esma_download(const char* name, const char* text, int size);
}

// And the app's side of the page's calls into it (index.html, page.js).
extern "C" {
EMSCRIPTEN_KEEPALIVE void esma_typed(const char* text) { esma::browser::typeText(text); }
EMSCRIPTEN_KEEPALIVE void esma_key(const char* name) { esma::browser::pressKey(name); }
EMSCRIPTEN_KEEPALIVE void esma_store_kept(int kept) { esma::browser::storeKept(kept != 0); }
EMSCRIPTEN_KEEPALIVE char* esma_file_buffer(double size) { return esma::browser::fileBuffer((long long)size); }
EMSCRIPTEN_KEEPALIVE void esma_file_chosen(const char* bytes, double size) { esma::browser::fileChosen(bytes, (long long)size); }
EMSCRIPTEN_KEEPALIVE void esma_activate(int item) { esma::browser::activate(item); }
EMSCRIPTEN_KEEPALIVE void esma_pictures_arrived() { esma::browser::picturesArrived(); }
}
#endif

namespace esma::browser {

namespace {

std::function<void(bool)>& storeListener() {
    static std::function<void(bool)> listener;
    return listener;
}

// The file the page is handing over, and who hears of it.
struct FileChoice {
    std::size_t largest = 0;
    std::function<void(const std::string*, bool)> listener;
    std::string bytes;
};
FileChoice& fileChoice() {
    static FileChoice choice;
    return choice;
}

std::function<void(int)>& activateListener() {
    static std::function<void(int)> listener;
    return listener;
}

std::function<void()>& arrivalListener() {
    static std::function<void()> listener;
    return listener;
}

// SDL carries text input in pieces of at most 31 bytes; a character is never cut in two.
void pushText(const std::string& text) {
    constexpr size_t kMost = sizeof(SDL_TextInputEvent::text) - 1;
    for (size_t at = 0; at < text.size();) {
        size_t end = std::min(text.size(), at + kMost);
        while (end < text.size() && end > at && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        if (end == at) end = std::min(text.size(), at + kMost);  // not UTF-8 at all: as it comes
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::memcpy(e.text.text, text.data() + at, end - at);
        SDL_PushEvent(&e);
        at = end;
    }
}

}  // namespace

void onStoreKept(std::function<void(bool)> listener) { storeListener() = std::move(listener); }

void storeKept(bool kept) {
    if (storeListener()) storeListener()(kept);
}

void onFileChosen(std::size_t largest, std::function<void(const std::string*, bool)> listener) {
    fileChoice().largest = largest;
    fileChoice().listener = std::move(listener);
}

// Room for the file's bytes, which the page copies in; none for a file larger than a listener
// takes, which is not read at all.
char* fileBuffer(long long size) {
    FileChoice& c = fileChoice();
    if (!c.listener || size < 0 || (unsigned long long)size > c.largest) return nullptr;
    c.bytes.assign(size_t(size), '\0');
    return c.bytes.data();
}

// `bytes` is the buffer fileBuffer gave, filled; none: the file could not be read, or was too
// large (a size past the largest).
void fileChosen(const char* bytes, long long size) {
    FileChoice& c = fileChoice();
    if (!c.listener) return;
    std::string taken = std::exchange(c.bytes, {});
    if (bytes && size >= 0 && size_t(size) == taken.size()) c.listener(&taken, false);
    else c.listener(nullptr, size >= 0 && (unsigned long long)size > c.largest);
}

void onActivate(std::function<void(int)> listener) { activateListener() = std::move(listener); }

void onPicturesArrived(std::function<void()> listener) { arrivalListener() = std::move(listener); }

void picturesArrived() {
    if (arrivalListener()) arrivalListener()();
}

void activate(int item) {
    if (activateListener()) activateListener()(item);
}

void typeText(const char* utf8) {
    if (utf8 && *utf8) pushText(utf8);
}

void pressKey(const char* name) {
    SDL_Keycode key = name ? SDL_GetKeyFromName(name) : SDLK_UNKNOWN;
    if (key == SDLK_UNKNOWN) return;
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&e);
    }
}

#if defined(__EMSCRIPTEN__)

namespace {
bool rightToLeft = false;  // as the app last said, for the text boxes' direction
}  // namespace

bool fitCanvas(int& width, int& height) { return esma_fit_canvas(&width, &height) != 0; }
bool vibrate() { return esma_vibrate() != 0; }
void keepAwake(bool on) { esma_keep_awake(on ? 1 : 0); }
// A second at most, as the window waits: no routine due reads as for ever.
void sleepFor(double seconds) { esma_sleep(int(std::clamp(std::ceil(seconds * 1000), 1.0, 1000.0))); }
const char* storeFolder() { return esma_storage_refused() ? "" : "/store"; }
bool storeHeldElsewhere() { return esma_store_held_elsewhere() != 0; }
void keepStore() { esma_keep_store(); }
void firstFrameShown() { esma_first_frame_shown(); }
void showClosed() { esma_show_closed(); }
void showFailure() { esma_show_failure(); }

void later(std::function<void()> step) {
    emscripten_async_call(
        [](void* held) {
            std::unique_ptr<std::function<void()>> step(static_cast<std::function<void()>*>(held));
            (*step)();
        },
        new std::function<void()>(std::move(step)), 0);
}

void setLanguage(const char* id, bool rtl) {
    rightToLeft = rtl;
    esma_set_language(id, rtl ? 1 : 0);
}

void showFields(const std::vector<FieldOnScreen>& fields) {
    nlohmann::json list = nlohmann::json::array();
    for (const FieldOnScreen& f : fields)
        list.push_back({{"left", f.left}, {"top", f.top}, {"width", f.width}, {"height", f.height},
                        {"digits", f.digits}, {"focused", f.focused}, {"limit", f.characterLimit}, {"text", f.text}});
    nlohmann::json message = {{"rightToLeft", rightToLeft}, {"fields", std::move(list)}};
    // A limit may have cut a character in two: what cannot be read as UTF-8 is replaced, not thrown.
    esma_show_fields(message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

void showFileButtons(const std::vector<RectOnScreen>& buttons) {
    nlohmann::json list = nlohmann::json::array();
    for (const RectOnScreen& b : buttons)
        list.push_back({{"left", b.left}, {"top", b.top}, {"width", b.width}, {"height", b.height}});
    esma_show_file_buttons(list.dump().c_str());
}

bool chooseFile() {
    esma_choose_file();
    return true;
}

bool download(const std::string& name, const std::string& text) {
    return esma_download(name.c_str(), text.data(), int(text.size())) != 0;
}

void showReading(const std::string& screen, const std::vector<ReadItem>& items) {
    static const char* const kKinds[] = {"heading", "text", "button"};
    nlohmann::json list = nlohmann::json::array();
    for (const ReadItem& i : items)
        list.push_back({{"kind", kKinds[int(i.kind)]}, {"words", i.words}, {"left", i.left}, {"top", i.top},
                        {"width", i.width}, {"height", i.height}, {"lang", i.language}});
    nlohmann::json message = {{"screen", screen}, {"items", std::move(list)}};
    esma_show_reading(message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

#else

bool fitCanvas(int&, int&) { return false; }
bool vibrate() { return false; }
void keepAwake(bool) {}
void sleepFor(double) {}
const char* storeFolder() { return ""; }
bool storeHeldElsewhere() { return false; }
void keepStore() {}
void later(std::function<void()> step) { step(); }
void firstFrameShown() {}
void showClosed() {}
void showFailure() {}
void setLanguage(const char*, bool) {}
void showFields(const std::vector<FieldOnScreen>&) {}
void showFileButtons(const std::vector<RectOnScreen>&) {}
bool chooseFile() { return false; }
bool download(const std::string&, const std::string&) { return false; }
void showReading(const std::string&, const std::vector<ReadItem>&) {}

#endif

}  // namespace esma::browser
