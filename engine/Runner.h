#pragma once
// The headless runner: a script of input, waits and assertions run against the real app
// on a fixed clock. Exit status: 0 all held, 1 an expectation failed, 2 a script error.

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Renderer.h"

namespace esma {

// What stops a script: a mistake in it (status 2) or an expectation that failed (status 1).
struct ScriptError {
    int status;
    std::string message;
};

namespace script {
[[noreturn]] void usage(const std::string& what);                       // status 2
[[noreturn]] void fail(const std::string& want, const std::string& saw);  // status 1: "expected WANT, saw SAW"
// A whole number from 0 to `most`, or a script error naming what was expected.
long long whole(const std::string& s, const char* what, double most);
}  // namespace script

// A command or expectation the app adds to the runner's own, for what only the app knows (its
// progress, its calendar). It is given the words of its line, the command's name first ("expect"
// and the expectation's name for one), and throws ScriptError.
struct ScriptCommand {
    size_t least, most;  // arguments it takes
    std::function<void(const std::vector<std::string>& words)> run;
};

struct RunnerHooks {
    std::function<bool(const std::string& screen, std::string& why)> restart;  // a new process, the store reopened
    std::function<SettingsStore&()> rawStore;                // writes that bypass the trace
    std::function<bool(const std::string& path, std::string& why)> screenshot;
    std::function<std::map<const Object*, DrawnText>()> drawnTexts;  // each label as the frame sets it
};

class Runner {
public:
    Runner(Engine& engine, double fps, RunnerHooks hooks) : engine_(engine), fps_(fps), hooks_(std::move(hooks)) {}

    int run(std::istream& script);

    // Without a script: frames until the app quits; 2, with a message, if the trace cannot be
    // written.
    int runUntilQuit();

    // `key NAME` knows the engine's own names (Escape, space, Return, Tab, …); these are asked
    // for any other, as the platform names its keys. A name that neither knows is a script error.
    using KeyNames = std::function<std::optional<Key>(const std::string& name)>;
    void setKeyNames(KeyNames names) { keyNames_ = std::move(names); }

    // Commands and expectations the app adds ("expect NAME …" for an expectation).
    void addCommand(const std::string& name, ScriptCommand command) { added_[name] = std::move(command); }
    void addExpectation(const std::string& name, ScriptCommand expectation) { addedExpectations_[name] = std::move(expectation); }

private:
    struct Token {
        std::string text;
        bool quoted = false;
    };
    using Args = std::vector<Token>;  // the command's name first
    struct Command {
        size_t least, most;  // arguments it takes
        void (Runner::*run)(const Args&);
    };
    static const std::map<std::string, Command>& commands();
    static const std::map<std::string, Command>& expectations();

    void command(const Args& args);
    static void checkArguments(const Args& args, size_t skip, size_t least, size_t most);
    // A command the app added, if there is one by that name after `skip` words ("expect").
    bool added(const std::map<std::string, ScriptCommand>& table, const Args& args, size_t skip);
    void wait(const Args&);
    void framesCommand(const Args&);
    void tap(const Args&);
    void pressOrMove(const Args&);
    void release(const Args&);
    void drag(const Args&);
    void touches(const Args&);
    void key(const Args&);
    void type(const Args&);
    void erase(const Args&);
    void drop(const Args&);
    void store(const Args&);
    void restart(const Args&);
    void mark(const Args&);
    void screenshot(const Args&);
    void dumpCommand(const Args&);
    void readCommand(const Args&);

    void expect(const Args& args);
    static Json wanted(const Token& value, bool textSeen);
    void expectQuit(const Args&);
    void expectScreen(const Args&);
    void expectStore(const Args&);
    void expectPicture(const Args&);
    void expectText(const Args&);
    void expectRotation(const Args&);
    void expectPosition(const Args&);
    void expectValue(const Args&);
    void expectField(const Args&);
    void expectCount(const Args&);
    void frame();
    void frames(long long n);
    void checkTrace();
    Object* find(const Token& t);    // the object a TARGET names, or none
    Object* target(const Token& t);  // the same; none is a failed expectation
    Vec2 centre(Object* o);
    void dump(Object* root);
    static std::vector<Token> split(const std::string& line, int lineNo);

    Engine& engine_;
    double fps_;
    RunnerHooks hooks_;
    KeyNames keyNames_;
    std::map<std::string, ScriptCommand> added_, addedExpectations_;
    InputFrame next_;
    bool mouseDown_ = false;
    int touches_ = 0;
    int line_ = 0;
};

}  // namespace esma
