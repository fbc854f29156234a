// The desktop player: the game in a window, the mouse as the finger and Escape or Backspace as
// the back key. With --screenshot it draws offscreen, writes one frame as a PNG and exits. It says
// little on the terminal unless asked to (--verbose).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/platform_entry.h"
#include "desktop/java_simulation.h"
#include "desktop/player.h"
#include "desktop/terminal.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/log.h"
#include "headless/script_runner.h"
#include "java/bridge.h"
#include "java/in_process_java_side.h"
#include "services/hand_indication.h"
#include "services/java_side_setup.h"
#include "shell/privacy_policy.h"

namespace {

namespace fs = std::filesystem;

// A tap of a screenshot run: where (design points) and when (game seconds).
struct Tap {
    // In design points; playScreenshotRun converts it to view coordinates when the touch is sent.
    engine::Vec2 at;
    double time = 0;
};

// One phase of the finger in a screenshot run, delivered before the frame numbered `frame` (from 0).
struct Finger {
    // One finger is assumed to be down at a time: playScreenshotRun gives each Down a new touch
    // id, and Move and Up go to the latest one.
    enum class Phase { Down, Move, Up };
    int frame = 0;
    Phase phase = Phase::Down;
    engine::Vec2 at;
};

// Filled by parse. `taps` and `inputFingers` stay apart until playScreenshotRun merges them,
// because taps carry seconds and fingers carry frame numbers.
struct Arguments {
    desktop::PlayerOptions player;
    desktop::JavaSimulationOptions java;
    bool memorySettings = false;
    bool verbose = false;
    // Its presence is what makes a screenshot run; without it main opens a window and plays until
    // that is closed.
    std::optional<fs::path> screenshot;
    double screenshotAt = 0;
    std::vector<Tap> taps;
    // A runner script whose touches and waits a screenshot run plays.
    std::optional<fs::path> input;
    // The content of `input`, read once by parse. The frame numbers never fall from one entry to
    // the next, since readInput only counts upwards.
    std::vector<Finger> inputFingers;
};

void usage(std::ostream& out) {
    out << "usage: puppy-care [options]\n"
           "  --size WxH             the phone screen's size in pixels, which the game sees (default 540x960);\n"
           "                         the window is smaller where the display has not the room\n"
           "  --seed N               random seed (default: from the clock)\n"
           "  --data-dir PATH        folder of the settings file (default: the user's data folder)\n"
           "  --memory-settings      keep the settings in memory only\n"
           "  --assets DIR           the asset catalog folder; real files lie in the folder above it\n"
           "  --banner-height N      what the ad SDK reports as the banner height (default 0)\n"
           "  --ads-ready-after S    seconds until ads report ready (default 3)\n"
           "  --config KEY=VALUE     a remote-configuration value, given once per key: key 0 the order of the\n"
           "                         levels, key 2 which of them the level screen shows (a level without\n"
           "                         \"true\" is hidden), e.g. --config 0=3,1,2,4,5,6,7,8,9\n"
           "                         --config 2=true,true,true,true,true,true,true,true,true\n"
           "  --privacy-url URL      the https address the title's privacy-policy button opens\n"
           "  --screenshot FILE      draw offscreen, write the frame at --at SECONDS as a PNG and exit\n"
           "  --at SECONDS           game time of the screenshot (default 0)\n"
           "  --tap X,Y@SECONDS      in a screenshot run, a tap at design point X,Y at that game time\n"
           "  --input SCRIPT         in a screenshot run, the touches and the time of a headless-runner script\n"
           "                         (its tap, down, move, up, drag, wait and frames lines; its seed unless\n"
           "                         --seed is given), as scripts/headless would play them from the start\n"
           "  --verbose              also print the game's log and what the libraries it starts say\n"
           "In the window: the mouse is the finger, Escape or Backspace the back key, M mutes and unmutes,\n"
           "F11 toggles full screen; closing the window ends the game.\n";
}

// The user's data folder, as desktop programs keep it.
std::optional<fs::path> defaultDataDir() {
    // An empty variable counts as unset, so the search goes on to HOME, and with neither set there
    // is no folder and the settings stay in memory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "puppy-care";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/puppy-care";
    return std::nullopt;
}

// Takes the whole text or fails: "3s" stops after one character and is refused, and so are "inf"
// and "nan", which std::stod itself would accept. Empty or out-of-range text makes std::stod
// throw, which comes back as false. `out` may already be changed when the result is false.
bool parseNumber(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// As parseNumber, for whole numbers: "540.5" stops at the point with three characters used and is
// refused. Callers check the range themselves.
bool parseInt(const std::string& text, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// The finger of a runner script, frame by frame as the headless runner plays it, and its seed.
bool readInput(const fs::path& file, std::vector<Finger>& out, std::optional<std::uint32_t>& seed, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    const headless::ParsedScript script = headless::parseScript(in, file.filename().string());
    if (!script.error.empty()) {
        error = script.error;
        return false;
    }
    // The script's clock, counted in frames. Each command is stamped with the value it finds, and
    // only wait, frames, tap and drag move it on; a verb without a branch below is skipped and
    // takes no time.
    int frame = 0;
    auto number = [](const headless::ScriptCommand& c, size_t i) { return std::stod(c.words.at(i)); };
    auto point = [&](const headless::ScriptCommand& c, size_t i) {
        return engine::Vec2{static_cast<float>(number(c, i)), static_cast<float>(number(c, i + 1))};
    };
    for (const headless::ScriptCommand& c : script.commands) {
        if (c.verb == "seed") {
            // A later seed line replaces an earlier one. Whether the script's seed is used at all
            // is decided in parse.
            seed = static_cast<std::uint32_t>(std::stoul(c.words.at(0)));
        } else if (c.verb == "wait") {
            // The same conversion that playScreenshotRun uses for --at and --tap, so equal seconds
            // mean equal frame counts in all three.
            frame += desktop::Player::framesFor(number(c, 0));
        } else if (c.verb == "frames") {
            frame += std::stoi(c.words.at(0));
        } else if (c.verb == "tap") {
            // A tap takes one frame, and the next command starts on the frame of its Up. The lines
            // tap, frames 10, tap from frame 0 give Down 0, Up 1, Down 11, Up 12.
            out.push_back({frame, Finger::Phase::Down, point(c, 0)});
            out.push_back({++frame, Finger::Phase::Up, point(c, 0)});
        } else if (c.verb == "down" || c.verb == "move" || c.verb == "up") {
            const Finger::Phase phase = c.verb == "down"   ? Finger::Phase::Down
                                        : c.verb == "move" ? Finger::Phase::Move
                                                           : Finger::Phase::Up;
            // These take no time of their own: several in a row without a wait share one frame and
            // are delivered in script order.
            out.push_back({frame, phase, point(c, 0)});
        } else if (c.verb == "drag") {
            const engine::Vec2 from = point(c, 0), to = point(c, 2);
            // At least one step, so that a drag of no length in time still arrives at `to` and the
            // division below never has a zero divisor.
            const int n = std::max(1, desktop::Player::framesFor(number(c, 4)));
            out.push_back({frame, Finger::Phase::Down, from});
            // Starts at 1 because the Down already stands at `from`. With n = 4 and x going from
            // 100 to 300, the four following frames get 150, 200, 250 and 300.
            for (int i = 1; i <= n; ++i)
                out.push_back({++frame, Finger::Phase::Move,
                               from + (to - from) * (static_cast<float>(i) / static_cast<float>(n))});
            // On the same frame as the last Move, so the finger lifts exactly where it arrived.
            // The stable sort in playScreenshotRun keeps the two in this order.
            out.push_back({frame, Finger::Phase::Up, to});
        }
    }
    return true;
}

// Returns 0 to go on, or the exit code.
int parse(int argc, char** argv, Arguments& a) {
    // Defaults go in before the loop so that the options can overwrite them.
    a.player.catalogDir = PUPPY_ASSETS_DIR "/catalog";
    a.player.seed = static_cast<std::uint32_t>(std::time(nullptr));
    // These remember what was given outright. The final seed and settings folder also depend on
    // --screenshot, which may come anywhere on the command line, so they are settled after the
    // loop.
    bool seeded = false, dataDirGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps `i` past the value, so the loop does not read it again as an option. The next
        // argument is taken as it is, even if it begins with dashes.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                std::cerr << "missing value after " << arg << "\n";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        // Returns the exit code so that a branch can print and leave in one statement.
        auto bad = [&](const std::string& what) {
            std::cerr << arg << ": " << what << "\n";
            return 2;
        };
        if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            // Negative tells main to stop with exit code 0; plain 0 already means go on.
            return -1;
        }
        if (arg == "--memory-settings") {
            a.memorySettings = true;
            continue;
        }
        if (arg == "--verbose") {
            a.verbose = true;
            continue;
        }
        static const std::set<std::string> kTakesValue = {
            "--size",   "--seed",        "--data-dir",   "--assets", "--banner-height", "--ads-ready-after",
            "--config", "--privacy-url", "--screenshot", "--tap",    "--input",         "--at"};
        // Checked before a value is fetched, so an unknown option at the end of the line is
        // reported as unknown and not as lacking a value.
        if (!kTakesValue.contains(arg)) {
            std::cerr << "unknown option " << arg << "\n";
            usage(std::cerr);
            return 2;
        }
        auto v = value();
        if (!v) return 2;
        if (arg == "--size") {
            long long w = 0, h = 0;
            const size_t x = v->find('x');
            // The test for a missing 'x' must come first, as the substrings are cut at its
            // position. For 540x960 it is at 3, giving "540" and "960".
            if (x == std::string::npos || !parseInt(v->substr(0, x), w) || !parseInt(v->substr(x + 1), h) || w < 64 ||
                h < 64 || w > 8192 || h > 8192)
                return bad("takes WIDTHxHEIGHT, each 64 to 8192");
            a.player.width = static_cast<int>(w);
            a.player.height = static_cast<int>(h);
        } else if (arg == "--seed") {
            long long n = 0;
            // The upper bound is the largest 32-bit value, so the cast below loses nothing.
            if (!parseInt(*v, n) || n < 0 || n > 0xFFFFFFFFLL) return bad("takes a whole number");
            a.player.seed = static_cast<std::uint32_t>(n);
            seeded = true;
        } else if (arg == "--data-dir") {
            a.player.dataDir = *v;
            dataDirGiven = true;
        } else if (arg == "--assets") {
            a.player.catalogDir = *v;
        } else if (arg == "--banner-height") {
            long long n = 0;
            if (!parseInt(*v, n) || n < 0 || n > 10000) return bad("takes a whole number of pixels");
            a.java.bannerHeight = static_cast<int>(n);
        } else if (arg == "--ads-ready-after") {
            // Parsed straight into the options; a refused value does no harm there, because parse
            // then ends the program.
            if (!parseNumber(*v, a.java.readyAfter) || a.java.readyAfter < 0) return bad("takes seconds");
        } else if (arg == "--config") {
            const size_t eq = v->find('=');
            long long key = 0;
            if (eq == std::string::npos || !parseInt(v->substr(0, eq), key) || key < 0 || key > 1000)
                return bad("takes KEY=VALUE with a whole-number key");
            // Cut at the first '=' only, so the value may contain more of them. A key given twice
            // keeps the later value.
            a.java.remoteConfig[static_cast<int>(key)] = v->substr(eq + 1);
        } else if (arg == "--privacy-url") {
            if (!Set_Privacy_Policy_URL(*v)) return bad("takes an https address without blanks");
        } else if (arg == "--screenshot") {
            a.screenshot = *v;
        } else if (arg == "--tap") {
            const size_t comma = v->find(','), at = v->find('@');
            Tap tap;
            double x = 0, y = 0;
            if (comma == std::string::npos || at == std::string::npos || at < comma ||
                !parseNumber(v->substr(0, comma), x) || !parseNumber(v->substr(comma + 1, at - comma - 1), y) ||
                !parseNumber(v->substr(at + 1), tap.time) || tap.time < 0 || tap.time > 3600)
                return bad("takes X,Y@SECONDS in design points and game seconds");
            tap.at = {static_cast<float>(x), static_cast<float>(y)};
            a.taps.push_back(tap);
        } else if (arg == "--input") {
            a.input = *v;
        } else if (arg == "--at") {
            if (!parseNumber(*v, a.screenshotAt) || a.screenshotAt < 0 || a.screenshotAt > 3600)
                return bad("takes seconds, 0 to 3600");
        }
    }
    // Only possible after the loop, since --screenshot may follow the options that need it.
    if ((!a.taps.empty() || a.input) && !a.screenshot) {
        std::cerr << "--tap and --input are for screenshot runs; in the window, use the mouse\n";
        return 2;
    }
    // Read after the loop too, so that a --seed anywhere on the command line is known before the
    // script's seed is weighed against it.
    if (a.input) {
        std::string error;
        std::optional<std::uint32_t> scriptSeed;
        if (!readInput(*a.input, a.inputFingers, scriptSeed, error)) {
            std::cerr << "--input: " << error << "\n";
            return 2;
        }
        // An explicit --seed beats the script's. Setting `seeded` keeps the screenshot default
        // below from replacing the script's seed with 0.
        if (scriptSeed && !seeded) {
            a.player.seed = *scriptSeed;
            seeded = true;
        }
    }
    // Stable, so taps given for the same time keep their command-line order.
    std::stable_sort(a.taps.begin(), a.taps.end(), [](const Tap& l, const Tap& r) { return l.time < r.time; });
    a.player.verbose = a.verbose;
    a.player.shapes = {{Hand_Indication::kHandImage, desktop::PlaceholderShape::Pointer},
                       {Hand_Indication::kArrowImage, desktop::PlaceholderShape::Arrow},
                       {Hand_Indication::kRoundImage, desktop::PlaceholderShape::Ring}};
    // A screenshot is the same picture on every machine: fixed seed, fresh settings.
    if (a.screenshot) {
        a.player.offscreen = true;
        if (!seeded) a.player.seed = 0;
    }
    // An empty folder means settings in memory. --memory-settings wins even over --data-dir, and a
    // screenshot run touches the disk settings only when a folder was named.
    if (a.memorySettings || (a.screenshot && !dataDirGiven)) {
        a.player.dataDir.reset();
    } else if (!dataDirGiven) {
        a.player.dataDir = defaultDataDir();
    }
    return 0;
}

// Runs the frames up to the screenshot's time, with the taps as a finger would make them (down, one
// frame, up) and the input script's finger.
void playScreenshotRun(desktop::Player& player, const Arguments& args) {
    // A copy, with the script's fingers ahead of the taps; on a shared frame the script's
    // therefore go first.
    std::vector<Finger> fingers = args.inputFingers;
    for (const Tap& tap : args.taps) {
        const int due = desktop::Player::framesFor(tap.time);
        fingers.push_back({due, Finger::Phase::Down, tap.at});
        // Game time decides whether the Up is seen: when `due` equals the screenshot's frame, the
        // Down is delivered and the Up, one frame later, is not.
        fingers.push_back({due + 1, Finger::Phase::Up, tap.at});
    }
    // The loop below needs rising frame numbers. The sort must be stable, or a Move and an Up on
    // one frame could change places.
    std::stable_sort(fingers.begin(), fingers.end(),
                     [](const Finger& l, const Finger& r) { return l.frame < r.frame; });
    const int last = desktop::Player::framesFor(args.screenshotAt);
    int done = 0, touchId = 0;
    for (const Finger& finger : fingers) {
        // Everything after this is later still, so the loop can stop.
        if (finger.frame > last) break;
        // Runs only the frames not yet played, so an event for frame 120 arrives when exactly 120
        // have passed; for a second event on that frame the difference is 0.
        player.frames(finger.frame - done, false);
        done = finger.frame;
        engine::Engine& engine = player.engine();
        const engine::Vec2 view = engine.director().convertToUI(finger.at);
        switch (finger.phase) {
            case Finger::Phase::Down:
                engine.events().touchBegan(++touchId, view);
                break;
            case Finger::Phase::Move:
                engine.events().touchMoved(touchId, view);
                break;
            case Finger::Phase::Up:
                engine.events().touchEnded(touchId, view);
                break;
        }
    }
    // Plays what is left: with the screenshot at frame 300 and the last event at 120, another 180.
    player.frames(std::max(0, last - done), false);
}

// The phone's Java side, simulated in process, installed for as long as this lives: everything that
// calls Java is made after it and gone before it.
class InstalledJavaSide {
public:
    // The plain pointer is taken before ownership moves to the bridge, and the methods are
    // declared before the side is installed, so no call can reach it without them.
    InstalledJavaSide() {
        auto side = std::make_unique<java::InProcessJavaSide>();
        side_ = side.get();
        Declare_Bridge_Methods(*side_);
        java::setJavaSide(std::move(side));
    }
    ~InstalledJavaSide() { java::setJavaSide(nullptr); }
    // Not copyable: the destructor of a copy would uninstall the side while the first object still
    // stood for it.
    InstalledJavaSide(const InstalledJavaSide&) = delete;
    InstalledJavaSide& operator=(const InstalledJavaSide&) = delete;

