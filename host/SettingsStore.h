#pragma once
// The persistent key-value store: what the app remembers from one launch to the next.
// A key never written reads 0 or the empty text. A write is read back at once; it returns
// true when it is kept (on disk, for a store that has a disk), false when it is held in
// memory only for now.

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
};

}  // namespace esma
