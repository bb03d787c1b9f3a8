#include "store/Connection.h"

#include <sqlite3.h>

#include <algorithm>

#include "store/FolderLock.h"
#include "store/Sqlite.h"

namespace esma {

namespace {
constexpr int kNotConnected = -4;  // a code of our own: there is no connection to join
}

void Connection::add(Table& table) { tables_.push_back({&table}); }

void Connection::remove(Table& table) {
    if (Entry* e = entryOf(table); e && e->on) table.detach();
    tables_.erase(std::remove_if(tables_.begin(), tables_.end(), [&](const Entry& e) { return e.table == &table; }),
                  tables_.end());
    if (tables_.empty()) disconnect();
}

Connection::Entry* Connection::entryOf(const Table& table) {
    for (Entry& e : tables_)
        if (e.table == &table) return &e;
    return nullptr;
}

const Connection::Entry* Connection::entryOf(const Table& table) const {
    return const_cast<Connection*>(this)->entryOf(table);
}

bool Connection::holdFolder() {
    const size_t slash = path_.rfind('/');
    if (!lock_) lock_ = FolderLock::of(slash == std::string::npos ? "." : path_.substr(0, slash));
    if (lock_->take() == FolderLock::State::Elsewhere) mayWrite_ = false;
    return mayWrite_;
}

bool Connection::holdsFolder() const { return lock_ && lock_->held(); }

int Connection::connect(bool writable, int waitMs, std::string& why, const Table* asking) {
    if (writable) return connectAs(path_, true, false, waitMs, why, asking);
    return sqlite::readWhereItCan(
        path_,
        [&](const std::string& file, bool immutable) { return connectAs(file, false, immutable, waitMs, why, asking); },
        [this] { disconnect(); });
}

// A table on the connection, or off it again with whatever it began taken back.
int Connection::attach(Entry& e, sqlite3* db, bool writable, std::string& why) {
    int rc = e.table->attach(db, writable, why);
    e.on = rc == SQLITE_OK;
    e.writes = e.on && writable;
    if (!e.on) {
        std::string ignored;
        if (!sqlite3_get_autocommit(db)) sqlite::exec(db, "ROLLBACK", ignored);
        e.table->detach();
    }
    return rc;
}

int Connection::connectAs(const std::string& file, bool writable, bool immutable, int waitMs, std::string& why,
                          const Table* asking) {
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
    int asked = SQLITE_OK;
    for (Entry& e : tables_) {
        std::string tableWhy;
        const int code = attach(e, db, writable, tableWhy);
        const bool answers = asking ? e.table == asking : &e == &tables_.front();
        if (answers) {
            asked = code;
            if (code != SQLITE_OK) why = tableWhy;
        }
        if (code != SQLITE_OK && &e == &tables_.front()) {  // nothing is attached yet: the file is not to be had
            sqlite3_close(db);
            why = tableWhy;
            return code;
        }
    }
    db_ = db;
    writable_ = writable;
    return asked;
}

void Connection::disconnect() {
    for (Entry& e : tables_)
        if (e.on) e.table->detach(), e.on = e.writes = false;
    sqlite3_close(db_);
    db_ = nullptr;
    writable_ = false;
}

int Connection::join(Table& table, bool writable, std::string& why) {
    Entry* e = entryOf(table);
    if (!e || !db_) {
        why = "not connected";
        return kNotConnected;
    }
    if (e->on) table.detach();
    return attach(*e, db_, writable && writable_, why);
}

bool Connection::reconnect() {
    if (!mayWrite_ || (lock_ && lock_->take() == FolderLock::State::Elsewhere)) return false;
    sqlite::mendModes(path_);  // journals the user has made writable again, or left read-only
    std::string why;
    if (connect(true, kFailingWriteWaitMs, why) == SQLITE_OK && writable_) return true;
    disconnect();
    return false;
}

bool Connection::persistent(const Table& table) const {
    const Entry* e = entryOf(table);
    return db_ != nullptr && writable_ && e && e->writes;
}

bool Connection::write(Table& table, bool& failing, const std::function<bool(sqlite3*, std::string&)>& body,
                       const std::function<void(const std::string&)>& failed) {
    if (!persistent(table)) {
        std::string why;
        // On a connection that writes, the table alone joins again; else the file is tried anew.
        if (writable() && mayWrite_) join(table, true, why);
        else reconnect();
    }
    if (!persistent(table)) return false;
    sqlite3_busy_timeout(db_, failing ? kFailingWriteWaitMs : kWriteWaitMs);
    std::string why;
    bool ok = sqlite::exec(db_, "BEGIN IMMEDIATE", why) && body(db_, why) && sqlite::exec(db_, "COMMIT", why);
    if (!ok) {
        std::string ignored;
        if (!sqlite3_get_autocommit(db_)) sqlite::exec(db_, "ROLLBACK", ignored);
        if (!failing && failed) failed(why);
        failing = true;
        return false;
    }
    failing = false;
    return true;
}

}  // namespace esma
