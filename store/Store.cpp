#include "store/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store/ProgressTable.h"
#include "store/Rescue.h"
#include "store/Sqlite.h"

namespace esma {

namespace {

constexpr int kOpenWaitMs = Connection::kOpenWaitMs;

using sqlite::columnText;
using sqlite::exists;
using sqlite::exec;
using sqlite::kForeign;
using sqlite::notOurs;

constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)";

// Creates each missing directory of the path for the user alone; false when the last cannot
// be written.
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

// The file and its journals must be plain files of their own: a link could point anywhere.
bool plainFiles(const std::string& path, std::string& why) {
    for (const std::string& p : sqlite::withSidecars(path)) {
        struct stat st;
        if (lstat(p.c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode)) {
            why = p + (S_ISLNK(st.st_mode) ? " is a symbolic link" : " is not a plain file");
            return false;
        }
    }
    return true;
}

// A new file is made for the user alone before SQLite makes it with the umask's mode.
void createPrivate(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

void bindRow(sqlite3_stmt* st, const std::string& key, const Store::Value& value) {
    sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (const std::int64_t* i = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(st, 2, *i);
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text(st, 2, s.data(), int(s.size()), SQLITE_TRANSIENT);
    }
}

// One row as a key and a value; false for a row another program left without either.
bool rowOf(sqlite3_stmt* st, std::string& key, Store::Value& value) {
    int type = sqlite3_column_type(st, 1);
    if (sqlite3_column_type(st, 0) == SQLITE_NULL || type == SQLITE_NULL) return false;
    key = columnText(st, 0);
    if (type == SQLITE_INTEGER) value = std::int64_t(sqlite3_column_int64(st, 1));
    else value = columnText(st, 1);
    return true;
}

// The rows of our table, by length, so that a NUL inside a key or a text is kept.
int readRows(sqlite3* db, Store::Rows& rows) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    std::string key;
    Store::Value value;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (rowOf(st, key, value)) rows[key] = value;
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// What a damaged table still gives: its rows in key order up to the first damaged page, then
// backwards from the last up to the same, so that one bad page costs only its own rows.
Store::Rows salvageRows(const std::string& path) {
    Store::Rows rows;
    sqlite3* db = nullptr;
    std::string why;
    if (sqlite::open(path, false, false, kOpenWaitMs, db, why) != SQLITE_OK) return rows;
    std::string key;
    Store::Value value;
    sqlite::readAroundDamage(db, "SELECT key, value FROM settings ORDER BY key",
                             "SELECT key, value FROM settings ORDER BY key DESC",
                             [&](sqlite3_stmt* st) { return !rowOf(st, key, value) || rows.emplace(key, value).second; });
    sqlite3_close(db);
    return rows;
}

// Our file has our tables and nothing else. Looked at before anything is written, so
// somebody else's database is set aside untouched. `has` says whether the table is there.
int checkTables(sqlite3* db, bool& has, std::string& why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return rc;
    }
    has = false;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const std::string name = columnText(st, 0);
        has = has || name == "settings";
        // The progress keeps its tables in the same file, its set-aside ones included.
        if (name == "settings" || ProgressTable::ownsTable(name)) continue;
        sqlite3_finalize(st);
        why = "it holds tables that are not the app's";
        return kForeign;
    }
    if (rc != SQLITE_DONE) why = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Before anything is written into a file, its pages are looked at: a write into a damaged page
// can spread the damage to what reads well today. Damage in the settings' own table makes the
// file not ours (SQLITE_CORRUPT); damage beside it (in the progress, say) is told in `beside`,
// the settings being sound.
int checkPages(sqlite3* db, bool hasTable, std::string& beside, std::string& why) {
    std::string found;
    int rc = sqlite::quickCheck(db, nullptr, found);
    if ((rc & 0xff) != SQLITE_CORRUPT) {
        if (rc != SQLITE_OK) why = found;
        return rc;
    }
    if (hasTable && sqlite::quickCheck(db, "settings", why) != SQLITE_OK) return SQLITE_CORRUPT;
    beside = found;
    return SQLITE_OK;
}

// A table of our name may still refuse what we write: another key type, a column of its own
// that must be filled, a check of its own, columns of other names, or a column type that
// turns our integers into text. One integer and one text are written, and read back.
int checkWritable(sqlite3* db, std::string& why) {
    auto keepsIntegers = [](sqlite3* d, std::string& w) {
        sqlite3_stmt* st = nullptr;
        bool kept = sqlite3_prepare_v2(d, "SELECT typeof(value) FROM settings WHERE key = char(1) || 'probe'", -1, &st, nullptr) ==
                        SQLITE_OK &&
                    sqlite3_step(st) == SQLITE_ROW && columnText(st, 0) == "integer";
        sqlite3_finalize(st);
        if (!kept) w = "its table turns integers into text";
        return kept;
    };
    int rc = sqlite::probeWrite(
        db, "INSERT OR REPLACE INTO settings (key, value) VALUES (char(1) || 'probe', 1), (char(1) || 'text', 'x')",
        keepsIntegers, why);
    if ((rc & 0xff) != SQLITE_ERROR) return rc;
    why = "it does not take what the app writes (" + why + ")";  // no such columns
    return sqlite::kUnwritable;
}

}  // namespace

