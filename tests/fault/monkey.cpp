// A seeded monkey over every screen: taps on names, paths, tags and bound operations of what
// is on screen, random points, drags, two fingers, keys, typing, stored values and restarts,
// all through the headless runner's script language. Built with the sanitizers, any fault
// ends the run; so does a command the runner refuses although it was well formed.
//   esma_monkey [--seed N] [--events N] [--data-dir DIR]

#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>

#include "app/App.h"
#include "engine/Object.h"

namespace {

using esma::Object;

struct Monkey {
    std::mt19937 random;
    esma::App* app;
    std::vector<std::string> screens;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    double between(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }

    // What can be aimed at on the screen now, written as the runner's targets.
    std::vector<std::string> targets() {
        std::vector<std::string> out;
        for (Object* root : app->engine().screen()->roots())
            root->visit([&](Object& o) {
                if (!o.activeInTree()) return;
                bool plain = !o.name.empty() && o.name.find_first_of(" \"#%@/") == std::string::npos && o.name[0] != '#';
                if (plain) out.push_back(o.name);
                if (plain && o.parent() && o.parent()->parent()) out.push_back(o.path());
                if (!o.tag.empty() && o.tag.find(' ') == std::string::npos) out.push_back("#" + o.tag);
                if (o.button)
                    for (const auto& b : o.button->operations) out.push_back("@" + b.name);
            });
        return out;
    }

    std::string point() {
        std::ostringstream p;
        p << int(between(-50, 1130)) << " " << int(between(-50, 1970));
        return p.str();
    }

    std::string command() {
        static const char* keys[] = {"Escape", "space", "Return", "Left", "Right", "Up", "Down", "Backspace", "a"};
        static const char* typed[] = {"33", "-5", "1000001", "12a", "+7 ", "99999999999", "", "٣٣"};
        static const char* intKeys[] = {"Lang", "FirstLaunch", "Hedefsayi1", "Carisayi1", "Carisayi2", "Hedefsayi3"};
        static const char* textKeys[] = {"slot", "Aktifslot", "Esma1", "Altyazi2", "Esma3"};
        static const char* ints[] = {"0", "1", "2", "3", "4", "5", "-1", "2147483647", "-2147483648", "4294967298",
                                     "9223372036854775807", "-9223372036854775808"};
        static const char* texts[] = {"slot1", "slot3", "Buton2", "12-El-Halik", "19-El-fettah_s", "../x", "\xff\xfe", ""};
        int roll = pick(100);
        auto aims = targets();
        if (roll < 40 && !aims.empty()) return "tap " + aims[pick(int(aims.size()))];
        if (roll < 50) return "press " + point() + "\nrelease";
        if (roll < 60) return "drag " + point() + " " + point() + " " + std::to_string(1 + pick(12));
        if (roll < 65 && !aims.empty())
            return "drag " + aims[pick(int(aims.size()))] + " " + std::to_string(pick(600) - 300) + " " +
                   std::to_string(pick(600) - 300);
        if (roll < 70) return "touches 2\nframes " + std::to_string(1 + pick(5)) + "\ntouches 0";
        if (roll < 77) return std::string("key ") + keys[pick(9)];
        if (roll < 82) return std::string("type \"") + typed[pick(8)] + "\"";
        if (roll < 84) return "erase " + std::to_string(pick(4));
        if (roll < 90) return "wait " + std::to_string(between(0, 2.5));
        if (roll < 93) return std::string("store int ") + intKeys[pick(6)] + " " + ints[pick(12)];
        if (roll < 96) return std::string("store text ") + textKeys[pick(5)] + " \"" + texts[pick(8)] + "\"";
        if (roll < 97) return "dump";
        return "restart " + screens[pick(int(screens.size()))];
    }
};

}  // namespace

int main(int argc, char** argv) {
    unsigned seed = 1;
    long events = 2000;
    std::string dataDir;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--seed") seed = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
        else if (a == "--events") events = std::strtol(argv[i + 1], nullptr, 10);
        else if (a == "--data-dir") dataDir = argv[i + 1];
    }
    if (dataDir.empty()) {
        char tmpl[] = "/tmp/esma-monkey-XXXXXX";
        dataDir = mkdtemp(tmpl);
    }
    esma::Options options;
    options.headless = true;
    options.dataDir = dataDir;
    options.seed = seed;  // the practice's rounds too, so that a run can be played again
    // After the app quits, a new process as a user would start it: the same data folder.
    std::unique_ptr<esma::App> app;
    auto launch = [&] {
        app.reset();
        app = std::make_unique<esma::App>(options);
        return app->begin() == 0;
    };
    if (!launch()) return 1;
    Monkey monkey{std::mt19937(seed), app.get(), {}};
    // Every screen: the app's start screen first, the others by restart.
    monkey.screens = {"Baslangic", "AnaMenuTurkce", "Petek", "Taslizemin", "Simit", "Sayac", "Tesbih", "TesbihSecmeDeneme",
                      "Ayarlar", "KolayTest", "OrtaTest", "ZorTest", "Alistirma", "ilkdilsayfasi", "GirisSahnesi"};
    std::ostringstream quiet;
    std::streambuf* out = std::cout.rdbuf(quiet.rdbuf());
    long restarts = 0, launches = 0;
    for (long n = 0; n < events; ++n) {
        if (app->engine().quitRequested()) {
            if (!launch()) return 1;
            monkey.app = app.get();
            ++launches;
        }
        std::string line = monkey.command();
        restarts += line.rfind("restart", 0) == 0;
        std::istringstream script(line + "\n");
        int status = app->runScript(script);
        quiet.str("");
        if (status == 2) {
            std::cout.rdbuf(out);
            std::cerr << "monkey (seed " << seed << ", event " << n << "): the runner refused \"" << line << "\"\n";
            return 1;
        }
    }
    std::cout.rdbuf(out);
    std::cout << "monkey: " << events << " events, " << restarts << " restarts, " << launches << " relaunches after a quit, seed "
              << seed << ", no fault\n";
    return 0;
}
