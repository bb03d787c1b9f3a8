// Esma: learning the ninety-nine Names.

#include <SDL.h>

#include <ctime>
#include <iostream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/App.h"
#include "app/BackupCommand.h"
#include "engine/sdl/Browser.h"
#include "engine/sdl/SdlWindow.h"
#include "names/Catalogue.h"

namespace {
// What is left once the app has run, or could not start: in the page, a failure says what
// failed, not a blank canvas; a window still running there goes on after main has returned.
int ended(esma::App* app, int status) {
    if (status == esma::kStillRunning) return 0;
    if (status != 0) esma::browser::showFailure();
    delete app;
    SDL_Quit();
    return status;
}

const char* kUsage =
    "usage: esma [--headless] [--script FILE|-] [--trace FILE|-] [--data-dir DIR] [--fps N] [--screen NAME]\n"
    "            [--now TIME] [--debug]\n"
    "       esma --export FILE | --import FILE [--data-dir DIR]\n"
    "       esma --help | --version\n";
}

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures come and go as buffers of a megabyte or more. glibc raises its mmap threshold
    // past the size of each one it frees, after which they live in the heap, whose freed pages
    // it keeps: a slideshow would grow by the size of every Name shown. A fixed threshold keeps
    // them mapped, and given back when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    esma::Options options;
    std::string error;
    // Help and the version need no display, no store and no assets.
    if (!esma::parseOptions(argc, argv, options, error)) {
        if (!error.empty()) std::cerr << "esma: " << error << "\n";
        (error.empty() ? std::cout : std::cerr) << kUsage;
        return error.empty() ? 0 : 2;
    }
    if (options.version) {
        std::cout << "esma " << ESMA_VERSION << "\ndata: " << esma::dataFolders().where << "\n";
        return 0;
    }
    // So does the backup, which needs the store alone.
    if (!options.exportFile.empty())
        return esma::exportBackup(options.dataDir, options.exportFile, options.now.value_or(std::time(nullptr)), std::cout,
                                  std::cerr);
    if (!options.importFile.empty()) return esma::importBackup(options.dataDir, options.importFile, std::cout, std::cerr);
    if (SDL_Init(0) != 0) {
        std::cerr << "esma: " << SDL_GetError() << "\n";
        return 1;
    }
#if defined(__EMSCRIPTEN__)
    // In the page the start runs a task at a time, so that the page answers between them (a
    // phone's browser holds a long one against the page): the Names read here, then the app
    // made, then its first screen, then its window. On the heap: the page goes on running the
    // app after main has returned.
    esma::names::catalogue();
    esma::browser::later([options] {
        auto* app = new esma::App(options);
        esma::browser::later([app] {
            if (int status = app->begin()) ended(app, status);
            else esma::browser::later([app] { ended(app, app->show()); });
        });
    });
    return 0;
#else
    auto* app = new esma::App(options);
    return ended(app, app->run());
#endif
}