std::string Store::defaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/esma";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/esma";
    return ".esma";
}

Store::Store() : connection_(std::make_shared<Connection>()) { connection_->add(*this); }

std::unique_ptr<Store> Store::inMemory() {
    auto store = std::unique_ptr<Store>(new Store());
    store->keepsNothingByDesign_ = true;
    return store;
}

std::unique_ptr<Store> Store::unkept(const std::string& where, const std::string& why, std::ostream& messages) {
    auto store = std::unique_ptr<Store>(new Store());
    store->messages_ = &messages;
    store->keepNothing(where, why);
    return store;
}

void Store::keepNothing(const std::string& where, const std::string& why) {
    condition_ = Condition::MemoryOnly;
    connection_->setFile("");
    *messages_ << "esma: cannot keep settings in " << where << " (" << why << "); this run keeps them in memory only.\n";
}

std::unique_ptr<Store> Store::open(const std::string& dir, std::ostream& messages) {
    auto store = std::unique_ptr<Store>(new Store());
    store->messages_ = &messages;
    store->start(dir);
    return store;
}

std::unique_ptr<Store> Store::read(const std::string& dir, std::ostream& messages) {
    auto store = std::unique_ptr<Store>(new Store());
    store->messages_ = &messages;
    store->connection_->setMayWrite(false);
    store->startReading(dir);
    return store;
}

std::unique_ptr<Store> Store::heldElsewhere(const std::string& dir, const std::string& where, std::ostream& messages) {
    auto store = read(dir, messages);
    store->sayElsewhere(dir, where);
    return store;
}

void Store::sayElsewhere(const std::string& dir, const std::string& where) {
    condition_ = Condition::Elsewhere;
    connection_->setMayWrite(false);
    *messages_ << "esma: Esma is open " << where << " on " << dir << "; this one shows the settings and keeps no change.\n";
}

void Store::startReading(const std::string& dir) {
    const std::string path = dir + "/settings.db";
    std::string why;
    if (!exists(path)) {
        unread_ = "there is no store in " + dir;
    } else if (!plainFiles(path, why)) {
        unread_ = why;
    } else {
        connection_->setFile(path);
        if (connection_->connect(false, kOpenWaitMs, why) != SQLITE_OK) unread_ = why;
        else if (!hadTable_) unread_ = "it holds no settings";
        // Left open: the progress reads the same file through it (store/StoreFile.h).
    }
    if (!unread_.empty()) condition_ = Condition::NotNow;
}

