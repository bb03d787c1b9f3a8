#pragma once
// Faults the machine may throw at the settings store, on demand: SQLite's own file layer with
// a switch in front. Installed as the default, so the store under test opens through it.

#include <string>

namespace esma::test {

struct Faults {
    bool diskFull = false;  // every write to a file fails as on a full disk
    bool readOnly = false;  // databases open read-only, as a file the user may not write
    // The shared memory of databases in this folder cannot grow, as on a full disk; empty: none.
    std::string shmFullIn;
};

// Installs the layer once (as the default) and returns its switches, all off.
Faults& faultVfs();

}  // namespace esma::test
