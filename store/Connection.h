#pragma once
// A table owner's hold on the store's file, as the settings and the progress each keep one: the
// SQLite connection, whether this process may write the folder (its lock), the way a file is
// read where it cannot be read in place, and a write that failed tried again with the next.
// What the tables are is the owner's: it says what to do on each fresh connection.

#include <functional>
#include <memory>
#include <string>

struct sqlite3;

namespace esma {

class FolderLock;

class Connection {
public:
    // How long a launch waits for another process's lock, and how long a tap's write may, and
    // one after a write that failed.
    static constexpr int kOpenWaitMs = 250, kWriteWaitMs = 40, kFailingWriteWaitMs = 10;

    // On each fresh connection, to the file or to a copy read in its place: the owner checks,
    // makes and reads its tables and prepares its statements. Another code than SQLITE_OK
    // closes the connection again; detach lets the owner's statements go before it closes.
    using Attach = std::function<int(sqlite3* db, bool writable, std::string& why)>;
    using Detach = std::function<void()>;

    Connection(Attach attach, Detach detach) : attach_(std::move(attach)), detach_(std::move(detach)) {}
    ~Connection() { disconnect(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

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

    // Writable: the file itself. Otherwise read where it can be: in place, from a private copy,
    // or as a file nobody changes (store/Sqlite.h). The code of the last way tried.
    int connect(bool writable, int waitMs, std::string& why);
    void disconnect();
    // A file that could not be written: one more try, without waiting long, by the process that
    // holds the folder alone; the journals' modes mended first.
    bool reconnect();

    // Writes now: connected to the file itself, for writing.
    bool persistent() const { return db_ != nullptr && writable_; }
    sqlite3* db() const { return db_; }

    // `body`, in one transaction on the file: what it writes is this change and every one that
    // failed before. On failure the transaction is taken back, and `failed` is told why the first
    // time in a row, for the owner to say.
    bool write(const std::function<bool(sqlite3* db, std::string& why)>& body,
               const std::function<void(const std::string& why)>& failed);

private:
    int connectAs(const std::string& file, bool writable, bool immutable, int waitMs, std::string& why);

    Attach attach_;
    Detach detach_;
    std::string path_;
    bool mayWrite_ = true;
    std::shared_ptr<FolderLock> lock_;
    sqlite3* db_ = nullptr;
    bool writable_ = false;
    bool failing_ = false;
};

}  // namespace esma
