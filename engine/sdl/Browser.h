#pragma once
// What the page around the app does for it in the browser build: the canvas's size, the
// device's vibration and wake lock, the store's folder kept in IndexedDB, the page's language,
// and the page shown once the app has quit. Off the web each call does nothing and says so.

namespace esma::browser {

// The canvas's size in CSS pixels: the tallest 9:16 area the viewport holds. False off the web.
bool fitCanvas(int& width, int& height);

// A short vibration; false where the device or browser has none.
bool vibrate();

// Keeps the screen on while `on`, through the Screen Wake Lock where there is one.
void keepAwake(bool on);

// The folder the store lives in, kept in IndexedDB; empty when the browser refused storage.
const char* storeFolder();

// Another tab of the same site holds the store (a Web Lock): this one reads it and keeps nothing.
bool storeHeldElsewhere();

// Writes the store's folder through to IndexedDB; after each kept write.
void keepStore();

// The language the interface speaks, by its code in the tables ("ar"), and its direction: the
// page's own words and what a screen reader is told follow it.
void setLanguage(const char* id, bool rightToLeft);

// The plain page with one button that starts the app again.
void showClosed();

// The error page, naming the last thing the app said went wrong: the app could not start.
void showFailure();

}  // namespace esma::browser
