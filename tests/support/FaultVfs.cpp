#include "tests/support/FaultVfs.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

namespace esma::test {

namespace {

Faults faults;
sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;

// Our file is a header followed by the real layer's file.
struct File {
    sqlite3_file base;
    char name[512];
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
const sqlite3_io_methods* methods(sqlite3_file* f) { return of(f)->inner()->pMethods; }

int xClose(sqlite3_file* f) { return methods(f)->xClose(of(f)->inner()); }
int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return methods(f)->xRead(of(f)->inner(), b, n, at); }
int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
    if (faults.diskFull) return SQLITE_FULL;
    return methods(f)->xWrite(of(f)->inner(), b, n, at);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return methods(f)->xTruncate(of(f)->inner(), size); }
int xSync(sqlite3_file* f, int flags) { return methods(f)->xSync(of(f)->inner(), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return methods(f)->xFileSize(of(f)->inner(), size); }
int xLock(sqlite3_file* f, int l) { return methods(f)->xLock(of(f)->inner(), l); }
int xUnlock(sqlite3_file* f, int l) { return methods(f)->xUnlock(of(f)->inner(), l); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return methods(f)->xCheckReservedLock(of(f)->inner(), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return methods(f)->xFileControl(of(f)->inner(), op, arg); }
int xSectorSize(sqlite3_file* f) { return methods(f)->xSectorSize(of(f)->inner()); }
int xDeviceCharacteristics(sqlite3_file* f) { return methods(f)->xDeviceCharacteristics(of(f)->inner()); }
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
    const std::string& in = faults.shmFullIn;
    if (!in.empty() && std::strncmp(of(f)->name, in.c_str(), in.size()) == 0) return SQLITE_IOERR_SHMSIZE;
    return methods(f)->xShmMap(of(f)->inner(), region, size, extend, p);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) { return methods(f)->xShmLock(of(f)->inner(), offset, n, flags); }
void xShmBarrier(sqlite3_file* f) { methods(f)->xShmBarrier(of(f)->inner()); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) { return methods(f)->xShmUnmap(of(f)->inner(), deleteFlag); }
int xFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** p) { return methods(f)->xFetch(of(f)->inner(), at, n, p); }
int xUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return methods(f)->xUnfetch(of(f)->inner(), at, p); }

const sqlite3_io_methods kMethods = {3,        xClose,     xRead,        xWrite,      xTruncate,    xSync,
                                     xFileSize, xLock,      xUnlock,      xCheckReservedLock, xFileControl, xSectorSize,
                                     xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap, xFetch, xUnfetch};

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    if (faults.readOnly && (flags & SQLITE_OPEN_MAIN_DB))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    File* file = of(f);
    std::memset(&file->base, 0, sizeof file->base);
    std::snprintf(file->name, sizeof file->name, "%s", name ? name : "");
    int rc = real->xOpen(real, name, file->inner(), flags, outFlags);
    if (file->inner()->pMethods) file->base.pMethods = &kMethods;
    return rc;
}

}  // namespace

Faults& faultVfs() {
    if (!real) {
        sqlite3_initialize();
        real = sqlite3_vfs_find(nullptr);
        shim = *real;
        shim.zName = "esma-faults";
        shim.szOsFile = int(sizeof(File)) + real->szOsFile;
        shim.xOpen = xOpen;
        shim.pNext = nullptr;
        sqlite3_vfs_register(&shim, 1);
    }
    faults = Faults{};
    return faults;
}

}  // namespace esma::test
