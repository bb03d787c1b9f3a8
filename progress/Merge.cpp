/*
 * A merge takes two steps: newerPart compares the progresses and changes neither, then overwrite
 * writes its result without comparing again, so the part must go into the progress it was made
 * against.
 */
#include "progress/Merge.h"

namespace esma::progress {

Progress newerPart(const Progress& here, const Progress& incoming, MergeCount& count) {
    Progress part;
    for (const auto& [name, theirs] : incoming.names) {
        auto ours = here.names.find(name);
        // A blank record here counts as absent, so even an older incoming one replaces it.
        const bool oursSays = ours != here.names.end() && (ours->second.answered() || ours->second.metYet());
        if (!oursSays || theirs.touched() > ours->second.touched()) {
            part.names[name] = theirs;
            ++count.taken;
        } else {
            ++count.kept;
        }
    }
    for (const auto& [day, answers] : incoming.days) {
        auto ours = here.days.find(day);
        if (ours == here.days.end() || answers > ours->second) part.days[day] = answers;
    }
    return part;
}

void overwrite(Progress& into, const Progress& part) {
    for (const auto& [name, record] : part.names) into.names[name] = record;
    for (const auto& [day, answers] : part.days) into.days[day] = answers;
}

}  // namespace esma::progress
