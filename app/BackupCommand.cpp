#include "app/BackupCommand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>

#include "app/Backup.h"
#include "progress/Merge.h"
#include "store/StoreFile.h"

namespace esma {

namespace {

std::string counted(int n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

// The whole file, if it is a regular file no larger than a backup can be. Opened without
// waiting, so that a pipe nobody writes to is refused rather than waited on for ever.
bool readFile(const std::string& path, std::string& text, std::string& why) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = "it is not a regular file";
        return false;
    }
    char buf[65536];
    ssize_t got;
    while ((got = ::read(fd, buf, sizeof buf)) != 0) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        text.append(buf, size_t(got));
        if (text.size() > backup::kLargest) {
            ::close(fd);
            why = "it is not an Esma backup (too large)";
            return false;
        }
    }
    if (got < 0) why = std::strerror(errno);
    ::close(fd);
    return got == 0;
}

// Written beside the file and put in its place whole, so that a backup is never half one;
// readable by the user alone, as the store is.
bool writeFile(const std::string& path, const std::string& text, std::string& why) {
    // A short name in the same folder, so that any name the file itself may have fits.
    const size_t slash = path.rfind('/');
    std::string temp = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".esma-XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    fchmod(fd, 0600);
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += size_t(n);
    }
    bool ok = done == text.size() && fsync(fd) == 0;
    if (!ok) why = std::strerror(errno);
    ok = ::close(fd) == 0 && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok) unlink(temp.c_str());
    return ok;
}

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
    if (!writeFile(file, backup::write(b), why)) {
        err << "esma: cannot export to " << file << ": " << why << "\n";
        return 1;
    }
    int slots = 0, names = 0;
    for (const auto& s : b.slots) slots += !s.empty();
    for (const auto& entry : b.progress.names) names += entry.second.answered();
    out << "esma: exported " << counted(slots, "slot") << " and " << counted(names, "Name") << " to " << file << "\n";
    return 0;
}

int importBackup(const std::string& dataDir, const std::string& file, std::ostream& out, std::ostream& err) {
    std::string text, why;
    backup::Backup incoming;
    if (!readFile(file, text, why) || !backup::read(text, incoming, why)) {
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
    const backup::Backup here = backup::fromStores(*settings, progress->read(), 0);
    progress::MergeCount names;
    const progress::Progress part = progress::newerPart(here.progress, incoming.progress, names);
    bool kept = progress->put(part);
    int slotsTaken = 0, slotsKept = 0;
    for (int i = 0; i < 3 && kept; ++i) {
        const backup::Slot& theirs = incoming.slots[size_t(i)];
        if (theirs.empty()) continue;
        if (!backup::newer(theirs, here.slots[size_t(i)])) {
            ++slotsKept;
            continue;
        }
        backup::writeSlot(*settings, i, theirs, kept);
        ++slotsTaken;
    }
    if (!kept) {
        err << "esma: the import of " << file << " could not be saved in " << dataDir << "\n";
        return 1;
    }
    out << "esma: imported " << counted(slotsTaken, "slot") << " and " << counted(names.taken, "Name") << " from " << file;
    if (slotsKept + names.kept > 0)
        out << "; kept " << counted(slotsKept, "slot") << " and " << counted(names.kept, "Name")
            << " that were as new or newer here";
    out << "\n";
    return 0;
}

}  // namespace esma
