/*
 * Opens, checks, copies and reads SQLite files for the stores, reporting through result codes and
 * a `why` text. A connection made by open() has the file's own triggers and views turned off
 * before the caller gets it. Reading falls back in steps: the file in place, then a private copy
 * with its log, then the file taken as immutable. For tables, quickCheck() finds damage,
 * probeWrite() tries an insert it rolls back, and notOurs() sorts the codes that condemn a file
 * from those that may pass.
 */
#include "store/Sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace esma::sqlite {

// The order matters: copyToRead() takes the first entry as the write-ahead log.
const char* const kSidecars[3] = {"-wal", "-journal", "-shm"};

std::vector<std::string> withSidecars(const std::string& path) {
    return {path, path + kSidecars[0], path + kSidecars[1], path + kSidecars[2]};
}

bool exists(const std::string& path) {
    struct stat st;
    // lstat rather than stat, so a symbolic link counts as there even when its target is gone.
    return lstat(path.c_str(), &st) == 0;
}

namespace {

// The whole of one file into another, made for the user alone.
bool copyFile(const std::string& from, const std::string& to, std::string& why) {
    int in = ::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) {
        why = from + ": " + std::strerror(errno);
        return false;
    }
    // O_EXCL refuses a name already taken, so a copy never writes over a file or through a link.
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool ok = out >= 0;
    char buf[65536];
    for (ssize_t n; ok && (n = ::read(in, buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        // A short write ends the copy as a failure; what was written stays for the caller to
        // remove.
        ok = n > 0 && ::write(out, buf, size_t(n)) == n;
    }
    if (!ok) why = to + ": " + std::strerror(errno);
    ::close(in);
    // Some file systems report a failed write only at close. An earlier reason in `why` is kept.
    if (out >= 0 && ::close(out) != 0 && ok) {
        why = to + ": " + std::strerror(errno);
        ok = false;
    }
    return ok;
}

// Memory first: a copy is wanted most when the disk is full.
std::string scratchFolder() {
    const char* const bases[] = {"/dev/shm", std::getenv("TMPDIR"), "/tmp"};
    for (const char* base : bases) {
        if (!base || !*base || access(base, W_OK | X_OK) != 0) continue;
        std::string folder = std::string(base) + "/esma-read-XXXXXX";
        // mkdtemp fills in the X's in place and makes the folder with mode 0700, so the copy in it
        // is out of other users' reach.
        if (mkdtemp(folder.data())) return folder;
    }
    return "";
}

}  // namespace

bool exec(sqlite3* db, const char* sql, std::string& why) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc == SQLITE_OK) return true;
    // The message must be taken before sqlite3_free releases it.
    why = err ? err : sqlite3_errmsg(db);
    sqlite3_free(err);
    return false;
}

bool keepJournal(sqlite3* db, std::string& why) {
#if defined(__EMSCRIPTEN__)
    return exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;", why);
#else
    // With FULL, each commit in WAL mode syncs the log; NORMAL would leave recent commits unsynced
    // until a checkpoint.
    return exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", why);
#endif
}

int open(const std::string& path, bool writable, bool immutable, int waitMs, sqlite3*& db, std::string& why) {
    db = nullptr;
    // Without SQLITE_OPEN_CREATE, a missing file is an error and no empty one is made in its
    // place.
    int flags = (writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOFOLLOW;
    std::string name = immutable ? "file:" + uriPath(path) + "?immutable=1" : path;
    if (immutable) flags |= SQLITE_OPEN_URI;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : "out of memory";
        // SQLite usually hands back a connection even when the open fails, and it has to be
        // closed; closing null does nothing.
        sqlite3_close(db);
        db = nullptr;
        return rc;
    }
    refuseForeignCode(db);
    sqlite3_busy_timeout(db, waitMs);
    return SQLITE_OK;
}

bool notOurs(int code) {
    // The low byte is the primary code: SQLITE_CORRUPT_VTAB, 267, becomes 11, SQLITE_CORRUPT.
    // Busy, full or I/O errors fall to the default and give false.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR:  // a table of that name with other columns
        case SQLITE_FORMAT:
        case SQLITE_MISMATCH:
        case SQLITE_SCHEMA:
            return true;
        default:
            return code == kForeign || code == kUnwritable;
    }
}