void Store::start(const std::string& dir) {
    std::ostream& say = *messages_;
    const std::string path = dir + "/settings.db";
    std::string why;
    const bool dirWritable = makeDirectories(dir, why);
    std::string dirWhy = why;
    auto memoryOnly = [&](const std::string& where, const std::string& reason) { keepNothing(where, reason); };
    if (!plainFiles(path, why)) return memoryOnly(path, why);
    if (!dirWritable && !exists(path)) return memoryOnly(dir, dirWhy);
    connection_->setFile(path);
    if (!connection_->holdFolder()) {
        connection_->connect(false, kOpenWaitMs, why);
        return sayElsewhere(dir, "in another window");
    }
    if (connection_->holdsFolder()) rescue::finish(path);
    if (dirWritable) createPrivate(path);
    sqlite::mendModes(path);

    int rc = connection_->connect(dirWritable, kOpenWaitMs, why);
    if (rc == SQLITE_OK && persistent()) return;
    if (rc == SQLITE_OK || !notOurs(rc)) {
        // Not now: read what can be read, leave the file as it is, try again at each write.
        std::string reason = !dirWritable ? dirWhy : rc == SQLITE_OK ? "it is read-only" : why;
        if (rc != SQLITE_OK) connection_->connect(false, kOpenWaitMs, why);
        condition_ = Condition::NotNow;
        say << "esma: the settings file " << path << " cannot be written now (" << reason
            << "); it is left as it is, and changes are kept in memory until they can be saved.\n";
        return;
    }
    if (!dirWritable) return memoryOnly(path, why + ", and it cannot be moved aside");

    // Not ours, or damaged: keep it for whoever wants to look, and start afresh with whatever
    // of ours it still holds. Somebody else's database gives nothing.
    Rows rows;
    progress::Progress progress;
    if (rc != kForeign) {
        rows = salvageRows(path);
        ProgressTable::salvage(path, progress);
    }
    std::string aside, moveWhy;
    if (!rescue(rows, progress, aside, moveWhy)) return memoryOnly(path, why + "; moving it aside failed: " + moveWhy);
    const bool carried = !rows.empty() || !(progress == progress::Progress{});
    if (!persistent()) condition_ = Condition::NotNow;
    else condition_ = carried ? Condition::Rescued : Condition::SetAside;
    say << "esma: the settings file " << path << " could not be read (" << why << "); it was moved to " << aside
        << (carried ? ", and what could be read of it is kept in a fresh one.\n" : " and the app starts with fresh settings.\n");
}

// A fresh file in the place of this one, holding these settings and this progress; connected
// again once it is there.
bool Store::rescue(const Rows& settings, const progress::Progress& progress, std::string& aside, std::string& why) {
    connection_->disconnect();
    auto fill = [&](sqlite3* db, std::string& fillWhy) {
        return writeTable(db, settings, fillWhy) && ProgressTable::writeTables(db, progress, fillWhy);
    };
    const bool replaced = rescue::replace(file(), fill, aside, why);
    if (replaced) values_ = settings;
    std::string ignored;  // why says what the rescue met, not what the reconnection does
    if (connection_->connect(true, kOpenWaitMs, ignored) != SQLITE_OK || !persistent()) connection_->disconnect();
    return replaced;
}

bool Store::writeTable(sqlite3* db, const Rows& rows, std::string& why) {
    if (!exec(db, kCreate, why)) return false;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, kUpsert, -1, &st, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return false;
    }
    bool ok = true;
    for (auto it = rows.begin(); ok && it != rows.end(); ++it) {
        bindRow(st, it->first, it->second);
        ok = sqlite3_step(st) == SQLITE_DONE;
        if (!ok) why = sqlite3_errmsg(db);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return ok;
}

bool Store::moveAsideKeeping(const std::string& why, const std::string& andThen, const progress::Progress& progress) {
    if (!persistent()) return false;
    Rows settings = values_;
    std::string aside, moveWhy;
    if (!rescue(settings, progress, aside, moveWhy)) return false;
    pending_.clear();  // all of them are in the fresh file
    condition_ = persistent() ? Condition::Rescued : Condition::NotNow;
    *messages_ << "esma: the file " << file() << " is damaged (" << why << "); it was moved to " << aside << ", and "
               << andThen << ".\n";
    return true;
}

