#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "headless/headless_platform.h"

namespace headless {

// What the runner needs of the game it runs.
struct RunnerHooks {
    std::function<std::unique_ptr<engine::Application>()> createApplication;
    // Called once the platform exists, before the application starts (wire the Java side here).
    std::function<void(Platform&)> onStart;
    // `answer METHOD TEXT` and `answer METHOD(N) TEXT`; may come before `start`.
    std::function<void(const std::string& method, std::optional<int> arg, const std::string& text)> answer;
    // `reward loaded|failed|earned`.
    std::function<void(const std::string& kind)> reward;
    // Called before the platform goes away at the end of the run.
    std::function<void(Platform&)> onStop;
};

struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> words;  // the arguments split on blanks
    std::string rest;                // everything after the verb, as written
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // empty when the script is valid
};

// Checks every line; the first bad one makes the whole script invalid, naming the line.
// `alreadyStarted` checks lines that continue a run whose `start` has been seen.
ParsedScript parseScript(std::istream& in, const std::string& name, bool alreadyStarted = false);

// The commands and their forms, for --help.
std::string scriptHelp();

// Runs valid commands one at a time, as a script would: the monkey tests drive the game this way
// and keep the commands they ran as a script that replays the same run.
class ScriptSession {
public:
    ScriptSession(Options options, RunnerHooks& hooks, std::ostream& traceOut, std::ostream& messages);
    ~ScriptSession();
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    // Runs one command; false once the run is over (the game ended or did not start). After the
    // game's end, a relaunch starts it again.
    bool execute(const ScriptCommand& command);
    bool finished() const;
    bool failedToStart() const { return failed_; }
    // The platform, once `start` has run.
    Platform* platform() const { return platform_.get(); }

private:
    Options options_;
    RunnerHooks& hooks_;
    std::ostream& traceOut_;
    std::ostream& messages_;
    std::unique_ptr<Platform> platform_;
    bool failed_ = false;
};

// Runs a valid script: the trace goes to `traceOut` a line at a time, messages to `messages`.
// Returns 0 when the script ran, non-zero otherwise.
int runScript(const ParsedScript& script, Options options, RunnerHooks& hooks, std::ostream& traceOut,
              std::ostream& messages);

}  // namespace headless
