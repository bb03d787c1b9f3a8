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
namespace fsrs = progress::fsrs;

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
                   " last_answer INTEGER NOT NULL, met INTEGER NOT NULL, phase TEXT NOT NULL, step INTEGER NOT NULL,"
                   " stability REAL, difficulty REAL, due INTEGER NOT NULL) WITHOUT ROWID",
                   {"name", "known", "missed", "recent", "first_answer", "last_answer", "met", "phase", "step",
                    "stability", "difficulty", "due"}};
const Schema kDays{"progress_days", "CREATE TABLE progress_days (day INTEGER PRIMARY KEY NOT NULL, answers INTEGER NOT NULL)",
                  {"day", "answers"}};
// The Names' table as the versions that scheduled by SM-2 wrote it: read, converted once, and
// kept beside the new one under a name of its own.
const std::vector<std::string> kSm2Columns{"name",         "known",       "missed",      "recent", "first_answer",
                                           "last_answer", "repetitions", "interval_days", "ease", "due"};
constexpr const char* kSm2Infix = "_sm2_";

const char* const kPutName =
    "INSERT OR REPLACE INTO progress (name, known, missed, recent, first_answer, last_answer, met, phase, step,"
    " stability, difficulty, due) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)";
const char* const kPutDay = "INSERT OR REPLACE INTO progress_days (day, answers) VALUES (?1, ?2)";
const char* const kDeleteName = "DELETE FROM progress WHERE name = ?1";
const char* const kDeleteDay = "DELETE FROM progress_days WHERE day = ?1";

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

const char* const kPhases[] = {"new", "learning", "review", "relearning"};  // in the order of fsrs::Phase

bool phaseFrom(const std::string& text, fsrs::Phase& out) {
    for (int i = 0; i < 4; ++i)
        if (text == kPhases[i]) out = fsrs::Phase(i);
    return std::find(std::begin(kPhases), std::end(kPhases), text) != std::end(kPhases);
}

// A number, or none (NULL).
bool real(sqlite3_stmt* st, int column, std::optional<double>& out) {
    const int type = sqlite3_column_type(st, column);
    if (type == SQLITE_NULL) out.reset();
    else if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) out = sqlite3_column_double(st, column);
    else return false;
    return true;
}

// The stability and the difficulty: both, or neither.
bool memoryFrom(sqlite3_stmt* st, int column, std::optional<fsrs::Memory>& out) {
    std::optional<double> s, d;
    if (!real(st, column, s) || !real(st, column + 1, d) || s.has_value() != d.has_value()) return false;
    out = s ? std::optional<fsrs::Memory>(fsrs::Memory{*s, *d}) : std::nullopt;
    return true;
}

bool textAt(sqlite3_stmt* st, int column, std::string& out) {
    if (sqlite3_column_type(st, column) != SQLITE_TEXT) return false;
    out = sqlite::columnText(st, column);
    return true;
}

// The columns both layouts share, from the name to the last answer.
bool answersRow(sqlite3_stmt* st, std::string& name, int& known, int& missed, std::vector<progress::Grade>& recent,
                std::int64_t& first, std::int64_t& last) {
    std::string letters;
    return textAt(st, 0, name) && names::indexOf(names::board(), name) >= 0 && integer(st, 1, known) &&
           integer(st, 2, missed) && textAt(st, 3, letters) && recentFrom(letters, recent) &&
           integer(st, 4, 0, INT64_MAX, first) && integer(st, 5, 0, INT64_MAX, last);
}

// One row of `progress` as a record, if it is one this app could have written.
bool nameRow(sqlite3_stmt* st, std::string& name, NameRecord& r) {
    std::string phase;
    return answersRow(st, name, r.known, r.missed, r.recent, r.first, r.last) && integer(st, 6, 0, INT64_MAX, r.met) &&
           textAt(st, 7, phase) && phaseFrom(phase, r.card.phase) && integer(st, 8, r.card.step) &&
           memoryFrom(st, 9, r.card.memory) && integer(st, 11, 0, INT64_MAX, r.due) && progress::plausible(r);
}

