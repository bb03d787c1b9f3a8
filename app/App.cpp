#include "app/App.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Assets/Kodlar/AlistirmaSorulari.h"
#include "Assets/Kodlar/OgrenmeAyarlari.h"
#include "Assets/Kodlar/Process.h"
#include "Assets/Kodlar/Settings.h"
#include "app/DrawnNames.h"
#include "app/Registry.h"
#include "app/ScriptCommands.h"
#include "app/StoreNotice.h"
#include "engine/Runner.h"
#include "engine/sdl/Browser.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/Typesetter.h"
#include "names/Languages.h"
#include "progress/Calendar.h"
#include "store/StoreFile.h"

#ifndef ESMA_ASSETS
#define ESMA_ASSETS "Assets"
#endif
#ifndef ESMA_FONT_DIRS
#define ESMA_FONT_DIRS "Assets/Resources/Fonts"
#endif
#ifndef ESMA_GENERATED_ASSETS
#define ESMA_GENERATED_ASSETS "build/Assets"
#endif

namespace esma {

namespace {

// In the browser the store's folder is the page's IndexedDB, which a browser may refuse.
std::string defaultStoreFolder() {
#if defined(__EMSCRIPTEN__)
    return browser::storeFolder();
#else
    return Store::defaultDirectory();
#endif
}

// An installed app's data: share/esma beside the bin folder its binary is in.
std::string installedData() {
    char* base = SDL_GetBasePath();
    if (!base) return "";
    std::string dir = std::string(base) + "../share/esma";
    SDL_free(base);
    std::error_code failed;
    return std::filesystem::is_directory(dir + "/Assets/Screens", failed) ? dir : "";
}

}  // namespace

bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--debug") o.debug = true;
        else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--trace") {
            if (!value(o.trace)) return false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--screen") {
            if (!value(o.screen)) return false;
        } else if (a == "--now") {
            std::string text;
            if (!value(text)) return false;
            o.now = progress::localTime(text);
            if (!o.now) {
                error = "--now takes a local time (2024-03-01T09:30) or seconds since the epoch";
                return false;
            }
        } else if (a == "--seed") {
            std::string text;
            if (!value(text)) return false;
            o.seed = alistirma::tohumu(text);
            if (!o.seed) {
                error = "--seed takes a whole number from 0 to " + std::to_string(alistirma::kEnBuyukTohum);
                return false;
            }
        } else if (a == "--export") {
            if (!value(o.exportFile)) return false;
        } else if (a == "--import") {
            if (!value(o.importFile)) return false;
        } else if (a == "--fps") {
            std::string fps;
            if (!value(fps)) return false;
            try {
                o.fps = std::stod(fps);
            } catch (...) {
                o.fps = 0;
            }
            if (!(o.fps >= 1 && o.fps <= 10000)) {
                error = "--fps takes a number of frames per second from 1 to 10000";
                return false;
            }
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--help" || a == "-h") {
            error = "";
            return false;
        } else {
            error = "unknown argument '" + a + "'";
            return false;
        }
    }
    if (!o.exportFile.empty() && !o.importFile.empty()) {
        error = "--export and --import go one at a time";
        return false;
    }
    if (o.dataDir.empty()) o.dataDir = defaultStoreFolder();
    return true;
}

// $ESMA_DATA_DIR; else as installed, beside the binary; else the tree the binary was built in.
DataFolders dataFolders() {
    const char* chosen = std::getenv("ESMA_DATA_DIR");
    std::string dir = chosen && *chosen ? chosen : installedData();
    if (dir.empty()) return {ESMA_ASSETS, {ESMA_ASSETS, ESMA_GENERATED_ASSETS}};
    return {dir, {dir + "/Assets", dir + "/Generated"}};
}

std::vector<std::string> assetRoots() { return dataFolders().roots; }

std::vector<std::string> fontDirectories() { return SdlCanvas::fontPath(ESMA_FONT_DIRS); }

App::App(Options options) : options_(std::move(options)) {
    Stores stores = storesLate() ? standIns() : openStores();
    OgrenmeAyarlari::uygula(*stores.settings, *stores.progress);
    wiring_ = std::make_unique<Wiring>(WiringParts{
        resourceFiles(), assetRoots(), registerApp, std::move(stores.settings),
        options_.headless ? std::make_unique<Platform>() : std::unique_ptr<Platform>(new SdlPlatform()),
        options_.headless ? options_.fps : 0, std::move(stores.progress)});
    engine_ = &wiring_->engine();
    engine_->setDebug(options_.debug);
    // Headless, the calendar moves with app time from the launch, so a script's days repeat.
    if (options_.now) engine_->setNow(*options_.now);
    else if (options_.headless) engine_->setNow(std::time(nullptr));
    // A relaunch under the same command line plays the same rounds again: the runner's restart too.
    if (options_.seed) {
        const std::uint64_t seed = *options_.seed;
        process().alistirmaTohumu = seed;
        wiring_->registry().onNewProcess([seed] { process().alistirmaTohumu = seed; });
    }
    engine_->store().onChange = [this](const std::string& key) { stampSlot(key); };
    engine_->store().onWrite = [this](const std::string& key, bool kept) {
        noteWrite(kept);
        if (key == settings::kLang.name) showLanguage();
    };
    engine_->progress().onWrite = [this](bool kept) { noteWrite(kept); };
    backup_ = std::make_unique<InAppBackup>(*engine_, [this](bool kept) { noteWrite(kept); });
    backup_->use(*store_, *progressTable_);
    browser::onStoreKept([this](bool kept) { noteSync(kept); });
    if (storesLate()) engine_->whenShown([this] { wiring_->adopt([this] { return reopenStores(); }); });
}

