#pragma once
// The settings store on SQLite: one table of key → integer or text. Reads come from a copy
// in memory; every write goes through to the file before the call returns (WAL, full sync).

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <variant>

#include "host/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace esma {

class Store : public SettingsStore {
public:
    // The store in dir/settings.db, made private to the user. A file that is not a store of
    // ours is moved aside and a new one started; a directory that cannot be written gives a
    // store in memory. Either is said once on `messages`.
    static std::unique_ptr<Store> open(const std::string& dir, std::ostream& messages);
    static std::unique_ptr<Store> inMemory();
    ~Store() override;

    int getInt(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    std::string getText(const std::string& key) const override;
    void setText(const std::string& key, const std::string& value) override;

    bool persistent() const { return db_ != nullptr; }
    static std::string defaultDirectory();  // $XDG_DATA_HOME/esma, else ~/.local/share/esma

private:
    using Value = std::variant<int, std::string>;
    Store() = default;
    bool attach(const std::string& path, std::string& why);
    void write(const std::string& key, const Value& value);

    std::map<std::string, Value> values_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::ostream* messages_ = nullptr;
    bool writeFailed_ = false;
};

}  // namespace esma
