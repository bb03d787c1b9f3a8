#pragma once
// One writer a data folder. Two copies of the app writing one store from their own memories
// would each undo the other's taps, so the first copy to open a folder holds it for as long as
// it runs, and any other process reads the folder without writing it. Held by the process: every
// store of this process on the same folder shares one lock, and the system lets it go when the
// process ends, however it ends.

#include <memory>
#include <string>

namespace esma {

class FolderLock {
public:
    enum class State {
        Held,       // this process may write the folder
        Elsewhere,  // another process holds it
        NoLock,     // the lock itself cannot be made (a folder we may not write): nobody writes
    };

    // The lock on `dir` for this process: the same object for every store that asks while one holds it.
    static std::shared_ptr<FolderLock> of(const std::string& dir);
    ~FolderLock();

    // Takes the lock when it is free; what came of it. Once held, it stays held.
    State take();
    bool held() const { return fd_ >= 0; }

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(std::string file) : file_(std::move(file)) {}
    std::string file_;
    int fd_ = -1;
};

}  // namespace esma
