// The headless runner: plays an input script against the game and prints the trace, one JSON
// object a line, on standard output. Messages go to standard error.
#include <charconv>
#include <fstream>
#include <iostream>
#include <string>

#include "app/platform_entry.h"
#include "engine/log.h"
#include "headless/runner_java_side.h"
#include "headless/script_runner.h"
#include "services/java_side_setup.h"
#include "shell/privacy_policy.h"

namespace {

// Only the command line is described here; the script language's help comes from the runner
// library, next to its parser.
void usage(std::ostream& out) {
    out << "usage: puppy-headless SCRIPT [--seed N] [--data-dir PATH] [--assets DIR] [--privacy-url URL]\n"
           "       puppy-headless -   (read the script from standard input)\n\n"
        << headless::scriptHelp();
}

}  // namespace

int main(int argc, char** argv) {
    std::string scriptPath;
    headless::Options options;
    options.assetsDir = PUPPY_ASSETS_DIR "/catalog";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Ends the process with code 2 when nothing follows, so callers always get a string back
        // and need no check. It also moves `i` past the value.
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "missing value after " << what << "\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            return 0;
        } else if (arg == "--seed") {
            const std::string text = value("--seed");
            // Requiring `end` to reach the last character refuses "12a", where reading stops after
            // 2. A number too large for the seed is reported through `ec`.
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), options.seed);
            if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
                std::cerr << "--seed takes a whole number 0..4294967295\n";
                return 2;
            }
        } else if (arg == "--data-dir") {
            options.dataDir = value("--data-dir");
        } else if (arg == "--assets") {
            options.assetsDir = value("--assets");
        } else if (arg == "--privacy-url") {
            // The address the title screen's privacy-policy button opens.
            if (!Set_Privacy_Policy_URL(value("--privacy-url"))) {
                std::cerr << "--privacy-url takes an https address without blanks\n";
                return 2;
            }
        } else if (scriptPath.empty()) {
            // The first argument that no branch above knows is the script, which is how "-" gets
            // here; a second one is an error.
            scriptPath = arg;
        } else {
            std::cerr << "unexpected argument: " << arg << "\n";
            usage(std::cerr);
            return 2;
        }
    }
    if (scriptPath.empty()) {
        usage(std::cerr);
        return 2;
    }

    headless::ParsedScript script;
    if (scriptPath == "-") {
        script = headless::parseScript(std::cin, "stdin");
    } else {
        // Opened here and not by the parser, so that a missing file gives its own message and code
        // 2 before any of the game is set up.
        std::ifstream in(scriptPath);
        if (!in) {
            std::cerr << "cannot open script " << scriptPath << "\n";
            return 2;
        }
        script = headless::parseScript(in, scriptPath);
    }

    engine::setLogEcho(nullptr);  // log lines are in the trace already
    headless::RunnerHooks hooks;
    // Only stored here. The game is made when the runner calls the hook, by which time the Java
    // side below is installed.
    hooks.createApplication = [] {
        Platform_Entry(nullptr);
        return App_Launch_Handle();
    };
    // The inner call runs first and returns the side on which the bridge methods are then
    // declared. Both must be done before runScript, whose game may call Java from its start.
    Declare_Bridge_Methods(headless::installRunnerJavaSide(hooks, Send_Reward_Callback));
    return headless::runScript(script, options, hooks, std::cout, std::cerr);
}
