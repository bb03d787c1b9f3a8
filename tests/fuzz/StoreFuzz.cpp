// Any bytes as the settings file: the store opens, reads and writes, or sets the file aside;
// it never aborts and never loses what it set aside.

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const std::string dir = [] {
        std::string base = fs::exists("/dev/shm") ? "/dev/shm/esma-store-fuzz-XXXXXX" : "/tmp/esma-store-fuzz-XXXXXX";
        return std::string(mkdtemp(base.data()));
    }();
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    std::ofstream(dir + "/settings.db", std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    std::ostringstream said;
    bool kept = false;
    {
        auto store = esma::Store::open(dir, said);
        (void)store->getInt("Lang");
        (void)store->getText("Esma1");
        store->setInt("Carisayi1", 7);
        kept = store->setText("Altyazi1", "Yâ Hâlık");
    }
    // A write that said it was kept is there at the next launch.
    auto again = esma::Store::open(dir, said);
    if (kept && again->getText("Altyazi1") != "Yâ Hâlık") std::abort();
    return 0;
}
