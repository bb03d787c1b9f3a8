#include "store/ProgressTable.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <set>

#include "names/Names.h"
#include "progress/Merge.h"
#include "store/Sqlite.h"

namespace esma {

namespace {

using progress::Day;
using progress::NameRecord;
using progress::Progress;

constexpr int kOpenWaitMs = Connection::kOpenWaitMs;

// A code of our own for rows that are not what this app writes.
constexpr int kImplausible = -2;

struct Schema {
    const char* name;
    const char* create;
    std::vector<std::string> columns;
};

const Schema kNames{"progress",
                   "CREATE TABLE progress (name TEXT PRIMARY KEY NOT NULL, known INTEGER NOT NULL,"
                   " missed INTEGER NOT NULL, recent TEXT NOT NULL, first_answer INTEGER NOT NULL,"
                   " last_answer INTEGER NOT NULL, repetitions INTEGER NOT NULL, interval_days INTEGER NOT NULL,"
                   " ease INTEGER NOT NULL, due INTEGER NOT NULL) WITHOUT ROWID",
                   {"name", "known", "missed", "recent", "first_answer", "last_answer", "repetitions",
                    "interval_days", "ease", "due"}};
const Schema kDays{"progress_days", "CREATE TABLE progress_days (day INTEGER PRIMARY KEY NOT NULL, answers INTEGER NOT NULL)",
                  {"day", "answers"}};

const char* const kPutName =
    "INSERT OR REPLACE INTO progress (name, known, missed, recent, first_answer, last_answer, repetitions,"
    " interval_days, ease, due) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)";
const char* const kPutDay = "INSERT OR REPLACE INTO progress_days (day, answers) VALUES (?1, ?2)";

constexpr const char* kAsideInfix = "_unreadable_";

// Codes that say the file's pages are damaged, not merely that a table is not ours.
bool damagedPages(int code) { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }

bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// The table's columns in order; none when there is no such table.
int columnsOf(sqlite3* db, const char* table, std::vector<std::string>& columns, std::string& why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?1) ORDER BY cid", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, table, -1, SQLITE_STATIC);
        columns.clear();
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) columns.push_back(sqlite::columnText(st, 0));
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    if (rc != SQLITE_OK) why = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return rc;
}

bool integer(sqlite3_stmt* st, int column, std::int64_t least, std::int64_t most, std::int64_t& out) {
    if (sqlite3_column_type(st, column) != SQLITE_INTEGER) return false;
    out = sqlite3_column_int64(st, column);
    return out >= least && out <= most;
}

bool integer(sqlite3_stmt* st, int column, int& out) {
    std::int64_t v = 0;
    if (!integer(st, column, 0, INT_MAX, v)) return false;
    out = int(v);
    return true;
}

bool recentFrom(const std::string& letters, std::vector<progress::Grade>& out) {
    out.clear();
    for (char c : letters) {
        auto g = progress::gradeOfLetter(c);
        if (!g) return false;
        out.push_back(*g);
    }
    return true;
}

std::string lettersOf(const std::vector<progress::Grade>& recent) {
    std::string s;
    for (progress::Grade g : recent) s += progress::letterOf(g);
    return s;
}

// One row of `progress` as a record, if it is one this app could have written.
bool nameRow(sqlite3_stmt* st, std::string& name, NameRecord& r) {
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT || sqlite3_column_type(st, 3) != SQLITE_TEXT) return false;
    name = sqlite::columnText(st, 0);
    return names::indexOf(names::board(), name) >= 0 && integer(st, 1, r.known) && integer(st, 2, r.missed) &&
           recentFrom(sqlite::columnText(st, 3), r.recent) && integer(st, 4, 0, INT64_MAX, r.first) &&
           integer(st, 5, 0, INT64_MAX, r.last) && integer(st, 6, r.schedule.repetitions) &&
           integer(st, 7, r.schedule.interval) && integer(st, 8, r.schedule.ease) && integer(st, 9, 0, INT64_MAX, r.due) &&
           progress::plausible(r);
}

