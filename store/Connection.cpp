#include "store/Connection.h"

#include <sqlite3.h>

#include "store/FolderLock.h"
#include "store/Sqlite.h"

namespace esma {

bool Connection::holdFolder() {
    const size_t slash = path_.rfind('/');
    if (!lock_) lock_ = FolderLock::of(slash == std::string::npos ? "." : path_.substr(0, slash));
    if (lock_->take() == FolderLock::State::Elsewhere) mayWrite_ = false;
    return mayWrite_;
}

bool Connection::holdsFolder() const { return lock_ && lock_->held(); }

int Connection::connect(bool writable, int waitMs, std::string& why) {
    if (writable) return connectAs(path_, true, false, waitMs, why);
    return sqlite::readWhereItCan(
        path_, [&](const std::string& file, bool immutable) { return connectAs(file, false, immutable, waitMs, why); },
        [this] { disconnect(); });
}

int Connection::connectAs(const std::string& file, bool writable, bool immutable, int waitMs, std::string& why) {
    disconnect();
    sqlite3* db = nullptr;
    int rc = sqlite::open(file, writable, immutable, waitMs, db, why);
    if (rc != SQLITE_OK) return rc;
    if (writable && sqlite::needsNewerToWrite(file)) {
        sqlite3_close(db);
        why = "it needs a newer SQLite to be written";
        return sqlite::kUnwritable;
    }
    writable = writable && sqlite3_db_readonly(db, "main") == 0;
    rc = attach_(db, writable, why);
    if (rc != SQLITE_OK) {
        std::string ignored;
        if (!sqlite3_get_autocommit(db)) sqlite::exec(db, "ROLLBACK", ignored);
        detach_();
        sqlite3_close(db);
        return rc;
    }
    db_ = db;
    writable_ = writable;
    return SQLITE_OK;
}

void Connection::disconnect() {
    detach_();
    sqlite3_close(db_);
    db_ = nullptr;
    writable_ = false;
}

bool Connection::reconnect() {
    if (!mayWrite_ || (lock_ && lock_->take() == FolderLock::State::Elsewhere)) return false;
    sqlite::mendModes(path_);  // journals the user has made writable again, or left read-only
    std::string why;
    if (connect(true, kFailingWriteWaitMs, why) == SQLITE_OK && writable_) return true;
    disconnect();
    return false;
}

bool Connection::write(const std::function<bool(sqlite3*, std::string&)>& body,
                       const std::function<void(const std::string&)>& failed) {
    if (!persistent() && !reconnect()) return false;
    sqlite3_busy_timeout(db_, failing_ ? kFailingWriteWaitMs : kWriteWaitMs);
    std::string why;
    bool ok = sqlite::exec(db_, "BEGIN IMMEDIATE", why) && body(db_, why) && sqlite::exec(db_, "COMMIT", why);
    if (!ok) {
        std::string ignored;
        if (!sqlite3_get_autocommit(db_)) sqlite::exec(db_, "ROLLBACK", ignored);
        if (!failing_ && failed) failed(why);
        failing_ = true;
        return false;
    }
    failing_ = false;
    return true;
}

}  // namespace esma
