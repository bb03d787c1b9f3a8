#include "engine/Trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>

namespace esma {

void Trace::add(const std::string& event, nlohmann::ordered_json fields) {
    if (!wanted()) return;
    TraceEvent e{frame_, t_, event, std::move(fields)};
    if (out_ && failure_.empty()) {
        nlohmann::ordered_json line;
        line["frame"] = e.frame;
        line["t"] = std::round(e.t * 1000) / 1000;
        line["event"] = e.event;
        for (auto it = e.fields.begin(); it != e.fields.end(); ++it) line[it.key()] = it.value();
        const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        // Flushed line by line, so that a run that is killed leaves every event before the kill.
        errno = 0;
        if (std::fprintf(out_, "%s\n", text.c_str()) < 0 || std::fflush(out_) != 0)
            failure_ = errno ? std::strerror(errno) : "the write failed";
    }
    if (keep_) events_.push_back(std::move(e));
}

const char* Trace::mainField(const std::string& kind) {
    if (kind == "screen" || kind == "picture" || kind == "sound" || kind == "trigger") return "name";
    if (kind == "store" || kind == "store-failed") return "key";
    if (kind == "text" || kind == "log" || kind == "notice") return "text";
    if (kind == "sleep") return "mode";
    if (kind == "particle" || kind == "backup") return "action";
    if (kind == "backup-failed") return "why";
    if (kind == "progress" || kind == "progress-failed" || kind == "undo" || kind == "undo-failed") return "name";
    return nullptr;
}

int Trace::count(const std::string& kind) const {
    int n = 0;
    for (size_t i = marked_; i < events_.size(); ++i) n += events_[i].event == kind;
    return n;
}

int Trace::count(const std::string& kind, const nlohmann::ordered_json& value) const {
    const char* field = mainField(kind);
    if (!field) return 0;
    int n = 0;
    for (size_t i = marked_; i < events_.size(); ++i) {
        const auto& e = events_[i];
        if (e.event == kind && e.fields.contains(field) && e.fields[field] == value) ++n;
    }
    return n;
}

}  // namespace esma