    java::InProcessJavaSide& side() { return *side_; }

private:
    // Not owned; good only until the destructor uninstalls the side.
    java::InProcessJavaSide* side_ = nullptr;
};

}  // namespace

// The few lines a window run starts with: what runs, where its settings live, how to play and quit.
void greet(const desktop::Player& player, const Arguments& args) {
    const desktop::WindowSize window = player.windowSize();
    std::cerr << "puppy-care: Puppy Care is running in a " << window.width << " x " << window.height << " window (seed "
              << args.player.seed << "; --verbose shows the game's log)\n";
    if (args.player.dataDir) {
        std::cerr << "puppy-care: settings are kept in " << args.player.dataDir->string() << "\n";
    } else {
        std::cerr << "puppy-care: settings are kept in memory only, for this run\n";
    }
    std::cerr << "puppy-care: the mouse is the finger, Escape the back key, M mutes, F11 fills the screen;"
                 " close the window to quit\n";
}

int main(int argc, char** argv) {
    Arguments args;
    // Turns the -1 of --help into success and passes real error codes through.
    if (int code = parse(argc, argv, args); code != 0) return code < 0 ? 0 : code;
    if (!args.verbose) {
        // Set before anything of the game is made, so that its first log lines are filtered as
        // well. With --verbose the echo is left as it was.
        engine::setLogEcho([](const std::string& line) {
            if (desktop::showsWhenQuiet(line)) std::cerr << "puppy-care: " << line << "\n";
        });
    }

    // Declared in the order they depend on each other, so every way out tears them down in reverse:
    // the game first, then the simulation that answers it, then the Java side both of them use.
    InstalledJavaSide java;
    desktop::JavaSimulation simulation(java.side(), args.java, [] { Send_Reward_Callback("earned"); });
    desktop::Player player(args.player);
    std::string error;
    // Returning from here is enough to clean up, as the objects above are all locals.
    if (!player.open(error)) {
        if (player.displayMissing()) {
            std::cerr << "puppy-care: " << error
                      << "; --screenshot FILE --at SECONDS draws the game into a PNG without one\n";
        } else {
            std::cerr << "puppy-care: " << error << "\n";
        }
        return 1;
    }
    // The simulation is driven by the game's clock, so its delays count game seconds in a window
    // and in a screenshot run alike. The captured references hold because `simulation` is declared
    // before `player` and outlives it.
    player.setAfterFrame([&] { simulation.update(player.engine().now()); });

    Platform_Entry(nullptr);
    if (!player.launch(App_Launch_Handle())) {
        std::cerr << "puppy-care: the game did not start\n";
        return 1;
    }
    if (!args.screenshot) {
        greet(player, args);
        player.run();
        return 0;
    }
    playScreenshotRun(player, args);
    // `capture` comes after the last frame has been played; on failure `error` holds the text to
    // print.
    if (!desktop::savePng(player.capture(), *args.screenshot, error)) {
        std::cerr << "puppy-care: " << error << "\n";
        return 1;
    }
    std::cerr << "puppy-care: wrote " << args.screenshot->string() << "\n";
    return 0;
}
