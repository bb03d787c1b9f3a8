// Esma: learning the ninety-nine Names.

#include <SDL.h>

#include <iostream>

#include "app/App.h"

namespace {
const char* kUsage =
    "usage: esma [--headless] [--script FILE|-] [--trace FILE|-] [--data-dir DIR] [--fps N] [--screen NAME] [--debug]\n";
}

int main(int argc, char** argv) {
    esma::Options options;
    std::string error;
    if (!esma::parseOptions(argc, argv, options, error)) {
        if (!error.empty()) std::cerr << "esma: " << error << "\n";
        std::cerr << kUsage;
        return error.empty() ? 0 : 2;
    }
    if (SDL_Init(0) != 0) {
        std::cerr << "esma: " << SDL_GetError() << "\n";
        return 1;
    }
    int status;
    {
        esma::App app(options);
        status = app.run();
    }
    SDL_Quit();
    return status;
}
