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
ParsedScript parseScript(std::istream& in, const std::string& name);

// The commands and their forms, for --help.
std::string scriptHelp();

// Runs a valid script: the trace goes to `traceOut` a line at a time, messages to `messages`.
// Returns 0 when the script ran, non-zero otherwise.
int runScript(const ParsedScript& script, Options options, RunnerHooks& hooks, std::ostream& traceOut,
              std::ostream& messages);

}  // namespace headless