// Checks that the file is ours and reads it. Writable, it also gives it our journal (WAL on a
// disk) and our table; a file that turns out read-only is read as such.
int Store::attach(sqlite3* db, bool writable, std::string& why) {
    bool hasTable = false;
    Rows rows;
    std::string damagedBeside;
    int rc = checkTables(db, hasTable, why);
    if (rc == SQLITE_OK && writable) rc = checkPages(db, hasTable, damagedBeside, why);
    // Before the file is given our journal: a file that is not ours stays as it was.
    if (rc == SQLITE_OK && writable && hasTable) rc = checkWritable(db, why);
    if (rc == SQLITE_OK && writable && !sqlite::keepJournal(db, why))
        rc = sqlite3_errcode(db);
    if (rc == SQLITE_OK && writable && !hasTable && !exec(db, kCreate, why)) rc = sqlite3_errcode(db);
    if (rc == SQLITE_OK && (hasTable || writable) && (rc = readRows(db, rows)) != SQLITE_OK) why = sqlite3_errmsg(db);
    if (rc == SQLITE_OK && writable && (rc = sqlite3_prepare_v2(db, kUpsert, -1, &upsert_, nullptr)) != SQLITE_OK)
        why = sqlite3_errmsg(db);
    if (rc != SQLITE_OK) return rc;
    hadTable_ = hasTable;
    damagedBeside_ = damagedBeside;
    adopt(rows);
    return SQLITE_OK;
}

// What is on disk, but for what this run changed and could not save yet.
void Store::adopt(const Rows& rows) {
    for (const auto& [key, value] : rows)
        if (!pending_.count(key)) values_[key] = value;
}

void Store::detach() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
}

// A change that could not be saved gets one more try as the app closes.
Store::~Store() {
    if (!pending_.empty() && !file().empty()) flush();
    connection_->remove(*this);
}

std::int64_t Store::getInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    if (const std::int64_t* v = std::get_if<std::int64_t>(&it->second)) return *v;
    // Digits with an optional sign and nothing else; anything else is a text, not a number.
    const std::string& s = std::get<std::string>(it->second);
    if (s.empty() || s.size() > 20) return 0;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    const bool whole = end == s.c_str() + s.size() && errno == 0 && (std::isdigit(static_cast<unsigned char>(s[0])) ||
                                                                      (s.size() > 1 && (s[0] == '-' || s[0] == '+')));
    return whole ? std::int64_t(v) : 0;
}

std::string Store::getText(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string();
}

bool Store::setInt(const std::string& key, std::int64_t value) { return write(key, value); }

bool Store::setText(const std::string& key, const std::string& value) { return write(key, value); }

void Store::begin() { ++batch_; }

bool Store::commit() {
    if (batch_ > 0 && --batch_ > 0) return true;  // the outermost commit answers for all
    if (file().empty()) return keepsNothingByDesign_;
    return pending_.empty() || flush();
}

bool Store::write(const std::string& key, const Value& value) {
    values_[key] = value;
    if (file().empty()) return keepsNothingByDesign_;
    pending_.insert(key);
    return batch_ > 0 || flush();
}

// Everything not yet on disk, in one transaction: this write and those that failed before.
bool Store::flush() {
    auto rows = [this](sqlite3* db, std::string& why) {
        for (const std::string& key : pending_) {
            bindRow(upsert_, key, values_[key]);
            const bool ok = sqlite3_step(upsert_) == SQLITE_DONE;
            if (!ok) why = sqlite3_errmsg(db);
            sqlite3_reset(upsert_);
            sqlite3_clear_bindings(upsert_);
            if (!ok) return false;
        }
        return true;
    };
    auto say = [this](const std::string& why) {
        if (messages_)
            *messages_ << "esma: a setting could not be saved (" << why
                       << "); it is kept in memory and saved with the next change that can be.\n";
    };
    if (!connection_->write(*this, failing_, rows, say)) return false;
    pending_.clear();
    return true;
}

}  // namespace esma
