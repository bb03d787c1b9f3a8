#pragma once
// The progress on SQLite, in the settings' file and on their connection to it (store/Connection.h),
// in tables of its own: one row a Name answered (`progress`) and one a day with answers
// (`progress_days`). Reads come from a copy in memory; every answer goes through to the file
// before record() returns (WAL on a disk, full sync; store/Sqlite.h).
//
// A table that cannot be read as ours (other columns, values we never write) is set aside in
// the same file under a name of its own (`progress_unreadable_<time>`), kept for whoever wants
// to look, and the progress starts empty; a file damaged where the progress lies is set aside
// whole (store/StoreFile.h). Anything that may pass (a lock, a
// read-only file, a full disk) leaves the tables as they are: answers are held in memory and
// saved with the next answer that can be, replayed over what the file holds by then. As the
// settings, it is written only by the process that holds the folder (store/FolderLock.h).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/ProgressStore.h"
#include "store/Connection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace esma {

// The statements that write the progress's rows on a connection.
struct ProgressWrites {
    sqlite3_stmt* putName = nullptr;
    sqlite3_stmt* putDay = nullptr;
    sqlite3_stmt* deleteName = nullptr;
    sqlite3_stmt* deleteDay = nullptr;
    int prepare(sqlite3* db);
    void finalize();
};

class ProgressTable : public ProgressStore, private Connection::Table {
public:
    // The progress in the store's file (Store::file()); with no file, nothing is kept this
    // run. What is not as it should be is said once on `messages`. Without `mayWrite` it is
    // only read (a backup, or a second copy of the app): nothing in the file changes.
    static std::unique_ptr<ProgressTable> open(const std::string& file, std::ostream& messages, bool mayWrite = true);
    // The progress as a table on the settings' connection to their file (Store::connection()),
    // written if that connection may write.
    static std::unique_ptr<ProgressTable> on(std::shared_ptr<Connection> connection, std::ostream& messages);
    // A progress that keeps nothing by design: every answer is as kept as it will be.
    static std::unique_ptr<ProgressTable> inMemory();
    ~ProgressTable() override;

    const progress::Progress& read() const override { return progress_; }
    bool record(const std::string& name, progress::Grade grade, std::int64_t now) override;
    bool meet(const std::string& name, std::int64_t now) override;
    bool undo(std::string& name) override;
    bool keeps(const std::string& name) const override;
    const progress::Rules& rules() const override { return rules_; }
    void setRules(const progress::Rules& rules) override { rules_ = rules; }
    // Writes these records and days over what is kept, in one transaction: an import.
    bool put(const progress::Progress& part);

    // Answers reach the disk now.
    bool persistent() const { return connection_->persistent(*this); }
    // Every answer so far is on disk.
    bool saved() const { return pending_.empty() && pendingPut_ == progress::Progress{}; }
    // The file's pages are damaged where the progress lies: a table there cannot be set aside
    // in place, as the damage may spread, so the file is to be (openStoreFile). Says where.
    bool damaged() const { return !damage_.empty(); }
    const std::string& damage() const { return damage_; }

    // Whether the tables were read whole at the open: none damaged, none not ours.
    bool readWhole() const { return readWhole_; }

    // What a damaged file still holds of the progress, read without writing, row by row: every
    // Name and every day that can be read and is one the app could have written goes into
    // `out`. True when nothing was passed over.
    static bool salvage(const std::string& file, progress::Progress& out);
    // Our tables and this progress in a fresh file, inside the transaction the caller holds.
    static bool writeTables(sqlite3* db, const progress::Progress& progress, std::string& why);

    // The tables that are the progress's, set-aside ones included: the settings store, which
    // refuses a file with tables not the app's, takes these as its own.
    static bool ownsTable(const std::string& name);

private:
    // A change of this run: an answer, a meeting, or an undo, which puts back the Name's record
    // and its day's count as they were (none: there was none).
    struct Change {
        enum Kind { Answer, Meeting, Undo } kind = Answer;
        std::string name;
        progress::Grade grade = progress::Grade::Knew;
        std::int64_t now = 0;
        std::optional<progress::NameRecord> before;
        progress::Day day = 0;
        std::optional<int> dayBefore;
        int serial = 0;  // which change an undo takes back
    };
    explicit ProgressTable(std::shared_ptr<Connection> connection);

    void start();
    void readWhatCanBeRead();
    int attach(sqlite3* db, bool writable, std::string& why) override;
    void detach() override;
    // `refusing`: the tables, by name, that refuse what the app writes, each with why.
    int prepareTables(sqlite3* db, bool writable, const std::map<std::string, std::string>& refusing,
                      progress::Progress& disk, std::string& why);
    int damagedAt(int code, const std::string& where, std::string& why);
    bool flush();
    void adopt(const progress::Progress& disk);
    void apply(const Change& change);
    // The change made, remembered so that it can be undone, and saved.
    bool change(Change change);

    progress::Progress progress_;
    std::vector<Change> pending_;  // made this run, not yet on disk
    std::vector<Change> undoable_;  // this run's answers and meetings, as their undo, the last last
    progress::Rules rules_;
    int serial_ = 0;
    progress::Progress pendingPut_;       // put this run, not yet on disk
    bool keepsNothingByDesign_ = false;
    bool readWhole_ = false;
    std::shared_ptr<Connection> connection_;
    ProgressWrites writes_;
    bool failing_ = false;  // the last answer could not be saved
    bool saidUnreadable_ = false;
    std::string damage_;
    std::ostream* messages_ = nullptr;
};

}  // namespace esma