// One row of an SM-2 table, converted.
bool sm2Row(sqlite3_stmt* st, std::string& name, NameRecord& r) {
    progress::Sm2Record old;
    if (!answersRow(st, name, old.known, old.missed, old.recent, old.first, old.last) ||
        !integer(st, 6, old.schedule.repetitions) || !integer(st, 7, old.schedule.interval) ||
        !integer(st, 8, old.schedule.ease) || !integer(st, 9, 0, INT64_MAX, old.due) || !progress::plausible(old))
        return false;
    r = progress::fromSm2(old);
    return true;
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

// How a layout of the Names' table is read.
struct NamesLayout {
    const std::vector<std::string>* columns;
    const char* select;
    bool (*row)(sqlite3_stmt*, std::string&, NameRecord&);
};
const NamesLayout kLayouts[] = {
    {&kNames.columns,
     "SELECT name, known, missed, recent, first_answer, last_answer, met, phase, step, stability, difficulty, due"
     " FROM progress",
     nameRow},
    {&kSm2Columns,
     "SELECT name, known, missed, recent, first_answer, last_answer, repetitions, interval_days, ease, due FROM progress",
     sm2Row},
};
const NamesLayout& kCurrent = kLayouts[0];

const NamesLayout* layoutOf(const std::vector<std::string>& columns) {
    for (const NamesLayout& l : kLayouts)
        if (*l.columns == columns) return &l;
    return nullptr;
}

bool takeName(sqlite3_stmt* st, const NamesLayout& layout, Progress& into) {
    std::string name;
    NameRecord r;
    if (!layout.row(st, name, r) || into.names.count(name)) return false;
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

int readNames(sqlite3* db, const NamesLayout& layout, Progress& into, std::string& why) {
    return readRows(db, layout.select, why, [&](sqlite3_stmt* st) { return takeName(st, layout, into); });
}

int readDays(sqlite3* db, Progress& into, std::string& why) {
    return readRows(db, "SELECT day, answers FROM progress_days", why, [&](sqlite3_stmt* st) { return takeDay(st, into); });
}

// What a damaged table still gives. Each Name is looked up by itself, so that a bad page
// costs only the Names on it; the days are read in order up to the first bad page, then
// backwards from the last up to the same.
void salvageNames(sqlite3* db, const NamesLayout& layout, Progress& into, bool& whole) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, (std::string(layout.select) + " WHERE name = ?1").c_str(), -1, &st, nullptr) != SQLITE_OK) {
        whole = false;
        return;
    }
    for (const std::string& name : names::board()) {
        sqlite3_bind_text(st, 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) whole = takeName(st, layout, into) && whole;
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

using Writes = ProgressWrites;

bool step(sqlite3* db, sqlite3_stmt* st, std::string& why) {
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    if (!ok) why = sqlite3_errmsg(db);
    sqlite3_reset(st);
    return ok;
}

void bindMemory(sqlite3_stmt* st, int at, const std::optional<fsrs::Memory>& m) {
    if (m) {
        sqlite3_bind_double(st, at, m->stability);
        sqlite3_bind_double(st, at + 1, m->difficulty);
    } else {
        sqlite3_bind_null(st, at);
        sqlite3_bind_null(st, at + 1);
    }
}

bool putName(sqlite3* db, sqlite3_stmt* st, const std::string& name, const NameRecord& r, std::string& why) {
    const std::string recent = lettersOf(r.recent);
    sqlite3_bind_text(st, 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, r.known);
    sqlite3_bind_int(st, 3, r.missed);
    sqlite3_bind_text(st, 4, recent.data(), int(recent.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 5, r.first);
    sqlite3_bind_int64(st, 6, r.last);
    sqlite3_bind_int64(st, 7, r.met);
    sqlite3_bind_text(st, 8, kPhases[int(r.card.phase)], -1, SQLITE_STATIC);
    sqlite3_bind_int(st, 9, r.card.step);
    bindMemory(st, 10, r.card.memory);
    sqlite3_bind_int64(st, 12, r.due);
    return step(db, st, why);
}

// These Names' and days' rows as `p` has them: written, or deleted where `p` has none.
bool putRows(sqlite3* db, const Writes& w, const Progress& p, const std::set<std::string>& names,
             const std::set<Day>& days, std::string& why) {
    bool ok = true;
    for (auto it = names.begin(); ok && it != names.end(); ++it) {
        auto record = p.names.find(*it);
        if (record != p.names.end()) {
            ok = putName(db, w.putName, *it, record->second, why);
            continue;
        }
        sqlite3_bind_text(w.deleteName, 1, it->data(), int(it->size()), SQLITE_TRANSIENT);
        ok = step(db, w.deleteName, why);
    }
    for (auto it = days.begin(); ok && it != days.end(); ++it) {
        auto answers = p.days.find(*it);
        sqlite3_stmt* st = answers != p.days.end() ? w.putDay : w.deleteDay;
        sqlite3_bind_int64(st, 1, *it);
        if (answers != p.days.end()) sqlite3_bind_int(st, 2, answers->second);
        ok = step(db, st, why);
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
        const std::string insert =
            std::string("INSERT OR REPLACE INTO ") + t->name +
            (t == &kNames ? " VALUES ('1-Allah', 1, 0, 'k', 0, 0, 0, 'review', 0, 1.0, 5.0, 0)" : " VALUES (0, 1)");
        std::string why;
        std::vector<std::string> columns;
        if (columnsOf(db, t->name, columns, why) != SQLITE_OK || columns != t->columns) continue;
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
    Writes w;
    bool ok = w.prepare(db) == SQLITE_OK;
    if (!ok) why = sqlite3_errmsg(db);
    ok = ok && putRows(db, w, p, names, days, why);
    w.finalize();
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

// Gives the table a name no table has had, in the same file: its own, the infix and the time.
// Returns that name, or empty.
std::string setAside(sqlite3* db, const Schema& t, const char* infix, std::string& why) {
    std::string base = std::string(t.name) + infix + sqlite::stamp();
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

int ProgressWrites::prepare(sqlite3* db) {
    int rc = SQLITE_OK;
    const std::pair<sqlite3_stmt**, const char*> all[] = {
        {&putName, kPutName}, {&putDay, kPutDay}, {&deleteName, kDeleteName}, {&deleteDay, kDeleteDay}};
    for (const auto& [st, sql] : all)
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, sql, -1, st, nullptr);
    return rc;
}

void ProgressWrites::finalize() {
    for (sqlite3_stmt** st : {&putName, &putDay, &deleteName, &deleteDay}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
}

bool ProgressTable::ownsTable(const std::string& name) {
    for (const Schema* t : {&kNames, &kDays})
        if (name == t->name || startsWith(name, std::string(t->name) + kAsideInfix)) return true;
    return startsWith(name, std::string(kNames.name) + kSm2Infix);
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
        const NamesLayout* layout = t == &kNames ? layoutOf(columns) : nullptr;
        if (t == &kNames ? !layout : columns != t->columns) {
            whole = false;
            continue;
        }
        if (layout) salvageNames(db, *layout, out, whole);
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
    if (writable && !sqlite::keepJournal(db, why)) rc = sqlite3_errcode(db);
    if (rc == SQLITE_OK && writable) refusing = refusingWrites(db);
    // Looked at and set right in one transaction, so another launch never sees half of it.
    if (rc == SQLITE_OK && writable && !sqlite::exec(db, "BEGIN IMMEDIATE", why)) rc = sqlite3_errcode(db);
    readWhole_ = false;
    if (rc == SQLITE_OK) rc = prepareTables(db, writable, refusing, disk, why);
    if (rc == SQLITE_OK && writable && (rc = writes_.prepare(db)) != SQLITE_OK) why = sqlite3_errmsg(db);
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
    std::string unreadableWhy, converted;
    for (const Schema* t : {&kNames, &kDays}) {
        std::vector<std::string> columns;
        int rc = columnsOf(db, t->name, columns, why);
        if (rc != SQLITE_OK) return damagedAt(rc, t->name, why);
        if (columns.empty()) {
            if (writable && !sqlite::exec(db, t->create, why)) return sqlite3_errcode(db);
            continue;
        }
        const NamesLayout* layout = t == &kNames ? layoutOf(columns) : nullptr;
        if (t == &kNames ? !layout : columns != t->columns) {
            rc = kImplausible;
            why = "its columns are not the app's";
        } else {
            rc = layout ? readNames(db, *layout, disk, why) : readDays(db, disk, why);
        }
        // An earlier version's table, read whole: converted once, the old one kept beside it.
        if (rc == SQLITE_OK && layout && layout != &kCurrent && writable) {
            converted = setAside(db, *t, kSm2Infix, why);
            if (converted.empty() || !sqlite::exec(db, t->create, why)) return std::max(SQLITE_ERROR, sqlite3_errcode(db));
            continue;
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
        std::string aside = setAside(db, *t, kAsideInfix, why);
        if (aside.empty() || !sqlite::exec(db, t->create, why)) return std::max(SQLITE_ERROR, sqlite3_errcode(db));
        asides.push_back(aside);
    }
    // What could be read of a table set aside or converted goes on in its fresh copy.
    if ((!asides.empty() || !converted.empty()) && !putAll(db, disk, why)) return std::max(SQLITE_ERROR, sqlite3_errcode(db));
    if (!converted.empty())
        *messages_ << "esma: the progress in " << connection_->file() << " was scheduled by SM-2; its " << disk.names.size()
                   << " Names are now scheduled by FSRS, and the old table is kept in that file as " << converted << ".\n";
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

// What is on disk, with this run's changes that are not there yet played over it again.
void ProgressTable::adopt(const Progress& disk) {
    progress_ = disk;
    progress::overwrite(progress_, pendingPut_);
    for (const Change& c : pending_) apply(c);
}

void ProgressTable::apply(const Change& c) {
    switch (c.kind) {
        case Change::Answer: progress::answer(progress_, c.name, c.grade, c.now, rules_); break;
        case Change::Meeting: progress::meet(progress_, c.name, c.now, rules_); break;
        case Change::Undo:
            if (c.before) progress_.names[c.name] = *c.before;
            else progress_.names.erase(c.name);
            if (c.dayBefore) progress_.days[c.day] = *c.dayBefore;
            else progress_.days.erase(c.day);
            break;
    }
}

void ProgressTable::detach() { writes_.finalize(); }

ProgressTable::~ProgressTable() {
    if (!saved() && !connection_->file().empty()) flush();
    connection_->remove(*this);
}

bool ProgressTable::keeps(const std::string& name) const { return names::indexOf(names::board(), name) >= 0; }

bool ProgressTable::change(Change c) {
    Change back;
    back.kind = Change::Undo;
    back.name = c.name;
    if (auto r = progress_.names.find(c.name); r != progress_.names.end()) back.before = r->second;
    back.day = c.day = progress::dayOf(c.now);
    back.serial = c.serial = ++serial_;
    if (auto d = progress_.days.find(c.day); d != progress_.days.end()) back.dayBefore = d->second;
    apply(c);
    undoable_.push_back(std::move(back));
    if (connection_->file().empty()) return keepsNothingByDesign_;
    pending_.push_back(std::move(c));
    return flush();
}

bool ProgressTable::record(const std::string& name, progress::Grade grade, std::int64_t now) {
    if (!keeps(name)) return false;
    Change c;
    c.name = name;
    c.grade = grade;
    c.now = now;
    return change(std::move(c));
}

bool ProgressTable::meet(const std::string& name, std::int64_t now) {
    auto r = progress_.names.find(name);
    if (!keeps(name) || (r != progress_.names.end() && r->second.metYet())) return false;
    Change c;
    c.kind = Change::Meeting;
    c.name = name;
    c.now = now;
    return change(std::move(c));
}

bool ProgressTable::undo(std::string& name) {
    name.clear();
    if (undoable_.empty()) return false;
    Change back = std::move(undoable_.back());
    undoable_.pop_back();
    name = back.name;
    apply(back);
    if (connection_->file().empty()) return keepsNothingByDesign_;
    // Not on disk yet: it never will be. What is in memory may then lack what the file holds
    // (a launch that could not read it), so it is not written over the file, only left out of
    // what is played over it.
    if (!pending_.empty() && pending_.back().serial == back.serial) {
        pending_.pop_back();
        return saved() || flush();
    }
    pending_.push_back(std::move(back));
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
    for (const Change& c : pending_) {
        names.insert(c.name);
        days.insert(c.day);
    }
    for (const auto& entry : pendingPut_.names) names.insert(entry.first);
    for (const auto& entry : pendingPut_.days) days.insert(entry.first);
    auto rows = [&](sqlite3* db, std::string& why) { return putRows(db, writes_, progress_, names, days, why); };
    auto say = [this](const std::string& why) {
        if (messages_)
            *messages_ << "esma: an answer could not be saved (" << why
                       << "); it is kept in memory and saved with the next one that can be.\n";
    };
    if (!connection_->write(*this, failing_, rows, say)) return false;
    pending_.clear();
    pendingPut_ = {};
    return true;
}

}  // namespace esma
