// Any text as a screen design: it loads, or it is a design error; nothing else.

#include <cstddef>
#include <cstdint>

#include "engine/ScreenLoader.h"
#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static esma::fuzz::World world;
    esma::Wiring& w = *world.wiring;
    esma::ScreenLoader loader(w.registry(), w.resources(), w.engine().host());
    try {
        loader.fromText("Fuzz", "Fuzz.json", std::string(reinterpret_cast<const char*>(data), size));
    } catch (const esma::DesignError&) {
    }
    return 0;
}
