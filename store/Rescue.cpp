#include "store/Rescue.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "store/Sqlite.h"

namespace esma::rescue {

namespace {

// The fresh file while it is written, and once it is whole.
constexpr const char* kWriting = "-rescuing";
constexpr const char* kWritten = "-rescued";

using sqlite::exists;

// Whether the file or any of its journals is there.
bool anyOf(const std::string& path) {
    const auto files = sqlite::withSidecars(path);
    return std::any_of(files.begin(), files.end(), exists);
}

// Renames and links reach the disk only with their folder.
void syncFolder(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
}

// Gives `from` the name `to` only if no file has it: a link, then the old name removed.
// Where links are not offered, a rename after a look.
bool moveWithoutReplacing(const std::string& from, const std::string& to) {
    if (link(from.c_str(), to.c_str()) == 0) {
        if (unlink(from.c_str()) == 0) return true;
        unlink(to.c_str());  // the file is still where it was: take the second name back
        return false;
    }
    if (errno == EEXIST) return false;
    return !exists(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

// The file and whichever journals it has, under a name none of them has had.
bool setAside(const std::string& path, std::string& aside, std::string& why) {
    const std::string base = path + ".unreadable-" + sqlite::stamp();
    for (int n = 0; n < 1000; ++n) {
        aside = n == 0 ? base : base + "-" + std::to_string(n);
        if (anyOf(aside)) continue;
        if (exists(path) && !moveWithoutReplacing(path, aside)) {
            if (exists(aside)) continue;  // somebody took the name in between
            why = std::strerror(errno);
            return false;
        }
        for (const char* s : sqlite::kSidecars)
            if (exists(path + s)) moveWithoutReplacing(path + s, aside + s);
        return true;
    }
    why = "no free name beside it";
    return false;
}

// A file of the user's alone, in rollback mode with no journal: until it is whole it is
// nobody's, and a crash only leaves it to be dropped.
bool writeFresh(const std::string& file, const Fill& fill, std::string& why) {
    unlink(file.c_str());
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    ::close(fd);
    sqlite3* db = nullptr;
    if (sqlite::open(file, true, false, 0, db, why) != SQLITE_OK) return false;
    bool ok = sqlite::exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=FULL; BEGIN", why) && fill(db, why) &&
              sqlite::exec(db, "COMMIT", why);
    ok = sqlite3_close(db) == SQLITE_OK && ok;
    return ok;
}

// The fresh file is whole: the old one goes aside, journals and all, so that the fresh file
// never meets the old one's log, and then the fresh one takes the name.
bool putInPlace(const std::string& path, std::string& aside, std::string& why) {
    if (anyOf(path) && !setAside(path, aside, why)) return false;
    syncFolder(path);
    if (std::rename((path + kWritten).c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        return false;
    }
    syncFolder(path);
    return true;
}

}  // namespace

bool replace(const std::string& path, const Fill& fill, std::string& aside, std::string& why) {
    const std::string writing = path + kWriting;
    if (!writeFresh(writing, fill, why)) {
        unlink(writing.c_str());
        return false;
    }
    if (std::rename(writing.c_str(), (path + kWritten).c_str()) != 0) {
        why = std::strerror(errno);
        unlink(writing.c_str());
        return false;
    }
    syncFolder(path);
    return putInPlace(path, aside, why);
}

void finish(const std::string& path) {
    unlink((path + kWriting).c_str());
    if (!exists(path + kWritten)) return;
    std::string aside, why;
    putInPlace(path, aside, why);
}

}  // namespace esma::rescue
