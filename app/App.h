#pragma once
// The app as a process: command line, store, resources, registry and engine, in a window
// or headless under a script.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Runner.h"
#include "engine/Wiring.h"
#include "app/InAppBackup.h"
#include "engine/sdl/SdlFiles.h"
#include "host/Registry.h"
#include "store/Store.h"

namespace esma {

struct Options {
    bool headless = false, debug = false, version = false;
    std::string script, trace, dataDir, screen = "Baslangic";
    double fps = 60;
    std::optional<std::int64_t> now;     // --now: the wall clock at launch
    std::optional<std::uint64_t> seed;   // --seed: the practice's first round, and each after it in turn
    std::string exportFile, importFile;  // --export, --import: a backup, with no window
};

// Exit status 2 and a message on a bad command line.
bool parseOptions(int argc, char** argv, Options& options, std::string& error);

// Where the app's designs, pictures and sounds are, and where that was decided.
struct DataFolders {
    std::string where;               // the folder named to the user
    std::vector<std::string> roots;  // searched in order
};
DataFolders dataFolders();
std::vector<std::string> assetRoots();
std::vector<std::string> fontDirectories();

class App {
public:
    explicit App(Options options);
    ~App();
    // begin(), then show(): in the page, each a task of its own.
    int run();

    // Headless, in steps: begin() once, then scripts one after another on the same runner.
    int begin();
    // After begin(): the run, headless under its script or in the window.
    int show();
    int runScript(std::istream& script);
    Engine& engine() { return *engine_; }

private:
    int headless();
    Runner& runner();
    bool restart(const std::string& screen, std::string& why);
    bool screenshot(const std::string& path, std::string& why);
    void noticeStore();
    void noteWrite(bool kept);
    void noteSync(bool kept);
    void noteSaving(bool written, bool synced);
    void showLanguage();
    void stampSlot(const std::string& key);

    Stores openStores();
    bool storesLate() const;
    Stores standIns();
    Stores reopenStores();
    ResourceFiles& resourceFiles();

    Options options_;
    SdlFiles files_;
    std::unique_ptr<ResourceFiles> drawn_;  // the browser's: Names' pictures drawn over files_
    std::unique_ptr<Wiring> wiring_;
    Engine* engine_ = nullptr;
    Store* store_ = nullptr;  // the wiring's, as the app opened it
    ProgressTable* progressTable_ = nullptr;  // the same, beside it
    std::unique_ptr<InAppBackup> backup_;
    std::unique_ptr<Runner> runner_;
    std::FILE* trace_ = nullptr;
    bool saving_ = true;  // the last write reached the store
    bool synced_ = true;  // in the page, the last write-through reached IndexedDB
};

}  // namespace esma
