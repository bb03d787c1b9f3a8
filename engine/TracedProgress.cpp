#include "engine/TracedProgress.h"

namespace esma {

bool TracedProgress::record(const std::string& name, progress::Grade grade, std::int64_t now) {
    if (!inner_->keeps(name)) return false;
    const bool kept = inner_->record(name, grade, now);
    trace_.add(kept ? "progress" : "progress-failed", {{"name", name}, {"grade", progress::nameOf(grade)}});
    if (onWrite) onWrite(kept);
    return kept;
}

}  // namespace esma
