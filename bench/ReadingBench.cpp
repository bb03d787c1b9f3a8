// The reading of a screen for a screen reader beside a frame of that screen: the page reads a
// screen again after it has been drawn anew, a few times a second at most while it moves.

#include <benchmark/benchmark.h>

#include "app/App.h"
#include "app/Registry.h"
#include "engine/Engine.h"
#include "engine/Wiring.h"
#include "engine/sdl/SdlFiles.h"
#include "store/ProgressTable.h"
#include "store/Store.h"

namespace {

const char* const kScreens[] = {"Petek", "Taslizemin", "Tesbih"};  // 99 cells; 99 sprites; digits

struct Opened {
    esma::SdlFiles files;
    esma::Wiring wiring;
    explicit Opened(const char* screen)
        : wiring({files, esma::assetRoots(), esma::registerApp, seen(), nullptr, 60, esma::ProgressTable::inMemory()}) {
        wiring.engine().open(screen);
        wiring.engine().step(1.0 / 60, {});
    }
    static std::unique_ptr<esma::SettingsStore> seen() {
        auto store = esma::Store::inMemory();
        store->setInt("Lang", 2);
        store->setInt("FirstLaunch", 1);
        return store;
    }
};

void ReadingTheScreen(benchmark::State& state) {
    Opened o(kScreens[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(o.wiring.engine().readingList());
    state.SetLabel(kScreens[state.range(0)]);
}
BENCHMARK(ReadingTheScreen)->DenseRange(0, 2);

// The baseline: one headless frame of the same screen, nothing drawn.
void AFrameOfTheScreen(benchmark::State& state) {
    Opened o(kScreens[state.range(0)]);
    esma::InputFrame input;
    for (auto _ : state) o.wiring.engine().step(1.0 / 60, input);
    state.SetLabel(kScreens[state.range(0)]);
}
BENCHMARK(AFrameOfTheScreen)->DenseRange(0, 2);

}  // namespace
