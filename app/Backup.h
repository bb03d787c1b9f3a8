#pragma once
// A backup of what a learner would not want to lose: the tasbih's three dhikr slots and all
// the progress, as one JSON file ("format": "esma-backup", "version": 2). Written and read
// here; app/BackupCommand does it to the store on the command line.

#include <array>
#include <cstdint>
#include <string>

#include "host/SettingsStore.h"
#include "progress/Record.h"

namespace esma::backup {

constexpr const char* kFormat = "esma-backup";
// 2: each Name's FSRS card (met, phase, step, stability, difficulty, due); 1: its SM-2
// schedule (repetitions, interval, ease, due), converted as it is read.
constexpr int kVersion = 2;
// Far more than 99 Names and a lifetime of days take: anything larger is not ours.
constexpr size_t kLargest = 16 * 1024 * 1024;

// A dhikr slot as the store keeps it (Assets/Kodlar/Settings.h).
struct Slot {
    std::string picture, caption;
    std::int64_t target = 0, count = 0;
    std::int64_t changed = 0;  // seconds since the epoch; 0: not known
    bool empty() const { return picture.empty() && caption.empty() && target == 0 && count == 0; }
    bool operator==(const Slot&) const = default;
};

struct Backup {
    std::array<Slot, 3> slots;  // in the order of settings::kSlots; an empty one is not written
    progress::Progress progress;
    std::int64_t exported = 0;
    bool operator==(const Backup&) const = default;
};

Backup fromStores(const SettingsStore& settings, const progress::Progress& progress, std::int64_t now);

std::string write(const Backup& backup);

// The backup that `text` holds. False, with why ("it is not an Esma backup", "it is cut
// short", "it is damaged: …", "it was written by a newer Esma …"), when it is not one this
// app can read whole.
bool read(const std::string& text, Backup& out, std::string& why);

// Whether the backup's slot is to replace the store's: it has something, and the store's is
// empty or changed before it.
bool newer(const Slot& theirs, const Slot& ours);

void writeSlot(SettingsStore& settings, int index, const Slot& slot, bool& kept);

}  // namespace esma::backup
