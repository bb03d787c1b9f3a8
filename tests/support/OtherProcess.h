#pragma once
// Other processes on a store's folder: another copy of the app, and one killed as it writes.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>

#include "store/StoreFile.h"

namespace esma::test {

// Another process on the same folder, as a second copy of the app: it opens the store and the
// progress, says so on the pipe, and waits to be told to write.
struct OtherProcess {
    pid_t pid = -1;
    int ready[2] = {-1, -1}, go[2] = {-1, -1};

    template <class Writes>
    OtherProcess(const std::string& data, Writes&& writes) {
        if (pipe(ready) != 0 || pipe(go) != 0) return;
        pid = fork();
        if (pid != 0) return;
        std::ostringstream ignored;
        StoreFile file = openStoreFile(Store::open(data, ignored), ignored);
        char c = 1;
        if (write(ready[1], &c, 1) != 1 || read(go[0], &c, 1) != 1) _exit(2);
        _exit(writes(file) ? 0 : 1);
    }
    bool opened() {
        char c = 0;
        return pid > 0 && read(ready[0], &c, 1) == 1;
    }
    // Lets it write, and waits for it to end: true when its writes were all kept.
    bool finish() {
        char c = 1;
        if (write(go[1], &c, 1) != 1) return false;
        int status = 0;
        waitpid(pid, &status, 0);
        for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

// A child that writes for ever and tells the parent the number of each write it has made
// (`tell(i)`); killed with SIGKILL once it has told `told`, `afterUs` microseconds later. The
// last number it told.
inline int killWhileWriting(const std::function<void(const std::function<void(int)>& tell)>& writes, int told,
                            useconds_t afterUs = 0) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return -1;
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        close(pipeFd[0]);
        writes([&](int i) {
            if (write(pipeFd[1], &i, sizeof i) != sizeof i) _exit(1);
        });
        _exit(0);
    }
    close(pipeFd[1]);
    int last = 0, got = 0;
    while (last < told && read(pipeFd[0], &got, sizeof got) == sizeof got) last = got;
    usleep(afterUs);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(pipeFd[0]);
    return last;
}

}  // namespace esma::test
