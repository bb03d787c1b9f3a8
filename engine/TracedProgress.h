#pragma once
// The progress as the engine hands it to components: the app's progress beneath, with every
// answer traced as what became of it, as TracedStore does for the settings.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Trace.h"
#include "host/ProgressStore.h"

namespace esma {

// An answer is traced once the progress beneath has it: `progress` when it is kept, and
// `progress-failed` when it is held in memory only; a first meeting the same, as the grade
// `met`; an undo as `undo` or `undo-failed`. A text that is not a Name is no answer and is not
// traced.
class TracedProgress : public ProgressStore {
public:
    TracedProgress(ProgressStore& inner, Trace& trace) : inner_(&inner), trace_(trace) {}
    const progress::Progress& read() const override { return inner_->read(); }
    bool record(const std::string& name, progress::Grade grade, std::int64_t now) override;
    bool meet(const std::string& name, std::int64_t now) override;
    bool undo(std::string& name) override;
    bool keeps(const std::string& name) const override { return inner_->keeps(name); }
    const progress::Rules& rules() const override { return inner_->rules(); }
    void setRules(const progress::Rules& rules) override { inner_->setRules(rules); }
    void rebind(ProgressStore& inner) { inner_ = &inner; }
    // The progress beneath, for what a script writes as kept from an earlier launch.
    ProgressStore& inner() { return *inner_; }

    // Told of every answer, kept or not.
    std::function<void(bool kept)> onWrite;

private:
    void traced(const char* event, const std::string& name, const char* grade, bool kept);

    ProgressStore* inner_;
    Trace& trace_;
};

}  // namespace esma
