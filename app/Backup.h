#pragma once
// A backup of what a learner would not want to lose: the tasbih's three dhikr slots and all
// the progress, as one JSON file ("format": "esma-backup", "version": 2). Written and read
// here; app/BackupCommand does it to the store on the command line.

#include <array>
#include <cstdint>
#include <functional>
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

// Why a text is not a backup this app can read whole, for a message in the user's language.
enum class Refusal { None, NotOurs, TooLarge, CutShort, Damaged, Newer };
const char* nameOf(Refusal refusal);  // "not-ours", "too-large", "cut-short", "damaged", "newer"

// The backup that `text` holds. False, with why ("it is not an Esma backup", "it is cut
// short", "it is damaged: …", "it was written by a newer Esma …") and, when asked, which kind
// of refusal that is, when it is not one this app can read whole.
bool read(const std::string& text, Backup& out, std::string& why, Refusal* refusal = nullptr);

// Whether the backup's slot is to replace the store's: it has something, and the store's is
// empty or changed before it.
bool newer(const Slot& theirs, const Slot& ours);

void writeSlot(SettingsStore& settings, int index, const Slot& slot, bool& kept);

// How many slots and Names a backup holds: what an export says it wrote.
int slotsIn(const Backup& backup);
int namesIn(const Backup& backup);

// What a merge took from a backup and what it left, being as new or newer here.
struct Merged {
    int slotsTaken = 0, slotsKept = 0, namesTaken = 0, namesKept = 0;
};

// Merges a backup into the stores as an import does: each Name's record, each day and each
// slot from the backup where it is newer than the store's. `put` writes the progress's part in
// one transaction (ProgressTable::put). False when what was taken is not kept on disk.
bool merge(SettingsStore& settings, const progress::Progress& here,
           const std::function<bool(const progress::Progress&)>& put, const Backup& incoming, Merged& merged);

}  // namespace esma::backup
