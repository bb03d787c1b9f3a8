#include "app/BackupCommand.h"

#include <memory>
#include <sstream>

#include "app/Backup.h"
#include "app/BackupFile.h"
#include "store/StoreFile.h"

namespace esma {

namespace {

std::string counted(int n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

}  // namespace

int exportBackup(const std::string& dataDir, const std::string& file, std::int64_t now, std::ostream& out,
                 std::ostream& err) {
    // Read only: an export never makes, mends or moves a store, and writes no backup of one
    // it could not read whole.
    std::ostringstream said;
    StoreFile store = openStoreFile(Store::read(dataDir, said), said);
    auto& settings = store.settings;
    auto& progress = store.progress;
    std::string unread = settings->unread();
    if (unread.empty() && !progress->readWhole()) unread = "its progress could not be read whole";
    if (!unread.empty()) {
        err << "esma: cannot export from " << dataDir << ": " << unread << "; nothing was written\n";
        return 1;
    }
    backup::Backup b = backup::fromStores(*settings, progress->read(), now);
    std::string why;
    if (!backup::writeFile(file, backup::write(b), true, why)) {
        err << "esma: cannot export to " << file << ": " << why << "\n";
        return 1;
    }
    out << "esma: exported " << counted(backup::slotsIn(b), "slot") << " and " << counted(backup::namesIn(b), "Name")
        << " to " << file << "\n";
    return 0;
}

int importBackup(const std::string& dataDir, const std::string& file, std::ostream& out, std::ostream& err) {
    std::string text, why;
    backup::Backup incoming;
    if (!backup::readFile(file, text, why) || !backup::read(text, incoming, why)) {
        err << "esma: cannot import " << file << ": " << why << "; nothing was changed\n";
        return 1;
    }
    StoreFile store = openStoreFile(Store::open(dataDir, err), err);
    auto& settings = store.settings;
    auto& progress = store.progress;
    if (settings->condition() == Store::Condition::Elsewhere) {
        err << "esma: cannot import " << file << ": Esma is open on " << dataDir
            << "; close it and import again; nothing was changed\n";
        return 1;
    }
    if (!settings->persistent() || !progress->persistent()) {
        err << "esma: cannot import " << file << ": the store in " << dataDir << " cannot be written now; nothing was changed\n";
        return 1;
    }
    backup::Merged merged;
    const bool kept = backup::merge(*settings, progress->read(), [&](const progress::Progress& part) { return progress->put(part); },
                                    incoming, merged);
    if (!kept) {
        err << "esma: the import of " << file << " could not be saved in " << dataDir << "\n";
        return 1;
    }
    out << "esma: imported " << counted(merged.slotsTaken, "slot") << " and " << counted(merged.namesTaken, "Name")
        << " from " << file;
    if (merged.slotsKept + merged.namesKept > 0)
        out << "; kept " << counted(merged.slotsKept, "slot") << " and " << counted(merged.namesKept, "Name")
            << " that were as new or newer here";
    out << "\n";
    return 0;
}

}  // namespace esma
