#include "store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>

namespace esma {

namespace {

// The locks this process holds, by folder, for as long as some store uses them.
std::map<std::string, std::weak_ptr<FolderLock>>& locks() {
    static std::map<std::string, std::weak_ptr<FolderLock>> held;
    return held;
}

}  // namespace

std::shared_ptr<FolderLock> FolderLock::of(const std::string& dir) {
    // One folder, however it was named.
    char real[PATH_MAX];
    std::weak_ptr<FolderLock>& slot = locks()[realpath(dir.c_str(), real) ? std::string(real) : dir];
    if (auto lock = slot.lock()) return lock;
    auto lock = std::shared_ptr<FolderLock>(new FolderLock(dir + "/settings.lock"));
    slot = lock;
    return lock;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderLock::State FolderLock::take() {
    if (fd_ >= 0) return State::Held;
    int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // A lock file another left read-only still locks: flock asks for no write access.
    if (fd < 0 && errno == EACCES) fd = ::open(file_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return State::NoLock;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return State::NoLock;
    }
    int rc;
    while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? State::Elsewhere : State::NoLock;
    }
    fd_ = fd;
    return State::Held;
}

}  // namespace esma
