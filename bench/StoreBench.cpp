// The store: reads come from memory (the hint component reads "Lang" several times a frame);
// every set, and every answer of the progress, is a durable SQLite commit.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "store/ProgressTable.h"
#include "store/Store.h"

#include <sqlite3.h>

namespace {

struct TempDir {
    std::string path;
    TempDir() {
        // Beside the user's real data, so a set pays what it pays on this disk.
        std::string base = esma::Store::defaultDirectory() + "-bench-XXXXXX";
        std::filesystem::create_directories(std::filesystem::path(base).parent_path());
        path = mkdtemp(base.data());
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

void StoreGetInt(benchmark::State& state) {
    TempDir dir;
    std::ostringstream messages;
    auto store = esma::Store::open(dir.path, messages);
    for (int i = 0; i < 28; ++i) store->setInt("key" + std::to_string(i), i);
    store->setInt("Lang", 3);
    const std::string key = "Lang";
    for (auto _ : state) benchmark::DoNotOptimize(store->getInt(key));
}
BENCHMARK(StoreGetInt);

void StoreSetIntDurable(benchmark::State& state) {
    TempDir dir;
    std::ostringstream messages;
    auto store = esma::Store::open(dir.path, messages);
    int n = 0;
    for (auto _ : state) store->setInt("Carisayi1", ++n);
}
BENCHMARK(StoreSetIntDurable)->Unit(benchmark::kMicrosecond);

// An answer of a test or a review: its record and its day, in one durable commit. Compare
// with StoreSetIntDurable, one setting.
void ProgressRecordDurable(benchmark::State& state) {
    TempDir dir;
    std::ostringstream messages;
    auto store = esma::Store::open(dir.path, messages);
    auto progress = esma::ProgressTable::open(store->file(), messages);
    std::int64_t now = 1709280000;
    for (auto _ : state) progress->record("12-El-Halik", esma::progress::Grade::Good, now += 60);
}
BENCHMARK(ProgressRecordDurable)->Unit(benchmark::kMicrosecond);

// A tap while another program holds the write lock: it fails, is held in memory, and must
// not freeze the tap. Compare with StoreSetIntDurable, the same set without the lock.
void StoreSetIntWhileLocked(benchmark::State& state) {
    TempDir dir;
    std::ostringstream messages;
    auto store = esma::Store::open(dir.path, messages);
    store->setInt("Carisayi1", 0);
    sqlite3* other = nullptr;
    sqlite3_open((dir.path + "/settings.db").c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    int n = 0;
    for (auto _ : state) {
        bool kept = store->setInt("Carisayi1", ++n);
        if (kept) state.SkipWithError("a write went through a held lock");
    }
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}
BENCHMARK(StoreSetIntWhileLocked)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
