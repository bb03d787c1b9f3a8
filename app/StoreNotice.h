#pragma once
// What the app says on screen when the settings cannot be kept as they should, in the
// user's language (the stored "Lang"; English before one is chosen).

#include <cstdint>
#include <string>

#include "store/Store.h"

namespace esma {

enum class StoreNotice {
    SetAside,    // the file was damaged or not ours: kept beside, fresh settings
    NotNow,      // cannot be written now: changes are held until they can be saved
    MemoryOnly,  // nothing of this run will be kept
    WriteFailed,      // a change just now did not reach the disk
    Rescued,          // the file was damaged: kept beside, what could be read of it kept in a fresh one
    ElsewhereWindow,  // another window holds the store: nothing of this one is kept
    ElsewhereTab,     // the same, in the browser: another tab
};

// The notice for how the store was found at launch; none when it was as it should be.
bool noticeAtOpen(Store::Condition condition, StoreNotice& notice);
std::string noticeText(StoreNotice notice, std::int64_t lang);

constexpr double kNoticeSeconds = 8;

}  // namespace esma
