#pragma once
// The store as the engine hands it to components: the app's store beneath, with every write
// traced as what became of it.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Trace.h"
#include "host/SettingsStore.h"

namespace esma {

// Every write is traced once the store beneath has it: `store` when it is kept, and
// `store-failed` when it is held in memory only. Writes made together are traced together,
// each as what became of all of them, when they are committed.
class TracedStore : public SettingsStore {
public:
    TracedStore(SettingsStore& inner, Trace& trace) : inner_(&inner), trace_(trace) {}
    std::int64_t getInt(const std::string& key) const override { return inner_->getInt(key); }
    std::string getText(const std::string& key) const override { return inner_->getText(key); }
    bool setInt(const std::string& key, std::int64_t value) override;
    bool setText(const std::string& key, const std::string& value) override;
    void begin() override;
    bool commit() override;
    void rebind(SettingsStore& inner) { inner_ = &inner; }

    // Told of each write as it is made, to add to the same transaction what goes with it.
    std::function<void(const std::string& key)> onChange;
    // Told of every write once it is kept or not.
    std::function<void(const std::string& key, bool kept)> onWrite;

private:
    bool write(const std::string& key, nlohmann::ordered_json value, bool kept);

    SettingsStore* inner_;
    Trace& trace_;
    int batch_ = 0;
    std::vector<std::pair<std::string, nlohmann::ordered_json>> written_;  // in this batch, not yet traced
};

}  // namespace esma
