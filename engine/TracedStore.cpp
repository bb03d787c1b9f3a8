#include "engine/TracedStore.h"

namespace esma {

// A write on its own is made together with what onChange adds to it.
bool TracedStore::setInt(const std::string& key, std::int64_t value) {
    begin();
    return write(key, value, inner_->setInt(key, value));
}

bool TracedStore::setText(const std::string& key, const std::string& value) {
    begin();
    return write(key, value, inner_->setText(key, value));
}

bool TracedStore::write(const std::string& key, nlohmann::ordered_json value, bool kept) {
    written_.emplace_back(key, std::move(value));
    if (onChange) onChange(key);
    const bool all = commit();
    return batch_ > 0 ? kept : all;
}

void TracedStore::begin() {
    ++batch_;
    inner_->begin();
}

bool TracedStore::commit() {
    const bool kept = inner_->commit();
    if (batch_ > 0 && --batch_ > 0) return kept;
    auto written = std::move(written_);
    written_.clear();
    for (auto& [key, value] : written) {
        if (kept) trace_.add("store", {{"key", key}, {"value", std::move(value)}});
        else trace_.add("store-failed", {{"key", key}});
        if (onWrite) onWrite(key, kept);
    }
    return kept;
}

}  // namespace esma