int quickCheck(sqlite3* db, const char* table, std::string& why) {
    sqlite3_stmt* st = nullptr;
    // The table-valued form lets the table's name be bound instead of pasted into the SQL.
    int rc = sqlite3_prepare_v2(db, table ? "SELECT * FROM pragma_quick_check(?1)" : "PRAGMA quick_check", -1, &st, nullptr);
    if (rc == SQLITE_OK && table) sqlite3_bind_text(st, 1, table, -1, SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    // Only the first row is read: it is "ok" for a sound file, otherwise the first problem found.
    if (rc == SQLITE_ROW) {
        std::string found = columnText(st, 0);
        rc = found == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        // One line of it, for a one-line message.
        for (char& c : found)
            if (c == '\n') c = ' ';
        if (rc != SQLITE_OK) why = found.size() > 160 ? found.substr(0, 160) + "…" : found;
    } else {
        why = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    return rc;
}

void refuseForeignCode(sqlite3* db) {
    // These settings belong to the connection and are not stored in the file, so each new
    // connection needs them again.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

void mendModes(const std::string& path) {
    for (const std::string& p : withSidecars(path)) {
        struct stat st;
        if (lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) continue;
        // The main file keeps its owner's bits and loses the rest: 0644 becomes 0600, while a
        // read-only 0444 becomes 0400 and stays read-only.
        const mode_t wanted = p == path ? (st.st_mode & 0700) : 0600;
        if ((st.st_mode & 07777) != wanted) fchmodat(AT_FDCWD, p.c_str(), wanted, AT_SYMLINK_NOFOLLOW);
    }
}

bool needsNewerToWrite(const std::string& path) {
    unsigned char header[20] = {};
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool whole = ::read(fd, header, sizeof header) == ssize_t(sizeof header);
    ::close(fd);
    // Byte 18 is the version a writer must know: 1 for a rollback journal, 2 for WAL.
    return whole && std::memcmp(header, "SQLite format 3", 16) == 0 && header[18] > 2;
}

std::string copyToRead(const std::string& path, std::string& why) {
    const std::string folder = scratchFolder();
    if (folder.empty()) {
        why = "no folder to read a copy in";
        return "";
    }
    const std::string copy = folder + "/settings.db";
    bool ok = copyFile(path, copy, why);
    // Commits not yet checkpointed are only in the log, so it goes along. SQLite rebuilds the -shm
    // file from it.
    if (ok && exists(path + kSidecars[0])) ok = copyFile(path + kSidecars[0], copy + kSidecars[0], why);
    if (ok) return copy;
    removeCopy(copy);
    return "";
}

void removeCopy(const std::string& copy) {
    if (copy.empty()) return;
    for (const std::string& p : withSidecars(copy)) unlink(p.c_str());
    // Takes the parent folder too, so `copy` must be a path from copyToRead(), alone in its
    // folder.
    rmdir(copy.substr(0, copy.rfind('/')).c_str());
}

int probeWrite(sqlite3* db, const std::string& insert, const std::function<bool(sqlite3*, std::string& why)>& check,
               std::string& why) {
    // IMMEDIATE takes the write lock at once, so a lock held elsewhere shows here and not as a
    // refusal by the table.
    if (!exec(db, "BEGIN IMMEDIATE", why)) return sqlite3_errcode(db);
    // The code is read before the ROLLBACK below, which would overwrite it.
    int rc = exec(db, insert.c_str(), why) ? SQLITE_OK : sqlite3_errcode(db);
    if (rc == SQLITE_OK && check && !check(db, why)) rc = kUnwritable;
    std::string ignored;
    exec(db, "ROLLBACK", ignored);
    const int primary = rc & 0xff;
    // Only a constraint, a type mismatch or a failed `check` means the table refuses; success and
    // passing errors return as they are.
    if (rc != kUnwritable && primary != SQLITE_CONSTRAINT && primary != SQLITE_MISMATCH) return rc;
    why = "it does not take what the app writes (" + why + ")";
    return kUnwritable;
}

bool readAroundDamage(sqlite3* db, const char* forward, const char* backward, const std::function<bool(sqlite3_stmt*)>& take) {
    // With rows 1 to 9 and damage at 5, the forward pass takes 1 to 4, and the backward one takes
    // 9 down to 6. `backward` must therefore list the same rows in reverse, and `take` return
    // false on a row already seen.
    for (const char* sql : {forward, backward}) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            if (!take(st)) break;  // met the first pass
        sqlite3_finalize(st);
        // Only a forward pass that reached its end proves that no row was passed over.
        if (rc == SQLITE_DONE) return sql == forward;
    }
    return false;
}

int readWhereItCan(const std::string& path, const std::function<int(const std::string& file, bool immutable)>& connect,
                   const std::function<void()>& close) {
    int rc = connect(path, false);
    const int primary = rc & 0xff;
    // On success the connection stays open for the caller; the fallbacks below close theirs before
    // returning.
    if (primary != SQLITE_READONLY && primary != SQLITE_CANTOPEN && primary != SQLITE_IOERR) return rc;
    std::string why;
    const std::string copy = copyToRead(path, why);
    if (!copy.empty()) {
        rc = connect(copy, false);
        close();
        removeCopy(copy);
        if (rc == SQLITE_OK) return rc;
    }
    // Immutable makes SQLite skip locks and the log, so commits still in the log are not seen;
    // hence it comes last.
    rc = connect(path, true);
    close();
    return rc;
}

std::string uriPath(const std::string& path) {
    std::string out;
    // Unsigned, as isalnum is undefined for negative values. "a b?" becomes "a%20b%3F", so the ?
    // cannot start the URI's parameters.
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            out += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string columnText(sqlite3_stmt* st, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    // The text is fetched before its length, since fetching may convert the value and change its
    // byte count. NULL gives an empty string.
    return text ? std::string(text, size_t(sqlite3_column_bytes(st, column))) : std::string();
}

std::string stamp() {
    std::time_t now = std::time(nullptr);
    char buf[32];
    // Local time to the second, so two calls within one second give the same stamp.
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", std::localtime(&now));
    return buf;
}

}  // namespace esma::sqlite
