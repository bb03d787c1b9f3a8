#include "tests/support/SyncKill.h"

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

namespace {

int killAt = 0, synced = 0;

void counted() {
    if (killAt > 0 && ++synced == killAt) raise(SIGKILL);
}

template <class F>
F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

namespace esma::test {

void killAtSync(int n) {
    killAt = n;
    synced = 0;
}

}  // namespace esma::test

// Defined here, they come before the C library's for the app's code and SQLite's alike.
extern "C" int fsync(int fd) {
    static auto next = real<int (*)(int)>("fsync");
    const int rc = next(fd);
    counted();
    return rc;
}

extern "C" int fdatasync(int fd) {
    static auto next = real<int (*)(int)>("fdatasync");
    const int rc = next(fd);
    counted();
    return rc;
}
