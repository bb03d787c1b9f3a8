#include "engine/TracedProgress.h"

#include <string>

namespace esma {

void TracedProgress::traced(const char* event, const std::string& name, const char* grade, bool kept) {
    const std::string kind = std::string(event) + (kept ? "" : "-failed");
    if (grade) trace_.add(kind, {{"name", name}, {"grade", grade}});
    else trace_.add(kind, {{"name", name}});
    if (onWrite) onWrite(kept);
}

bool TracedProgress::record(const std::string& name, progress::Grade grade, std::int64_t now) {
    if (!inner_->keeps(name)) return false;
    const bool kept = inner_->record(name, grade, now);
    traced("progress", name, progress::nameOf(grade), kept);
    return kept;
}

bool TracedProgress::meet(const std::string& name, std::int64_t now) {
    if (!inner_->keeps(name)) return false;
    auto r = inner_->read().names.find(name);
    if (r != inner_->read().names.end() && r->second.metYet()) return false;
    const bool kept = inner_->meet(name, now);
    traced("progress", name, "met", kept);
    return kept;
}

bool TracedProgress::undo(std::string& name) {
    const bool kept = inner_->undo(name);
    if (!name.empty()) traced("undo", name, nullptr, kept);
    return kept;
}

}  // namespace esma
