#include "app/BackupFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <tuple>

#include "app/Backup.h"

namespace esma::backup {

namespace {

namespace fs = std::filesystem;

bool isFolder(const std::string& path) {
    std::error_code failed;
    return !path.empty() && fs::is_directory(path, failed);
}

// XDG_DOCUMENTS_DIR="$HOME/Documents" in user-dirs.dirs: a path from the home folder or an
// absolute one, as xdg-user-dir reads it.
std::string configuredDocuments(const std::string& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string dirs = (config && *config == '/' ? std::string(config) : home + "/.config") + "/user-dirs.dirs";
    std::ifstream in(dirs);
    static const std::regex line(R"(^\s*XDG_DOCUMENTS_DIR\s*=\s*"([^"]*)\"\s*$)");
    std::string text, found;
    std::smatch m;
    while (std::getline(in, text))
        if (std::regex_match(text, m, line)) found = m[1];
    if (found.rfind("$HOME", 0) == 0) return home + found.substr(5);
    return found.rfind("/", 0) == 0 ? found : "";
}

// The name's date and its number in the day (1 for none): what orders two backups.
bool backupName(const std::string& name, std::string& date, int& n) {
    static const std::regex pattern(R"(^esma-backup-(\d{4}-\d{2}-\d{2})(?:-([1-9]\d{0,5}))?\.json$)");
    std::smatch m;
    if (!std::regex_match(name, m, pattern)) return false;
    date = m[1];
    n = m[2].matched ? std::stoi(m[2]) : 1;
    return true;
}

}  // namespace

// Opened without waiting, so that a pipe nobody writes to is refused rather than waited on for ever.
bool readFile(const std::string& path, std::string& text, std::string& why) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = "it is not a regular file";
        return false;
    }
    char buf[65536];
    ssize_t got;
    while ((got = ::read(fd, buf, sizeof buf)) != 0) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        text.append(buf, size_t(got));
        if (text.size() > kLargest) {
            ::close(fd);
            why = "it is not an Esma backup (too large)";
            return false;
        }
    }
    if (got < 0) why = std::strerror(errno);
    ::close(fd);
    return got == 0;
}

bool writeFile(const std::string& path, const std::string& text, bool replace, std::string& why) {
    // A short name in the same folder, so that any name the file itself may have fits.
    const size_t slash = path.rfind('/');
    std::string temp = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".esma-XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    fchmod(fd, 0600);
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += size_t(n);
    }
    bool ok = done == text.size() && fsync(fd) == 0;
    if (!ok) why = std::strerror(errno);
    ok = ::close(fd) == 0 && ok;
    // A link fails where the name is taken, so a backup of the same name is never lost.
    if (ok && (replace ? std::rename(temp.c_str(), path.c_str()) : ::link(temp.c_str(), path.c_str())) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok || !replace) unlink(temp.c_str());
    return ok;
}

std::string documentsFolder() {
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') return "";
    const std::string h = home;
    for (const std::string& dir : {configuredDocuments(h), h + "/Documents", h})
        if (isFolder(dir)) return dir;
    return "";
}

std::string freshName(const std::string& folder, const std::string& date) {
    for (int n = 1; n <= 9999; ++n) {
        const std::string name = "esma-backup-" + date + (n == 1 ? "" : "-" + std::to_string(n)) + ".json";
        std::error_code failed;
        if (fs::symlink_status(folder + "/" + name, failed).type() == fs::file_type::not_found) return name;
    }
    return "";
}

std::string latestIn(const std::string& folder) {
    std::string latest, bestDate;
    int bestN = 0;
    std::error_code failed;
    for (fs::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed)) {
        std::string date;
        int n = 0;
        const std::string name = it->path().filename().string();
        if (!backupName(name, date, n) || std::tie(date, n) <= std::tie(bestDate, bestN)) continue;
        latest = name, bestDate = date, bestN = n;
    }
    return latest;
}

}  // namespace esma::backup
