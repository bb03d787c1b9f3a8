#pragma once
// How the learner reviews, as the settings keep it: the desired retention, the new Names a day
// and the hour the learner's day starts. Read at each launch into the progress's rules and the
// calendar (uygula), and changed on the settings screen.

#include "host/ProgressStore.h"
#include "host/SettingsStore.h"
#include "progress/Record.h"

namespace esma {

struct OgrenmeAyarlari {
    // The rules the stored settings ask for; a value out of range is the default.
    static progress::Rules kurallar(const SettingsStore& store);
    // When the stored day starts, in minutes after midnight.
    static int gunBasi(const SettingsStore& store);
    // Both, to the progress and the calendar.
    static void uygula(const SettingsStore& store, ProgressStore& progress);
};

}  // namespace esma
