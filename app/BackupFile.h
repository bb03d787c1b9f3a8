#pragma once
// Backup files on the desktop's disk: read whole up to the largest a backup can be, and
// written beside their place and moved into it whole, so that a backup is never half one;
// and where the app keeps the backups it makes itself, in the user's documents folder.

#include <cstdint>
#include <string>

namespace esma::backup {

// The whole file, if it is a regular file no larger than a backup can be; false with why.
bool readFile(const std::string& path, std::string& text, std::string& why);

// Written through a temporary file in the same folder, readable by the user alone. With
// `replace` the file takes the place of one of that name; without, an existing one is never
// touched and the write fails (EEXIST).
bool writeFile(const std::string& path, const std::string& text, bool replace, std::string& why);

// The user's documents folder: XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (or
// ~/.config/user-dirs.dirs), else ~/Documents, else the home folder; each only if it is a folder.
// Empty when there is no home to speak of.
std::string documentsFolder();

// The app's own backups in a folder: esma-backup-DATE.json, then -2, -3 … for a second and
// third of the same day. The first name of `date` that no file holds yet (empty past 9999), and the latest backup
// the folder holds by its name (empty when none).
std::string freshName(const std::string& folder, const std::string& date);
std::string latestIn(const std::string& folder);

}  // namespace esma::backup
