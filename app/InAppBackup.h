#pragma once
// The backup as the settings screen makes and restores it, and as a file dropped onto the
// window restores it: the format and the checks of `esma --export` and `--import`
// (app/Backup.h), the merge of an import (the newer of each Name and slot wins), and on screen
// what became of it, in the interface's language. On the desktop a backup is a file in the
// user's documents folder (esma-backup-DATE.json, never over another); in the browser a
// download, and a file from the page's picker. Traced as `backup` and `backup-failed`.

#include <functional>
#include <string>
#include <vector>

#include "app/Backup.h"
#include "engine/Engine.h"
#include "host/BackupService.h"
#include "store/ProgressTable.h"
#include "store/Store.h"

namespace esma {

class InAppBackup : public BackupService {
public:
    // `kept` is told of the restore's writes to the progress, as of any write (the app's notice
    // when they did not reach the disk, and in the page the write-through to IndexedDB).
    InAppBackup(Engine& engine, std::function<void(bool kept)> kept);
    ~InAppBackup() override;

    // The stores of this launch, which a restart replaces.
    void use(Store& settings, ProgressTable& progress);

    void save() override;
    // On the desktop, the latest of the app's backups in the documents folder; in the browser,
    // the file the page's picker gives.
    void restore() override;
    // A backup file by its path: a file dropped onto the window.
    void restoreFile(const std::string& path);
    // A backup's text, from `from` (a path or a file's name, for the trace).
    void restoreText(const std::string& text, const std::string& from);

private:
    void refuse(const char* action, const std::string& why, const std::string& key, const std::string& detail = "");
    void tell(const std::string& key, const std::vector<std::string>& values, bool trouble);
    std::string today() const;

    Engine& engine_;
    std::function<void(bool)> kept_;
    Store* settings_ = nullptr;
    ProgressTable* progress_ = nullptr;
};

}  // namespace esma
