#pragma once
// The settings screen's backup card: "Save a backup" and "Restore a backup". Where the file
// goes and comes from, what it holds and what the user is told is the platform's backup
// (host/BackupService.h); the card only asks for it.

#include "host/ScreenHost.h"

namespace esma {

class Yedek : public Component {
public:
    void Kaydet();     // saves a backup of the slots and the progress
    void GeriYukle();  // restores one, merged with what is kept: the newer of each wins
};

}  // namespace esma