// A window's start screen reads nothing stored, and opening the store (SQLite's checks, and on a
// phone the compiling of all the code they run) is a good part of the start: in a window that
// starts as a user starts it, the store opens once the start screen is on screen.
bool App::storesLate() const {
    return !options_.headless && options_.script.empty() && options_.screen == Options{}.screen;
}

// Until then the engine holds stores that keep nothing and say nothing.
Stores App::standIns() {
    static std::ostream nowhere(nullptr);
    auto settings = Store::unkept("", "", nowhere);
    auto progress = ProgressTable::open("", nowhere);
    store_ = settings.get();
    progressTable_ = progress.get();
    return {std::move(settings), std::move(progress)};
}

// The stores as a new process opens them, and what the app does with them then: the backup
// works on them, the page and the notice say what they hold, the learning settings apply.
Stores App::reopenStores() {
    Stores stores = openStores();
    backup_->use(*store_, *progressTable_);
    noticeStore();
    showLanguage();
    OgrenmeAyarlari::uygula(*stores.settings, *stores.progress);
    return stores;
}

// In the browser the Names' pictures are drawn from the fonts instead of downloaded.
ResourceFiles& App::resourceFiles() {
#if defined(ESMA_DRAWN_NAMES)
    if (!drawn_) drawn_ = std::make_unique<DrawnNames>(files_, ESMA_GENERATED_ASSETS, fontDirectories());
    return *drawn_;
#else
    return files_;
#endif
}

// The settings first: they decide whether the file is ours; the progress shares it.
Stores App::openStores() {
    auto store = options_.dataDir.empty()    ? Store::unkept("this browser", "it allows this page no storage", std::cerr)
                 : browser::storeHeldElsewhere() ? Store::heldElsewhere(options_.dataDir, "in another tab", std::cerr)
                                                 : Store::open(options_.dataDir, std::cerr);
    StoreFile file = openStoreFile(std::move(store), std::cerr);
    store_ = file.settings.get();
    progressTable_ = file.progress.get();
    return {std::move(file.settings), std::move(file.progress)};
}

// A slot's content changed: its time, for a later import to tell which copy is newer. Written
// beneath the trace, in the same transaction as the write just made.
void App::stampSlot(const std::string& key) {
    const settings::Slot* slot = settings::slotHolding(key);
    const std::int64_t now = engine_->now();
    if (slot && settings::get(*store_, slot->changed) != now) settings::set(*store_, slot->changed, now);
}

// Said once on screen: how the store was found, then each time saving stops working.
void App::noticeStore() {
    StoreNotice notice;
    const Store::Condition c = store_->condition();
    saving_ = c == Store::Condition::Kept || c == Store::Condition::SetAside || c == Store::Condition::Rescued;
    if (noticeAtOpen(store_->condition(), notice))
        engine_->showNotice(noticeText(notice, settings::get(*store_, settings::kLang)), kNoticeSeconds);
}

// The page around the app (in the browser) speaks the interface's language: its direction, its
// own words and the canvas's label. Read back from the store, as the screens read it, so that a
// write kept in memory only still counts; before a language is chosen, the browser's stays.
void App::showLanguage() {
    if (const names::Language* l = names::languageOf(settings::get(*store_, settings::kLang)))
        browser::setLanguage(l->id, l->rightToLeft);
}

void App::noteWrite(bool kept) {
    // A second copy keeps nothing by design: each change it is given says so again.
    StoreNotice elsewhere;
    if (!kept && store_->condition() == Store::Condition::Elsewhere && noticeAtOpen(store_->condition(), elsewhere)) {
        engine_->showNotice(noticeText(elsewhere, settings::get(*store_, settings::kLang)), kNoticeSeconds);
        return;
    }
    if (kept) browser::keepStore();  // in the page, through to IndexedDB before the tab can close
    noteSaving(kept, synced_);
}

// In the page a kept write is in memory until it reaches IndexedDB, which may refuse it (a full
// disk, a browser that clears its storage). The page tries again with the next write and after
// a while; meanwhile the user is told, as of a write the disk refused.
void App::noteSync(bool kept) {
    if (!kept) engine_->trace().add("sync-failed");
    noteSaving(saving_, kept);
}

