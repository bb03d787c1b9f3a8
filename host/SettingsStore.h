#pragma once
// The persistent key-value store: what the app remembers from one launch to the next.
// A key never written reads 0 or the empty text. A write is read back at once; it returns
// true when it is kept (on disk, for a store that has a disk), false when it is held in
// memory only for now.
//
// Writes that belong together (the picture, caption, target and count of a dhikr slot) are
// made between begin() and commit(): they reach the disk in one transaction at the outermost
// commit(), which says whether they are kept, so a crash never leaves half of them. Inside,
// a write only says that it is held for the commit.

#include <cstdint>
#include <string>

namespace esma {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::int64_t getInt(const std::string& key) const = 0;
    virtual bool setInt(const std::string& key, std::int64_t value) = 0;
    virtual std::string getText(const std::string& key) const = 0;
    virtual bool setText(const std::string& key, const std::string& value) = 0;
    virtual void begin() = 0;
    virtual bool commit() = 0;
};

// The writes a block makes, made together: begun where it is declared, committed as it ends.
class WritesTogether {
public:
    explicit WritesTogether(SettingsStore& store) : store_(store) { store_.begin(); }
    ~WritesTogether() {
        if (!done_) store_.commit();
    }
    // Commits now and says whether the writes are kept.
    bool commit() {
        done_ = true;
        return store_.commit();
    }
    WritesTogether(const WritesTogether&) = delete;
    WritesTogether& operator=(const WritesTogether&) = delete;

private:
    SettingsStore& store_;
    bool done_ = false;
};

}  // namespace esma
