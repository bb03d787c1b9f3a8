#pragma once
// What the two tables of the store's file share about SQLite: running a statement, telling a
// file that is not ours from a fault that may pass, and reading text columns whole.

#include <functional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace esma::sqlite {

// A code of our own for a database that holds tables that are not the app's.
constexpr int kForeign = -1;
// A code of our own for a file of ours that can never be written as it is: its header asks for
// a newer SQLite, or its table refuses the values the app writes.
constexpr int kUnwritable = -3;

// The files SQLite keeps beside a database: its journals and its shared memory.
extern const char* const kSidecars[3];
// The file and those beside it, the file first.
std::vector<std::string> withSidecars(const std::string& path);
// Whether anything stands at the path, a link too (never followed).
bool exists(const std::string& path);

bool exec(sqlite3* db, const char* sql, std::string& why);

// The journal a file we write keeps, with a full sync. On a disk, WAL. In the browser, whose
// folder goes to IndexedDB page by page after each write, a rollback journal that is gone again
// once the write is done: a write leaves behind only the pages it changed, not a log that grows.
bool keepJournal(sqlite3* db, std::string& why);

// Opens the file itself, never a link, with foreign code refused and `waitMs` for another's
// lock. Immutable: read as a file nobody changes meanwhile (a WAL file in a folder we may not
// write has no shared memory to read it with). On failure db is null and why says.
int open(const std::string& path, bool writable, bool immutable, int waitMs, sqlite3*& db, std::string& why);

// Codes that say the file (or a table of it) is not ours, whenever it is opened; every other
// code (busy, locked, read-only, full, I/O, permissions, memory) may pass.
bool notOurs(int code);

// SQLite's quick check of the whole file, or of one table: SQLITE_OK when it finds the pages
// sound, SQLITE_CORRUPT with its first finding in why, or the code that stopped it.
int quickCheck(sqlite3* db, const char* table, std::string& why);

// A file that is not ours may still be a database: give it nothing to run as we read it.
void refuseForeignCode(sqlite3* db);

// The file private to the user, and its journals writable by the user alone: a journal left
// read-only would keep every later write out. Changed by name, never through a link and without
// opening the files, so that a file we may not open is mended too. The file itself keeps the
// user's own choice of read-only.
void mendModes(const std::string& path);

// The file's header asks for a newer SQLite to write it (a write version past WAL's).
bool needsNewerToWrite(const std::string& path);

// A private copy of the file and its journal, for reading where SQLite cannot read it in place
// (a folder we may not write, shared memory that cannot grow on a full disk). The copy's path,
// or empty with why; removeCopy() takes it away again.
std::string copyToRead(const std::string& path, std::string& why);
void removeCopy(const std::string& copy);

// Reads a file for a table that `connect` reads: in place; where that cannot be done (a folder
// we may not write, shared memory that cannot grow on a full disk), from a private copy; and
// only as a last resort as a file nobody changes, which misses what its log holds. `connect`
// opens the file it is given and reads it; `close` ends a connection to anything but the file
// in place. The code of the last way tried.
int readWhereItCan(const std::string& path, const std::function<int(const std::string& file, bool immutable)>& connect,
                   const std::function<void()>& close);

// Whether a table takes a row of the kind the app writes: `insert` is made in a transaction of
// its own and the whole taken back, so the file stays as it was; `check` (when given) looks at
// the row meanwhile and says why not. kUnwritable with why when the table refuses it (a check,
// a constraint or a key type of its own); otherwise the code, which may pass.
int probeWrite(sqlite3* db, const std::string& insert, const std::function<bool(sqlite3*, std::string& why)>& check,
               std::string& why);

// What a damaged table still gives: the rows of `forward` in order up to the first bad page,
// then those of `backward` (the same, the other way) up to a row `take` already had, so that a
// bad page costs only its own rows. `take` takes a row and says whether it was new. True when
// the first pass read the table whole.
bool readAroundDamage(sqlite3* db, const char* forward, const char* backward, const std::function<bool(sqlite3_stmt*)>& take);

// A path as the path of a file: URI, with what URIs reserve written as %XX.
std::string uriPath(const std::string& path);

// A text column by its length, so that a NUL inside it is kept.
std::string columnText(sqlite3_stmt* st, int column);

// The local time as part of a name that sets something aside: 20240301-093000.
std::string stamp();

}  // namespace esma::sqlite
