#include "store/StoreFile.h"

namespace esma {

namespace {

// The file is damaged beside sound settings: it goes aside whole, and what can be read of the
// settings and the progress goes on in a fresh one.
StoreFile startAfresh(std::unique_ptr<Store> settings, std::unique_ptr<ProgressTable> progress,
                      const std::string& why, std::ostream& messages) {
    progress::Progress kept;
    const bool whole = ProgressTable::salvage(settings->file(), kept);
    progress.reset();  // closed before its file is moved
    const char* andThen = whole ? "the settings and the progress read from it are kept in a fresh one"
                                : "the settings and what could be read of the progress are kept in a fresh one";
    if (!settings->moveAsideKeeping(why, andThen, kept)) {
        messages << "esma: the file " << settings->file() << " is damaged (" << why
                 << "); it is left as it is, and this run keeps answers in memory only.\n";
        return {std::move(settings), ProgressTable::open("", messages)};
    }
    progress = ProgressTable::on(settings->connection(), messages);
    return {std::move(settings), std::move(progress)};
}

}  // namespace

StoreFile openStoreFile(std::unique_ptr<Store> settings, std::ostream& messages) {
    // A reader, or a second copy of the app, changes nothing: it reads what it can.
    if (!settings->mayWrite()) {
        auto progress = ProgressTable::on(settings->connection(), messages);
        return {std::move(settings), std::move(progress)};
    }
    if (!settings->damagedBeside().empty()) {
        const std::string why = settings->damagedBeside();
        return startAfresh(std::move(settings), nullptr, why, messages);
    }
    auto progress = ProgressTable::on(settings->connection(), messages);
    if (progress->damaged()) {
        const std::string why = progress->damage();
        return startAfresh(std::move(settings), std::move(progress), why, messages);
    }
    return {std::move(settings), std::move(progress)};
}

}  // namespace esma
