#pragma once
// The settings store on SQLite: one table of key → integer or text. Reads come from a copy
// in memory; every write goes through to the file before the call returns (WAL on a disk,
// full sync; store/Sqlite.h says what the browser keeps).
//
// One process writes a folder at a time (store/FolderLock.h): a second copy of the app reads
// the settings and keeps nothing, rather than write over the first one's from a stale memory.
//
// A file that SQLite cannot read as ours (not a database, damaged, somebody else's tables, a
// table or header that refuses our writes) is set aside under a name of its own, and a fresh
// file takes its place holding whatever of it could be read: the settings row by row, and the
// progress beside them (store/Rescue.h). Anything that may pass (a lock held by another
// program, a read-only file or folder, a full disk) leaves the file where it is: the store runs
// on what it could read, holds changes in memory and tries them again at every later write.

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <variant>

#include "host/SettingsStore.h"
#include "progress/Record.h"
#include "store/Connection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace esma {

class Store : public SettingsStore, private Connection::Table {
public:
    // What the open found, for the app to tell the user.
    enum class Condition {
        Kept,        // read and writable
        SetAside,    // the old file was not ours: kept beside, a fresh store started
        NotNow,      // the file stays as it is; this run reads what it could and saves when it can
        MemoryOnly,  // nothing can be kept this run (no folder, or a file we refuse to follow)
        Elsewhere,   // another copy of the app holds the folder: this run reads and keeps nothing
        Rescued,     // the old file was damaged: kept beside, what could be read of it kept in a fresh one
    };

    using Value = std::variant<std::int64_t, std::string>;
    using Rows = std::map<std::string, Value>;

    // The store in dir/settings.db, made private to the user. Whatever is not as it should be
    // is said once on `messages`.
    static std::unique_ptr<Store> open(const std::string& dir, std::ostream& messages);
    // The store in dir/settings.db for reading alone (a backup): nothing is made, mended, moved
    // or written. What kept it from being read whole is in unread().
    static std::unique_ptr<Store> read(const std::string& dir, std::ostream& messages);
    // A store that keeps nothing by design: every write is as kept as it will be.
    static std::unique_ptr<Store> inMemory();
    // A store that can keep nothing this run, for a reason it says (MemoryOnly).
    static std::unique_ptr<Store> unkept(const std::string& where, const std::string& why, std::ostream& messages);
    // A store that another copy of the app holds, read and never written (Elsewhere): a
    // browser tab that finds the app open in another.
    static std::unique_ptr<Store> heldElsewhere(const std::string& dir, const std::string& where, std::ostream& messages);
    ~Store() override;

    // An integer stored as text by another program reads as that integer where it is one.
    std::int64_t getInt(const std::string& key) const override;
    bool setInt(const std::string& key, std::int64_t value) override;
    std::string getText(const std::string& key) const override;
    bool setText(const std::string& key, const std::string& value) override;
    void begin() override;
    bool commit() override;

    // What the open found damaged in the file beside the settings' own sound pages (the
    // progress, or the file's list of free pages); empty when nothing. A launch sets such a
    // file aside (store/StoreFile.h) before it writes a setting or an answer to it.
    const std::string& damagedBeside() const { return damagedBeside_; }
    // The file is damaged where the settings do not look: it is set aside whole, and a fresh
    // one takes its place with the settings read from it and `progress`; said with `andThen`.
    // False, the file left as it is, when that cannot be done now.
    bool moveAsideKeeping(const std::string& why, const std::string& andThen, const progress::Progress& progress);

    // Writes reach the disk now.
    bool persistent() const { return connection_->persistent(*this); }
    // This process may write the file, now or once what keeps it from it passes: not a
    // reader, and not a second copy of the app.
    bool mayWrite() const { return connection_->mayWrite(); }
    Condition condition() const { return condition_; }
    // Every write so far is on disk.
    bool saved() const { return pending_.empty(); }
    // Why the file could not be read whole (no file, damaged, not ours, locked); empty when it was.
    const std::string& unread() const { return unread_; }
    // The file the store keeps, which the progress shares; empty when nothing goes to disk.
    const std::string& file() const { return connection_->file(); }
    // The file's connection, which the progress shares.
    const std::shared_ptr<Connection>& connection() const { return connection_; }
    static std::string defaultDirectory();  // $XDG_DATA_HOME/esma, else ~/.local/share/esma

    // Our table and these rows in a fresh file, inside the transaction the caller holds.
    static bool writeTable(sqlite3* db, const Rows& rows, std::string& why);

private:
    Store();

    void start(const std::string& dir);
    void startReading(const std::string& dir);
    void keepNothing(const std::string& where, const std::string& why);
    void sayElsewhere(const std::string& dir, const std::string& where);
    bool rescue(const Rows& settings, const progress::Progress& progress, std::string& aside, std::string& why);
    int attach(sqlite3* db, bool writable, std::string& why) override;
    void detach() override;
    bool flush();
    bool write(const std::string& key, const Value& value);
    void adopt(const Rows& rows);

    Rows values_;
    std::set<std::string> pending_;  // written this run, not yet on disk
    bool keepsNothingByDesign_ = false;
    int batch_ = 0;          // begin()s not yet committed
    std::shared_ptr<Connection> connection_;
    sqlite3_stmt* upsert_ = nullptr;
    bool failing_ = false;  // the last write could not be saved
    bool hadTable_ = false;  // the file read last held our table
    std::string damagedBeside_;  // what the last open found damaged beside the settings
    std::string unread_;
    Condition condition_ = Condition::Kept;
    std::ostream* messages_ = nullptr;
};

}  // namespace esma
