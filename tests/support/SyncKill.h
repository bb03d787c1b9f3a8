#pragma once
// A process that dies at its Nth disk sync, as a machine may die at any moment of a write:
// fsync and fdatasync, SQLite's and the app's own, are counted in this test binary.

namespace esma::test {

// From now on, SIGKILL right after the Nth sync (0: never). For a forked child.
void killAtSync(int n);

}  // namespace esma::test
