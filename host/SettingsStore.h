#pragma once
// The persistent key-value store: what the app remembers from one launch to the next.
// A key never written reads 0 or the empty text; every write is kept when the call returns.

#include <string>

namespace esma {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual int getInt(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual std::string getText(const std::string& key) const = 0;
    virtual void setText(const std::string& key, const std::string& value) = 0;
};

}  // namespace esma