// Every row of a query, through `take`, which says whether the row is one the app writes. A
// row that is not is passed over, and the whole said as kImplausible once the rest is read.
template <class Take>
int readRows(sqlite3* db, const char* sql, std::string& why, Take&& take) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    bool passedOver = false;
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        passedOver = !take(st) || passedOver;
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE) why = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE && passedOver) {
        why = "a row of it is not one the app writes";
        return kImplausible;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

const char* const kSelectNames =
    "SELECT name, known, missed, recent, first_answer, last_answer, repetitions, interval_days, ease, due FROM progress";

bool takeName(sqlite3_stmt* st, Progress& into) {
    std::string name;
    NameRecord r;
    if (!nameRow(st, name, r) || into.names.count(name)) return false;
    into.names[name] = r;
    return true;
}

bool takeDay(sqlite3_stmt* st, Progress& into) {
    std::int64_t day = 0;
    int answers = 0;
    // Days from the year 1 to 9999, as dates are written.
    if (!integer(st, 0, -719162, 2932896, day) || !integer(st, 1, answers) || answers == 0) return false;
    into.days[day] = answers;
    return true;
}

int readNames(sqlite3* db, Progress& into, std::string& why) {
    return readRows(db, kSelectNames, why, [&](sqlite3_stmt* st) { return takeName(st, into); });
}

int readDays(sqlite3* db, Progress& into, std::string& why) {
    return readRows(db, "SELECT day, answers FROM progress_days", why, [&](sqlite3_stmt* st) { return takeDay(st, into); });
}

// What a damaged table still gives. Each Name is looked up by itself, so that a bad page
// costs only the Names on it; the days are read in order up to the first bad page, then
// backwards from the last up to the same.
void salvageNames(sqlite3* db, Progress& into, bool& whole) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, (std::string(kSelectNames) + " WHERE name = ?1").c_str(), -1, &st, nullptr) != SQLITE_OK) {
        whole = false;
        return;
    }
    for (const std::string& name : names::board()) {
        sqlite3_bind_text(st, 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) whole = takeName(st, into) && whole;
        else whole = whole && rc == SQLITE_DONE;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

void salvageDays(sqlite3* db, Progress& into, bool& whole) {
    const bool read = sqlite::readAroundDamage(db, "SELECT day, answers FROM progress_days ORDER BY day",
                                               "SELECT day, answers FROM progress_days ORDER BY day DESC", [&](sqlite3_stmt* st) {
                                                   if (into.days.count(sqlite3_column_int64(st, 0))) return false;
                                                   whole = takeDay(st, into) && whole;
                                                   return true;
                                               });
    whole = whole && read;
}

// These Names' and days' rows of `p`, through the two statements.
bool putRows(sqlite3* db, sqlite3_stmt* putName, sqlite3_stmt* putDay, const Progress& p,
             const std::set<std::string>& names, const std::set<Day>& days, std::string& why) {
    bool ok = true;
    for (auto it = names.begin(); ok && it != names.end(); ++it) {
        auto record = p.names.find(*it);
        if (record == p.names.end()) continue;
        const NameRecord& r = record->second;
        const std::string recent = lettersOf(r.recent);
        sqlite3_bind_text(putName, 1, it->data(), int(it->size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(putName, 2, r.known);
        sqlite3_bind_int(putName, 3, r.missed);
        sqlite3_bind_text(putName, 4, recent.data(), int(recent.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(putName, 5, r.first);
        sqlite3_bind_int64(putName, 6, r.last);
        sqlite3_bind_int(putName, 7, r.schedule.repetitions);
        sqlite3_bind_int(putName, 8, r.schedule.interval);
        sqlite3_bind_int(putName, 9, r.schedule.ease);
        sqlite3_bind_int64(putName, 10, r.due);
        ok = sqlite3_step(putName) == SQLITE_DONE;
        if (!ok) why = sqlite3_errmsg(db);
        sqlite3_reset(putName);
    }
    for (auto it = days.begin(); ok && it != days.end(); ++it) {
        auto answers = p.days.find(*it);
        if (answers == p.days.end()) continue;
        sqlite3_bind_int64(putDay, 1, *it);
        sqlite3_bind_int(putDay, 2, answers->second);
        ok = sqlite3_step(putDay) == SQLITE_DONE;
        if (!ok) why = sqlite3_errmsg(db);
        sqlite3_reset(putDay);
    }
    return ok;
}

// The tables of our names and columns that still refuse what we write (a check of their own,
// another key type), each with why: one row of the kind we write is tried in a transaction of
// its own, before the launch's, which would keep what the try touched. A table that is missing
// or of other columns says nothing here; the launch sees to it.
std::map<std::string, std::string> refusingWrites(sqlite3* db) {
    std::map<std::string, std::string> refusing;
    for (const Schema* t : {&kNames, &kDays}) {
        const std::string insert = std::string("INSERT OR REPLACE INTO ") + t->name +
                                   (t == &kNames ? " VALUES ('1-Allah', 1, 0, 'k', 0, 0, 1, 1, 250, 0)" : " VALUES (0, 1)");
        std::string why;
        if (sqlite::probeWrite(db, insert, nullptr, why) == sqlite::kUnwritable) refusing[t->name] = why;
    }
    return refusing;
}

// Every row of `p`, with statements of their own.
bool putAll(sqlite3* db, const Progress& p, std::string& why) {
    std::set<std::string> names;
    std::set<Day> days;
    for (const auto& entry : p.names) names.insert(entry.first);
    for (const auto& entry : p.days) days.insert(entry.first);
    sqlite3_stmt* putName = nullptr;
    sqlite3_stmt* putDay = nullptr;
    bool ok = sqlite3_prepare_v2(db, kPutName, -1, &putName, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db, kPutDay, -1, &putDay, nullptr) == SQLITE_OK;
    if (!ok) why = sqlite3_errmsg(db);
    ok = ok && putRows(db, putName, putDay, p, names, days, why);
    sqlite3_finalize(putName);
    sqlite3_finalize(putDay);
    return ok;
}

bool taken(sqlite3* db, const std::string& name) {
    sqlite3_stmt* st = nullptr;
    bool found = true;  // a name that cannot be looked at is not used
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE name = ?1", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        found = sqlite3_step(st) != SQLITE_DONE;
    }
    sqlite3_finalize(st);
    return found;
}

// Gives the table a name no table has had, in the same file. Returns that name, or empty.
std::string setAside(sqlite3* db, const Schema& t, std::string& why) {
    std::string base = std::string(t.name) + kAsideInfix + sqlite::stamp();
    std::replace(base.begin(), base.end(), '-', '_');
    for (int n = 0; n < 1000; ++n) {
        std::string aside = n == 0 ? base : base + "_" + std::to_string(n);
        if (taken(db, aside)) continue;
        // Only the table itself is renamed: whatever else the file holds is not parsed again.
        std::string sql = "PRAGMA legacy_alter_table=ON; ALTER TABLE " + std::string(t.name) + " RENAME TO " + aside + ";";
        if (!sqlite::exec(db, sql.c_str(), why)) return "";
        return aside;
    }
    why = "no free name beside it";
    return "";
}

}  // namespace

bool ProgressTable::ownsTable(const std::string& name) {
    for (const Schema* t : {&kNames, &kDays})
        if (name == t->name || startsWith(name, std::string(t->name) + kAsideInfix)) return true;
    return false;
}

bool ProgressTable::salvage(const std::string& file, Progress& out) {
    sqlite3* db = nullptr;
    std::string why;
    if (sqlite::open(file, false, false, kOpenWaitMs, db, why) != SQLITE_OK) return false;
    bool whole = true;
    for (const Schema* t : {&kNames, &kDays}) {
        std::vector<std::string> columns;
        if (columnsOf(db, t->name, columns, why) != SQLITE_OK) whole = false;
        if (columns.empty()) continue;
        if (columns != t->columns) {
            whole = false;
            continue;
        }
        if (t == &kNames) salvageNames(db, out, whole);
        else salvageDays(db, out, whole);
        whole = whole && sqlite::quickCheck(db, t->name, why) == SQLITE_OK;  // a bad page may hide rows from a lookup
    }
    sqlite3_close(db);
    return whole;
}

bool ProgressTable::writeTables(sqlite3* db, const Progress& progress, std::string& why) {
    for (const Schema* t : {&kNames, &kDays})
        if (!sqlite::exec(db, t->create, why)) return false;
    return putAll(db, progress, why);
}

ProgressTable::ProgressTable(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {
    connection_->add(*this);
}

std::unique_ptr<ProgressTable> ProgressTable::inMemory() {
    auto table = std::unique_ptr<ProgressTable>(new ProgressTable(std::make_shared<Connection>()));
    table->keepsNothingByDesign_ = true;
    return table;
}

std::unique_ptr<ProgressTable> ProgressTable::open(const std::string& file, std::ostream& messages, bool mayWrite) {
    auto connection = std::make_shared<Connection>();
    connection->setFile(file);
    connection->setMayWrite(mayWrite);
    return on(std::move(connection), messages);
}

std::unique_ptr<ProgressTable> ProgressTable::on(std::shared_ptr<Connection> connection, std::ostream& messages) {
    auto table = std::unique_ptr<ProgressTable>(new ProgressTable(std::move(connection)));
    table->messages_ = &messages;
    if (!table->connection_->file().empty()) table->start();
    return table;
}

// On the connection as it stands when it writes; else on a fresh one, which the settings join.
void ProgressTable::start() {
    std::string why;
    if (!connection_->mayWrite() || !connection_->holdFolder()) return readWhatCanBeRead();
    int rc = connection_->writable() ? connection_->join(*this, true, why)
                                     : connection_->connect(true, kOpenWaitMs, why, this);
    if ((rc == SQLITE_OK && persistent()) || damaged()) return;  // a damaged file is said as it is set aside
    std::string reason = rc == SQLITE_OK ? "it is read-only" : why;
    if (rc != SQLITE_OK) readWhatCanBeRead();
    *messages_ << "esma: the progress in " << connection_->file() << " cannot be saved now (" << reason
               << "); answers are kept in memory until they can be.\n";
}

// Read, and said by the settings, whose file it is.
void ProgressTable::readWhatCanBeRead() {
    std::string why;
    if (connection_->join(*this, false, why) != SQLITE_OK) connection_->connect(false, kOpenWaitMs, why, this);
}

// The progress's tables on a fresh connection: checked, made or set aside, and read.
int ProgressTable::attach(sqlite3* db, bool writable, std::string& why) {
    damage_.clear();
    int rc = SQLITE_OK;
    Progress disk;
    std::map<std::string, std::string> refusing;
    if (writable && !sqlite::exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", why)) rc = sqlite3_errcode(db);
    if (rc == SQLITE_OK && writable) refusing = refusingWrites(db);
    // Looked at and set right in one transaction, so another launch never sees half of it.
    if (rc == SQLITE_OK && writable && !sqlite::exec(db, "BEGIN IMMEDIATE", why)) rc = sqlite3_errcode(db);
    readWhole_ = false;
    if (rc == SQLITE_OK) rc = prepareTables(db, writable, refusing, disk, why);
    if (rc == SQLITE_OK && writable &&
        ((rc = sqlite3_prepare_v2(db, kPutName, -1, &putName_, nullptr)) != SQLITE_OK ||
         (rc = sqlite3_prepare_v2(db, kPutDay, -1, &putDay_, nullptr)) != SQLITE_OK))
        why = sqlite3_errmsg(db);
    if (rc == SQLITE_OK && writable && !sqlite::exec(db, "COMMIT", why)) rc = sqlite3_errcode(db);
    if (rc != SQLITE_OK) return rc;  // taken back and closed by the connection
    adopt(disk);
    return SQLITE_OK;
}

// Each table as it should be: read when it is ours, made when it is missing, set aside when
// it is not ours and the file can be written, with the rows of it that the app could have
// written carried into its fresh copy. `disk` gets what was read.
int ProgressTable::prepareTables(sqlite3* db, bool writable, const std::map<std::string, std::string>& refusing,
                                 Progress& disk, std::string& why) {
    std::vector<std::string> asides;
    std::string unreadableWhy;
    for (const Schema* t : {&kNames, &kDays}) {
        std::vector<std::string> columns;
        int rc = columnsOf(db, t->name, columns, why);
        if (rc != SQLITE_OK) return damagedAt(rc, t->name, why);
        if (columns.empty()) {
            if (writable && !sqlite::exec(db, t->create, why)) return sqlite3_errcode(db);
            continue;
        }
        if (columns != t->columns) {
            rc = kImplausible;
            why = "its columns are not the app's";
        } else {
            rc = t == &kNames ? readNames(db, disk, why) : readDays(db, disk, why);
        }
        if (rc == SQLITE_OK && refusing.count(t->name)) {
            rc = sqlite::kUnwritable;
            why = refusing.at(t->name);
        }
        if (rc == SQLITE_OK) continue;
        if (damagedPages(rc)) return damagedAt(rc, t->name, why);
        if (!sqlite::notOurs(rc) && rc != kImplausible) return rc;  // may pass
        unreadableWhy = t->name + std::string(": ") + why;
        if (!writable) continue;  // set aside once the file can be written
        std::string aside = setAside(db, *t, why);
        if (aside.empty() || !sqlite::exec(db, t->create, why)) return std::max(SQLITE_ERROR, sqlite3_errcode(db));
        asides.push_back(aside);
    }
    // What could be read of a table set aside goes on in its fresh copy.
    if (!asides.empty() && !putAll(db, disk, why)) return std::max(SQLITE_ERROR, sqlite3_errcode(db));
    readWhole_ = unreadableWhy.empty();
    const bool kept = !(disk == Progress{});
    if (!asides.empty()) {
        *messages_ << "esma: the progress in " << connection_->file() << " could not be read whole (" << unreadableWhy
                   << "); it is kept in that file as " << asides.front() << (asides.size() > 1 ? " and " + asides[1] : "")
                   << (kept ? ", and what could be read of it goes on.\n" : ", and the app starts with empty progress.\n");
        saidUnreadable_ = true;
    } else if (!unreadableWhy.empty() && !saidUnreadable_) {
        *messages_ << "esma: the progress in " << connection_->file() << " could not be read whole (" << unreadableWhy
                   << "); this run goes on with what could be read, and keeps the old one aside once the file can be"
                      " written.\n";
        saidUnreadable_ = true;
    }
    return SQLITE_OK;
}

int ProgressTable::damagedAt(int code, const std::string& where, std::string& why) {
    if (damagedPages(code)) damage_ = where + ": " + why;
    return code;
}

// What is on disk, with this run's answers that are not there yet played over it again.
void ProgressTable::adopt(const Progress& disk) {
    progress_ = disk;
    progress::overwrite(progress_, pendingPut_);
    for (const Answer& a : pendingAnswers_) progress::answer(progress_, a.name, a.grade, a.now);
}

void ProgressTable::detach() {
    sqlite3_finalize(putName_);
    sqlite3_finalize(putDay_);
    putName_ = putDay_ = nullptr;
}

ProgressTable::~ProgressTable() {
    if (!saved() && !connection_->file().empty()) flush();
    connection_->remove(*this);
}

bool ProgressTable::keeps(const std::string& name) const { return names::indexOf(names::board(), name) >= 0; }

bool ProgressTable::record(const std::string& name, progress::Grade grade, std::int64_t now) {
    if (!keeps(name)) return false;
    progress::answer(progress_, name, grade, now);
    if (connection_->file().empty()) return keepsNothingByDesign_;
    pendingAnswers_.push_back({name, grade, now});
    return flush();
}

bool ProgressTable::put(const Progress& part) {
    progress::overwrite(progress_, part);
    if (connection_->file().empty()) return keepsNothingByDesign_;
    progress::overwrite(pendingPut_, part);
    return flush();
}

// Everything not yet on disk, in one transaction: this change and those that failed before.
bool ProgressTable::flush() {
    std::set<std::string> names;
    std::set<Day> days;
    for (const Answer& a : pendingAnswers_) {
        names.insert(a.name);
        days.insert(progress::dayOf(a.now));
    }
    for (const auto& entry : pendingPut_.names) names.insert(entry.first);
    for (const auto& entry : pendingPut_.days) days.insert(entry.first);
    auto rows = [&](sqlite3* db, std::string& why) { return putRows(db, putName_, putDay_, progress_, names, days, why); };
    auto say = [this](const std::string& why) {
        if (messages_)
            *messages_ << "esma: an answer could not be saved (" << why
                       << "); it is kept in memory and saved with the next one that can be.\n";
    };
    if (!connection_->write(*this, failing_, rows, say)) return false;
    pendingAnswers_.clear();
    pendingPut_ = {};
    return true;
}

}  // namespace esma
