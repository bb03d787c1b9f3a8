// Any text as a runner script against a small screen: it runs, fails an expectation or is a
// script error; nothing else.

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>

#include "app/ScriptCommands.h"
#include "engine/Runner.h"
#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static esma::fuzz::World world;
    static std::ostringstream quiet;
    std::cout.rdbuf(quiet.rdbuf());
    std::cerr.rdbuf(quiet.rdbuf());
    quiet.str("");
    esma::Wiring& w = *world.wiring;
    auto start = [&](const std::string& screen, std::string& why) {
        return w.restart(screen.empty() ? "Fuzz" : screen, why);
    };
    std::string why;
    start("", why);
    esma::RunnerHooks hooks{start, [&]() -> esma::SettingsStore& { return w.store(); },
                            [](const std::string&, std::string& why) {
                                why = "no screenshots while fuzzing";
                                return false;
                            },
                            {}};
    esma::Runner runner(w.engine(), 60, hooks);
    esma::addProgressCommands(runner, w.engine());
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    runner.run(script);
    return 0;
}
