// Headless frames per second on the intro screen, without rendering: the cost of the
// frame loop itself, which long scripts (a whole slideshow) pay thousands of times.

#include <benchmark/benchmark.h>

#include "app/App.h"
#include "app/Registry.h"
#include "engine/Engine.h"
#include "engine/Wiring.h"
#include "engine/sdl/SdlFiles.h"
#include "store/ProgressTable.h"
#include "store/Store.h"

namespace {

void HeadlessFramesOnTheIntro(benchmark::State& state) {
    esma::SdlFiles files;
    auto store = esma::Store::inMemory();
    store->setInt("FirstLaunch", 2);  // routes nowhere, so the intro stays
    esma::Wiring wiring({files, esma::assetRoots(), esma::registerApp, std::move(store), nullptr, 60,
                         esma::ProgressTable::inMemory()});
    esma::Engine& engine = wiring.engine();
    engine.open("GirisSahnesi");
    esma::InputFrame input;
    for (auto _ : state) engine.step(1.0 / 60, input);
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(HeadlessFramesOnTheIntro);

}  // namespace
