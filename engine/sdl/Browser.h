#pragma once
// What the page around the app does for it in the browser build: the canvas's size, the
// device's vibration and wake lock, the store's folder kept in IndexedDB, the page's language,
// text boxes over the input fields for a phone's keyboard, the screen's buttons and texts for a
// screen reader, and the page shown once the app has quit. Off the web each call does nothing and says so.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Reading.h"

namespace esma::browser {

// The canvas's size in CSS pixels: the tallest 9:16 area the viewport holds. False off the web.
bool fitCanvas(int& width, int& height);

// A short vibration; false where the device or browser has none.
bool vibrate();

// Keeps the screen on while `on`, through the Screen Wake Lock where there is one.
void keepAwake(bool on);

// Nothing will change on screen for this long unless input comes: the page asks for no frames
// meanwhile, so that an idle tab costs nothing.
void sleepFor(double seconds);

// The folder the store lives in, kept in IndexedDB; empty when the browser refused storage.
const char* storeFolder();

// Another tab of the same site holds the store (a Web Lock): this one reads it and keeps nothing.
bool storeHeldElsewhere();

// Writes the store's folder through to IndexedDB; after each kept write. The page answers
// each time through storeKept, later.
void keepStore();

// Who hears the page's answers: whether the store's folder reached IndexedDB. One at a time;
// an empty function stops listening.
void onStoreKept(std::function<void(bool kept)> listener);
void storeKept(bool kept);

// The language the interface speaks, by its code in the tables ("ar"), and its direction: the
// page's own words and what a screen reader is told follow it.
void setLanguage(const char* id, bool rightToLeft);

// The screen's input fields as they are now, each for the page to keep a text box over (a
// phone raises its keyboard only for one); called when any of them changes.
void showFields(const std::vector<FieldOnScreen>& fields);

// What the page's text boxes are given, handed to the app as the window hands it typing: text
// as text input, and a key by its SDL name ("Return", "Backspace") as a press and a release.
void typeText(const char* utf8);
void pressKey(const char* name);

// The buttons that ask the user for a file, for the page to open its file picker inside a tap
// on one (a phone opens one only inside a gesture); called when any of them changes.
void showFileButtons(const std::vector<RectOnScreen>& buttons);

// Opens the page's file picker, unless a tap on a file button has just opened it. False off the web.
bool chooseFile();

// What the page hands over of the file chosen in its picker: its bytes, or none when it could
// not be read (`tooLarge` when it is larger than `largest` bytes, which are all a listener
// takes). One listener at a time; an empty function stops listening.
void onFileChosen(std::size_t largest, std::function<void(const std::string* bytes, bool tooLarge)> listener);
char* fileBuffer(long long size);
void fileChosen(const char* bytes, long long size);

// Offers `text` to the user as a download named `name` (a JSON file). False off the web.
bool download(const std::string& name, const std::string& text);
// The screen as a screen reader is to read it, for the page to keep as real buttons and
// headings; called when it changes, with the name of the screen it is.
void showReading(const std::string& screen, const std::vector<ReadItem>& items);

// Who hears the page ask for one of those buttons to be pressed (a screen reader activated it),
// by its place in the list last shown. One at a time; an empty function stops listening.
void onActivate(std::function<void(int item)> listener);
void activate(int item);

// Who hears the page say that the pictures of its later package have come (they are in the
// app's files now). One at a time; an empty function stops listening.
void onPicturesArrived(std::function<void()> listener);
void picturesArrived();

// Runs `step` in a task of its own, once the page has had its turn: a long start cut into
// such steps lets the page answer between them. Off the web, at once.
void later(std::function<void()> step);
// The app's first frame is on the canvas: the page puts its loading page away.
void firstFrameShown();
// The plain page with one button that starts the app again.
void showClosed();

// The error page, naming the last thing the app said went wrong: the app could not start.
void showFailure();

}  // namespace esma::browser
