#pragma once
// The one file that holds the settings and the progress, opened as a launch opens it: the
// settings first, which decide whether the file is ours, then the progress beside them. A
// file damaged beside sound settings (in the progress, or in its list of free pages) is no
// place to write: it is set aside whole, and what can be read of the settings and the
// progress goes on in a fresh one.

#include <memory>
#include <ostream>

#include "store/ProgressTable.h"
#include "store/Store.h"

namespace esma {

struct StoreFile {
    std::unique_ptr<Store> settings;
    std::unique_ptr<ProgressTable> progress;
};

// The progress in the settings' file; what is not as it should be is said once on `messages`.
StoreFile openStoreFile(std::unique_ptr<Store> settings, std::ostream& messages);

}  // namespace esma
