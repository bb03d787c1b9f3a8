#pragma once
// A backup of what a learner would not want to lose (the tasbih's dhikr slots and the
// progress), made and restored where the platform keeps a user's files: a file in the
// documents folder on the desktop, a download and the page's file picker in a browser. The
// app provides it; a component only asks. Each call tells the user on screen what became of
// it, in the interface's language, and a restore that takes anything shows it at once.

namespace esma {

class BackupService {
public:
    virtual ~BackupService() = default;
    virtual void save() = 0;
    // Asks for the backup to restore; in a browser the answer comes later, from the picker.
    virtual void restore() = 0;
};

}  // namespace esma
