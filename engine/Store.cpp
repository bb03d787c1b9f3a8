#include "engine/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace esma {

namespace {

bool exec(sqlite3* db, const char* sql, std::string& why) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    why = err ? err : sqlite3_errmsg(db);
    sqlite3_free(err);
    return false;
}

// Creates each missing directory of the path for the user alone.
bool makeDirectories(const std::string& dir, std::string& why) {
    for (size_t at = 1; at <= dir.size(); ++at) {
        if (at != dir.size() && dir[at] != '/') continue;
        std::string part = dir.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            why = part + ": " + std::strerror(errno);
            return false;
        }
    }
    if (access(dir.c_str(), W_OK | X_OK) != 0) {
        why = dir + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::string stamp() {
    std::time_t now = std::time(nullptr);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", std::localtime(&now));
    return buf;
}

}  // namespace

std::string Store::defaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/esma";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/esma";
    return ".esma";
}

std::unique_ptr<Store> Store::inMemory() { return std::unique_ptr<Store>(new Store()); }

std::unique_ptr<Store> Store::open(const std::string& dir, std::ostream& messages) {
    auto store = inMemory();
    store->messages_ = &messages;
    std::string why;
    if (!makeDirectories(dir, why)) {
        messages << "esma: cannot keep settings in " << dir << " (" << why
                 << "); this run keeps them in memory only.\n";
        return store;
    }
    const std::string path = dir + "/settings.db";
    if (store->attach(path, why)) return store;

    // Not ours, or damaged: keep it for whoever wants to look, and start afresh.
    const std::string aside = path + ".unreadable-" + stamp();
    std::rename(path.c_str(), aside.c_str());
    std::rename((path + "-wal").c_str(), (aside + "-wal").c_str());
    std::remove((path + "-shm").c_str());
    messages << "esma: the settings file " << path << " could not be read (" << why << "); it was moved to "
             << aside << " and the app starts with fresh settings.\n";
    store->values_.clear();
    if (!store->attach(path, why))
        messages << "esma: cannot keep settings in " << path << " (" << why << "); this run keeps them in memory only.\n";
    return store;
}

bool Store::attach(const std::string& path, std::string& why) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    ::close(fd);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);

    // Our file has the one table and nothing else. Look before writing anything: somebody
    // else's database is set aside untouched.
    bool ok = true;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &st, nullptr) != SQLITE_OK) {
        ok = false;
        why = sqlite3_errmsg(db);
    }
    int rc = SQLITE_DONE;
    while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW)
        if (std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) != "settings") {
            ok = false;
            why = "it holds tables that are not the app's";
        }
    if (ok && rc != SQLITE_DONE) {
        ok = false;
        why = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    ok = ok && exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", why) &&
         exec(db, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;", why);
    if (ok && sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &st, nullptr) == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (sqlite3_column_type(st, 1) == SQLITE_INTEGER) values_[key] = sqlite3_column_int(st, 1);
            else values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)) ?: "");
        }
        if (rc != SQLITE_DONE) {
            ok = false;
            why = sqlite3_errmsg(db);
        }
        sqlite3_finalize(st);
    } else if (ok) {
        ok = false;
        why = sqlite3_errmsg(db);
    }
    if (ok && sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", -1, &upsert_,
                                 nullptr) != SQLITE_OK) {
        ok = false;
        why = sqlite3_errmsg(db);
    }
    if (!ok) {
        sqlite3_finalize(upsert_);
        upsert_ = nullptr;
        sqlite3_close(db);
        values_.clear();
        return false;
    }
    db_ = db;
    return true;
}

Store::~Store() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

int Store::getInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : 0;
}

std::string Store::getText(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string();
}

void Store::setInt(const std::string& key, int value) { write(key, value); }

void Store::setText(const std::string& key, const std::string& value) { write(key, value); }

void Store::write(const std::string& key, const Value& value) {
    values_[key] = value;
    if (!upsert_) return;
    sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(upsert_, 2, *i);
    else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 2, s.data(), int(s.size()), SQLITE_TRANSIENT);
    }
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc != SQLITE_DONE && !writeFailed_ && messages_) {
        writeFailed_ = true;
        *messages_ << "esma: a setting could not be saved (" << sqlite3_errmsg(db_)
                   << "); changes from now on may be lost when the app closes.\n";
    }
}

}  // namespace esma
