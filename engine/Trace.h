#pragma once
// What the user would see and hear, one event at a time: the runner's trace, and the
// count that `expect count` checks.

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace esma {

struct TraceEvent {
    long long frame = 0;
    double t = 0;
    std::string event;
    nlohmann::ordered_json fields;  // in the order they are written
};

class Trace {
public:
    void setClock(long long frame, double t) {
        frame_ = frame;
        t_ = t;
    }
    void setOutput(std::FILE* out) {
        out_ = out;
        failure_.clear();
    }
    // Why the last line could not be written, or empty. A trace with a line missing is no
    // record of the run: nothing is written after it, and the runner stops at that point.
    const std::string& failure() const { return failure_; }
    // Events are kept for `expect count` only when a script may ask; a window run keeps none.
    void keepEvents(bool keep) { keep_ = keep; }
    bool wanted() const { return keep_ || out_; }

    void add(const std::string& event, nlohmann::ordered_json fields = nlohmann::ordered_json::object());
    void mark() { marked_ = events_.size(); }

    // Events of KIND since the mark; with a value, only those whose main field equals it.
    int count(const std::string& kind) const;
    int count(const std::string& kind, const nlohmann::ordered_json& value) const;
    static const char* mainField(const std::string& kind);

private:
    std::vector<TraceEvent> events_;
    size_t marked_ = 0;
    long long frame_ = 0;
    double t_ = 0;
    std::FILE* out_ = nullptr;
    std::string failure_;
    bool keep_ = false;
};

}  // namespace esma
