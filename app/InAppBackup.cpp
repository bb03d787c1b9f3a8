#include "app/InAppBackup.h"

#include <cstdlib>
#include <ctime>
#include <utility>

#include "Assets/Kodlar/Ortak.h"
#include "Assets/Kodlar/Settings.h"
#include "app/BackupFile.h"
#include "engine/sdl/Browser.h"
#include "names/Languages.h"
#include "names/Strings.h"

namespace esma {

namespace {

// Long enough to read a path twice.
constexpr double kSeconds = 8;

// The texts in names/Strings.tsv for each way a file is refused.
const char* refusalKey(backup::Refusal r) {
    switch (r) {
        case backup::Refusal::NotOurs: return "backup.notOurs";
        case backup::Refusal::TooLarge: return "backup.tooLarge";
        case backup::Refusal::CutShort: return "backup.cutShort";
        case backup::Refusal::Newer: return "backup.newer";
        case backup::Refusal::Damaged:
        case backup::Refusal::None: break;
    }
    return "backup.damaged";
}

#if !defined(__EMSCRIPTEN__)
// A path as a user reads it, the home folder as "~": short enough for a line of the notice.
// The page has no paths to show: a backup is a download, a restore a file the user picks.
std::string shownPath(const std::string& path) {
    const char* home = std::getenv("HOME");
    const std::string h = home && *home == '/' ? home : "";
    if (h.size() <= 1 || (path != h && path.rfind(h + "/", 0) != 0)) return path;
    std::string shown = "~";
    shown.append(path, h.size());
    return shown;
}
#endif

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

InAppBackup::InAppBackup(Engine& engine, std::function<void(bool)> kept) : engine_(engine), kept_(std::move(kept)) {
    engine_.setBackup(this);
    engine_.onDrop = [this](const std::string& path) { restoreFile(path); };
    browser::onFileChosen(backup::kLargest, [this](const std::string* bytes, bool tooLarge) {
        if (bytes) restoreText(*bytes, "");
        else if (tooLarge) refuse("restore", "too-large", "backup.tooLarge");
        else refuse("restore", "unreadable", "backup.unreadable");
    });
}

InAppBackup::~InAppBackup() {
    browser::onFileChosen(0, nullptr);
    engine_.onDrop = nullptr;
    engine_.setBackup(nullptr);
}

void InAppBackup::use(Store& settings, ProgressTable& progress) {
    settings_ = &settings;
    progress_ = &progress;
}

// The local date, by the clock the progress counts its days by (a script's, headless).
std::string InAppBackup::today() const {
    const std::time_t now = std::time_t(engine_.now());
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}

void InAppBackup::tell(const std::string& key, const std::vector<std::string>& values, bool trouble) {
    const std::int64_t lang = settings::get(engine_.store(), settings::kLang);
    // English before a language is chosen, as the store's notices.
    const names::Tongue tongue = names::languageOf(lang) ? names::tongueOf(lang) : names::kEnglish;
    engine_.showNotice(doldur(names::says(key, tongue), values), kSeconds, trouble);
}

void InAppBackup::refuse(const char* action, const std::string& why, const std::string& key, const std::string& detail) {
    engine_.trace().add("backup-failed", {{"action", action}, {"why", why}});
    tell(key, {detail}, true);
}

void InAppBackup::save() {
    const backup::Backup b = backup::fromStores(engine_.store(), engine_.progress().read(), engine_.now());
    const std::string text = backup::write(b);
    std::string name = "esma-backup-" + today() + ".json", shown = name;
#if defined(__EMSCRIPTEN__)
    if (!browser::download(name, text)) return refuse("save", "not-saved", "backup.notSaved", name);
#else
    const std::string folder = backup::documentsFolder();
    if (folder.empty()) return refuse("save", "not-saved", "backup.notSaved", "~");
    name = backup::freshName(folder, today());
    std::string why;
    if (name.empty() || !backup::writeFile(folder + "/" + name, text, false, why)) {
        engine_.diagnose("cannot write a backup in " + folder + ": " + (name.empty() ? "no name is free" : why));
        return refuse("save", "not-saved", "backup.notSaved", shownPath(folder));
    }
    name = folder + "/" + name;
    shown = shownPath(name);
#endif
    engine_.trace().add("backup", {{"action", "save"}, {"file", name}, {"slots", backup::slotsIn(b)},
                                   {"names", backup::namesIn(b)}});
    tell("backup.saved", {shown}, false);
}

void InAppBackup::restore() {
#if defined(__EMSCRIPTEN__)
    browser::chooseFile();
#else
    const std::string folder = backup::documentsFolder();
    const std::string latest = folder.empty() ? "" : backup::latestIn(folder);
    if (latest.empty()) return refuse("restore", "none-found", "backup.noneFound", folder.empty() ? "~" : shownPath(folder));
    restoreFile(folder + "/" + latest);
#endif
}

void InAppBackup::restoreFile(const std::string& path) {
    std::string text, why;
    if (!backup::readFile(path, text, why)) {
        const bool large = text.size() > backup::kLargest;
        return refuse("restore", large ? "too-large" : "unreadable", large ? "backup.tooLarge" : "backup.unreadable",
                      fileNameOf(path));
    }
    restoreText(text, path);
}

// Checked whole before anything is written: a file refused changes nothing. Then merged as an
// import merges, and the screen loaded again, so that it shows what was taken.
void InAppBackup::restoreText(const std::string& text, const std::string& from) {
    backup::Backup incoming;
    std::string why;
    backup::Refusal refusal = backup::Refusal::None;
    if (!backup::read(text, incoming, why, &refusal))
        return refuse("restore", backup::nameOf(refusal), refusalKey(refusal));
    if (!settings_ || !progress_ || settings_->condition() == Store::Condition::Elsewhere || !settings_->persistent() ||
        !progress_->persistent())
        return refuse("restore", "store-busy", "backup.storeBusy");
    backup::Merged merged;
    const bool kept = backup::merge(engine_.store(), engine_.progress().read(),
                                    [this](const progress::Progress& part) { return progress_->put(part); }, incoming, merged);
    engine_.trace().add("backup", {{"action", "restore"}, {"file", from}, {"slots", merged.slotsTaken},
                                   {"names", merged.namesTaken}, {"slotsKept", merged.slotsKept},
                                   {"namesKept", merged.namesKept}});
    if (merged.slotsTaken + merged.namesTaken == 0) return tell("backup.nothingNewer", {}, false);
    if (engine_.screen()) engine_.requestScreen(engine_.screen()->name());
    // Not kept: the store's own notice says so, and what was taken is saved with the next write.
    if (kept) tell("backup.restored", {std::to_string(merged.namesTaken), std::to_string(merged.slotsTaken)}, false);
    if (kept_) kept_(kept);
}

}  // namespace esma
