#include "engine/sdl/Browser.h"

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
void esma_show_closed();
void esma_show_failure();
void esma_set_language(const char* id, int rightToLeft);
}

namespace esma::browser {

bool fitCanvas(int& width, int& height) { return esma_fit_canvas(&width, &height) != 0; }
bool vibrate() { return esma_vibrate() != 0; }
void keepAwake(bool on) { esma_keep_awake(on ? 1 : 0); }
const char* storeFolder() { return esma_storage_refused() ? "" : "/store"; }
bool storeHeldElsewhere() { return esma_store_held_elsewhere() != 0; }
void keepStore() { esma_keep_store(); }
void showClosed() { esma_show_closed(); }
void showFailure() { esma_show_failure(); }
void setLanguage(const char* id, bool rightToLeft) { esma_set_language(id, rightToLeft ? 1 : 0); }

}  // namespace esma::browser

#else

namespace esma::browser {

bool fitCanvas(int&, int&) { return false; }
bool vibrate() { return false; }
void keepAwake(bool) {}
const char* storeFolder() { return ""; }
bool storeHeldElsewhere() { return false; }
void keepStore() {}
void showClosed() {}
void showFailure() {}
void setLanguage(const char*, bool) {}

}  // namespace esma::browser

#endif
