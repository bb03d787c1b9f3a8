#pragma once
// A damaged store file set aside and a fresh one put in its place, holding what could be read
// of the old. The fresh file is written whole under a name of its own before the old one
// moves, so a crash at any point leaves either the old file in place or the new one with the
// values carried, never neither; the next launch finishes what a crash cut short.

#include <functional>
#include <string>

struct sqlite3;

namespace esma::rescue {

// Makes the fresh file's tables and writes what is carried into them, in one transaction
// that the caller's replace() opens. False with why.
using Fill = std::function<bool(sqlite3* db, std::string& why)>;

// Sets `path` and its journals aside under a name no file has had (`aside`), and puts a fresh
// file filled by `fill` in its place. False, with why, when it could not; whatever was done
// by then is finished by the next finish().
bool replace(const std::string& path, const Fill& fill, std::string& aside, std::string& why);

// Finishes a replace() that a crash cut short, or drops a fresh file that was not yet whole.
// At a launch, by the process that holds the folder, before the file is opened.
void finish(const std::string& path);

}  // namespace esma::rescue
