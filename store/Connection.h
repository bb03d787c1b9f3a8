#pragma once
// The store's file as its tables share it: one SQLite connection, whether this process may
// write the folder (its lock), the way a file is read where it cannot be read in place, and a
// write that failed tried again with the next. The settings and the progress are two tables on
// it; what each table is, is its own: it says what to do on each fresh connection.

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace esma {

class FolderLock;

class Connection {
public:
    // How long a launch waits for another process's lock, and how long a tap's write may, and
    // one after a write that failed.
    static constexpr int kOpenWaitMs = 250, kWriteWaitMs = 40, kFailingWriteWaitMs = 10;

    // A table on the connection. On each fresh connection, to the file or to a copy read in its
    // place, it checks, makes and reads its rows and prepares its statements; another code than
    // SQLITE_OK leaves it off the connection. detach lets its statements go.
    class Table {
    public:
        virtual ~Table() = default;
        virtual int attach(sqlite3* db, bool writable, std::string& why) = 0;
        virtual void detach() = 0;
    };

    Connection() = default;
    ~Connection() { disconnect(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The tables, in the order they attach. The first answers for the file: a connection it
    // cannot attach to is closed again; a later one that cannot attach stays off until it can.
    void add(Table& table);
    void remove(Table& table);  // detached first; the connection stays for the others

    // The file; empty when nothing goes to disk.
    void setFile(const std::string& path) { path_ = path; }
    const std::string& file() const { return path_; }

    // Takes the lock of the file's folder for this process: false when another copy of the app
    // holds it. A connection that never asks (a reader) writes only if it is let.
    bool holdFolder();
    bool holdsFolder() const;
    // Whether this process writes the file at all: not a reader, not a second copy of the app.
    void setMayWrite(bool may) { mayWrite_ = may; }
    bool mayWrite() const { return mayWrite_; }

    // Every table on a fresh connection. Writable: the file itself. Otherwise read where it can
    // be: in place, from a private copy, or as a file nobody changes (store/Sqlite.h). The code,
    // and why, of `asking` (the first table when none), on the last way tried.
    int connect(bool writable, int waitMs, std::string& why, const Table* asking = nullptr);
    void disconnect();
    // One table onto the connection as it stands, for writing if it writes and the table asks
    // to; a code of its own when there is no connection to join.
    int join(Table& table, bool writable, std::string& why);
    // A file that could not be written: one more try, without waiting long, by the process that
    // holds the folder alone; the journals' modes mended first.
    bool reconnect();

    // The table writes now: on the file itself, for writing.
    bool persistent(const Table& table) const;
    bool connected() const { return db_ != nullptr; }
    bool writable() const { return db_ != nullptr && writable_; }

    // `body`, in one transaction on the file for `table`: what it writes is this change and
    // every one that failed before. On failure the transaction is taken back, and `failed` is
    // told why the first time in a row (`failing` keeps the row), for the table to say.
    bool write(Table& table, bool& failing, const std::function<bool(sqlite3* db, std::string& why)>& body,
               const std::function<void(const std::string& why)>& failed);

private:
    struct Entry {
        Table* table;
        bool on = false;      // attached to the connection
        bool writes = false;  // and prepared for writing
    };
    int connectAs(const std::string& file, bool writable, bool immutable, int waitMs, std::string& why, const Table* asking);
    int attach(Entry& e, sqlite3* db, bool writable, std::string& why);
    Entry* entryOf(const Table& table);
    const Entry* entryOf(const Table& table) const;

    std::vector<Entry> tables_;
    std::string path_;
    bool mayWrite_ = true;
    std::shared_ptr<FolderLock> lock_;
    sqlite3* db_ = nullptr;
    bool writable_ = false;
};

}  // namespace esma
