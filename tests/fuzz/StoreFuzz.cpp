// Any bytes as the settings file: the store and the progress beside it open, read and write,
// or set the file or a table aside; they never abort, and what they said was kept is there at
// the next launch.

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "store/StoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const std::string dir = [] {
        std::string base = fs::exists("/dev/shm") ? "/dev/shm/esma-store-fuzz-XXXXXX" : "/tmp/esma-store-fuzz-XXXXXX";
        return std::string(mkdtemp(base.data()));
    }();
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    std::ofstream(dir + "/settings.db", std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    std::ostringstream said;
    bool kept = false, answered = false;
    int known = 0;
    {
        auto [store, progress] = esma::openStoreFile(esma::Store::open(dir, said), said);
        (void)store->getInt("Lang");
        (void)store->getText("Esma1");
        store->setInt("Carisayi1", 7);
        kept = store->setText("Altyazi1", "Yâ Hâlık");
        answered = progress->record("12-El-Halik", esma::progress::Grade::Knew, 1709280000);
        known = progress->read().names.at("12-El-Halik").known;
    }
    // A write that said it was kept is there at the next launch.
    auto [again, progress] = esma::openStoreFile(esma::Store::open(dir, said), said);
    if (kept && again->getText("Altyazi1") != "Yâ Hâlık") std::abort();
    auto it = progress->read().names.find("12-El-Halik");
    if (answered && (it == progress->read().names.end() || it->second.known != known)) std::abort();
    return 0;
}