// Said when saving stops working, the notice put away once it works again.
void App::noteSaving(bool written, bool synced) {
    const bool was = saving_ && synced_, now = written && synced;
    saving_ = written;
    synced_ = synced;
    if (was && !now)
        engine_->showNotice(noticeText(StoreNotice::WriteFailed, settings::get(*store_, settings::kLang)), kNoticeSeconds);
    if (!was && now) engine_->showNotice("", 0);
}

App::~App() {
    browser::onStoreKept(nullptr);
    runner_.reset();
    backup_.reset();
    wiring_.reset();
    if (trace_ && trace_ != stdout) std::fclose(trace_);
}

int App::run() {
    if (int status = begin()) return status;
    return show();
}

int App::show() {
    if (options_.headless) return headless();
    std::function<int()> script;
    if (!options_.script.empty()) script = [this] { return headless(); };  // played in the window, to watch
    return runWindow(*engine_, static_cast<SdlPlatform&>(wiring_->platform()), fontDirectories(), script,
                     options_.fps);
}

// The trace, the clock and the first screen; a status other than 0 ends the run.
int App::begin() {
    if (!options_.trace.empty()) {
        errno = 0;
        trace_ = options_.trace == "-" ? stdout : std::fopen(options_.trace.c_str(), "w");
        if (!trace_) {
            std::cerr << "esma: cannot write the trace to " << options_.trace << ": " << std::strerror(errno) << "\n";
            return 2;
        }
        engine_->trace().setOutput(trace_);
    }
    if (engine_->resources().screenNames().empty()) {
        std::cerr << "esma: no screen designs in " << dataFolders().where << " (Assets/Screens); set ESMA_DATA_DIR to the folder that holds them\n";
        return 1;
    }
    if (!storesLate()) {
        noticeStore();
        showLanguage();
    }
    try {
        engine_->open(options_.screen);
    } catch (const DesignError& e) {
        std::cerr << "esma: " << e.what() << "\n";
        return 2;
    }
    // The first screen is the trace's first line: where it cannot be written, nothing can.
    if (!engine_->trace().failure().empty()) {
        std::cerr << "esma: cannot write the trace to " << (options_.trace == "-" ? "standard output" : options_.trace)
                  << ": " << engine_->trace().failure() << "\n";
        return 2;
    }
    runner().setKeyNames(keyFromName);  // a script names keys as SDL does
    return 0;
}

Runner& App::runner() {
    if (!runner_) {
        RunnerHooks hooks{[this](const std::string& screen, std::string& why) { return restart(screen, why); },
                          [this]() -> SettingsStore& { return wiring_->store(); },
                          [this](const std::string& path, std::string& why) { return screenshot(path, why); },
                          [this] {
                              Typesetter typesetter(fontDirectories());
                              return drawnTexts(*engine_->screen(), typesetter);
                          }};
        runner_ = std::make_unique<Runner>(*engine_, options_.fps, hooks);
        addProgressCommands(*runner_, *engine_);
    }
    return *runner_;
}

int App::runScript(std::istream& script) { return runner().run(script); }

int App::headless() {
    if (options_.script.empty()) return runner().runUntilQuit();
    if (options_.script == "-") {
        int status = runScript(std::cin);
        // Standard input ends at a read error as at its end; the rest of the script never ran.
        if (status == 0 && std::ferror(stdin)) {
            std::cerr << "esma: cannot read the script from standard input\n";
            return 2;
        }
        return status;
    }
    // A folder or a device reads as no lines or as lines without end, either of which would
    // pass for a script that ran: a file, or a pipe, is what a script can be.
    const std::string& path = options_.script;
    std::error_code failed;
    const std::filesystem::file_type type = std::filesystem::status(path, failed).type();
    if (failed) {
        std::cerr << "esma: cannot read the script " << path << ": " << failed.message() << "\n";
        return 2;
    }
    if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::fifo) {
        std::cerr << "esma: cannot read the script " << path << ": "
                  << (type == std::filesystem::file_type::directory ? "it is a folder" : "it is not a regular file") << "\n";
        return 2;
    }
    errno = 0;
    std::ifstream in(path);
    if (!in) {
        std::cerr << "esma: cannot read the script " << path << (errno ? std::string(": ") + std::strerror(errno) : "")
                  << "\n";
        return 2;
    }
    return runScript(in);
}

// As the process would start again: its values, a store read back from disk, the first screen.
bool App::restart(const std::string& screen, std::string& why) {
    return wiring_->restart(screen.empty() ? Options{}.screen : screen, why, [this] { return reopenStores(); });
}

bool App::screenshot(const std::string& path, std::string& why) {
    return SdlCanvas::screenshot(*engine_->screen(), wiring_->resources(), fontDirectories(), path, why);
}

}  // namespace esma
