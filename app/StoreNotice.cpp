/*
 * Takes a store from the condition it was found in to the words shown for it, in two steps joined
 * only by the StoreNotice value. That value's number indexes the key table, so an enumerator added
 * or moved needs the same change there.
 */
#include "app/StoreNotice.h"

#include "names/Languages.h"
#include "names/Strings.h"

namespace esma {

namespace {

// The notices' keys in names/Strings.tsv, in the order of StoreNotice.
const char* const kKeys[] = {"notice.setAside", "notice.notNow",          "notice.memoryOnly", "notice.writeFailed",
                             "notice.rescued",  "notice.elsewhereWindow", "notice.elsewhereTab"};

}  // namespace

// False leaves `notice` as the caller had it, so it is to be read only after true. WriteFailed
// never comes from here.
bool noticeAtOpen(Store::Condition condition, StoreNotice& notice) {
    switch (condition) {
        case Store::Condition::Kept: return false;
        case Store::Condition::SetAside: notice = StoreNotice::SetAside; return true;
        case Store::Condition::NotNow: notice = StoreNotice::NotNow; return true;
        case Store::Condition::MemoryOnly: notice = StoreNotice::MemoryOnly; return true;
        case Store::Condition::Rescued: notice = StoreNotice::Rescued; return true;
#if defined(__EMSCRIPTEN__)
        case Store::Condition::Elsewhere: notice = StoreNotice::ElsewhereTab; return true;
#else
        case Store::Condition::Elsewhere: notice = StoreNotice::ElsewhereWindow; return true;
#endif
    }
    return false;
}

// Rescued, number 4, takes "notice.rescued"; a key without a text gives an empty string.
std::string noticeText(StoreNotice notice, std::int64_t lang) {
    // English before a language is chosen: the one most are likely to read.
    const std::string* text = names::text(kKeys[int(notice)], names::languageOf(lang) ? names::tongueOf(lang) : names::kEnglish);
    return text ? *text : std::string();
}

}  // namespace esma
