/*
 * Reads a script line by line into checked commands and plays them against a headless game.
 * parseScript looks verbs up in kForms and hands on either commands or one error.
 * ScriptSession::execute relies on those checks and converts words to numbers without testing them
 * again. Options gather in the session until start builds the platform from them; later commands
 * drive that platform. A failed start or relaunch sets failed_ and closes the session for good,
 * while a game that has ended can go on through relaunch.
 */
#include "headless/script_runner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/trace.h"

namespace headless {

namespace {

// The whole word must be a finite number: "12px" stops before the end, and "inf" parses but fails
// isfinite. from_chars takes no leading plus sign or blank, so "+5" fails as well.
bool parseNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    const char* begin = word.data();
    const char* end = begin + word.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Takes whole numbers in plain digits, so "3.0" and "1e3" fail here though parseNumber accepts
// them. A value too large for long long sets ec and fails too.
bool parseInt(const std::string& word, long long& out) {
    if (word.empty()) return false;
    const char* begin = word.data();
    const char* end = begin + word.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

// The blanks between words: every white-space byte, so splitting and trimming always agree.
constexpr const char* kBlanks = " \t\v\f\r\n";

std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    for (size_t at = text.find_first_not_of(kBlanks); at != std::string::npos;
         at = text.find_first_not_of(kBlanks, at)) {
        const size_t end = text.find_first_of(kBlanks, at);
        words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        // After the last word this can be npos, from which the next search finds nothing, so the
        // loop ends.
        at = end;
    }
    return words;
}

std::string trimLeft(const std::string& s) {
    size_t i = s.find_first_not_of(kBlanks);
    return i == std::string::npos ? std::string() : s.substr(i);
}

// A script line as an error message shows it: bytes that are not printable as their hex escape.
std::string printable(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // A plain char may be signed, and a byte such as 0xE9 would then give a negative index; as
        // unsigned it yields digits 14 and 9, written \xe9.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            static const char* digits = "0123456789abcdef";
            out += "\\x";
            out += digits[b >> 4];
            out += digits[b & 15];
        }
    }
    return out;
}

// What the commands can take: a point as far outside the screen as a test may want, a day of
// frames (as `wait` and `drag` take a day of seconds).
constexpr double kMaxCoordinate = 1e6;
constexpr long long kMaxFrames = 86400LL * 60;

// parseScript reads the count and the two phase flags, scriptHelp the usage text. With both flags
// false, as for answer, a command is allowed before and after start; with -1, checkArguments alone
// judges the arguments.
struct Form {
    const char* verb;
    const char* usage;
    int numbers;       // how many numeric arguments (-1: special)
    bool beforeStart;  // only before start
    bool afterStart;   // only after start
};

// A verb added here is parsed and shows in the help, in this order, but it also needs a branch in
// execute, which passes over a verb it does not handle without a message.
const Form kForms[] = {
    {"window", "window W H            window size in pixels (before start; default 640 1136)", 2, true, false},
    {"seed", "seed N                random seed (before start)", 1, true, false},
    {"data-dir", "data-dir PATH         folder of the settings file (before start)", -1, true, false},
    {"answer", "answer METHOD TEXT    what the Java side returns for METHOD from now on; METHOD(N) for int argument N",
     -1, false, false},
    {"start", "start                 launch the game", 0, true, false},
    {"wait", "wait SECONDS          let time pass, a frame at a time", 1, false, true},
    {"frames", "frames N              run N frames", 1, false, true},
    {"tap", "tap X Y               a down, one frame, an up (design points, origin bottom left)", 2, false, true},
    {"down", "down X Y              finger down (dropped while a finger is down, as a second finger is)", 2, false,
     true},
    {"move", "move X Y              finger moves", 2, false, true},
    {"up", "up X Y                finger up", 2, false, true},
    {"drag", "drag X1 Y1 X2 Y2 S    a down, a move every frame for S seconds, an up", 5, false, true},
    {"key", "key back | key N      a release of the back key (6) or of key code N", -1, false, true},
    {"reward", "reward loaded|failed|earned   a reward-ad callback from the Java side", -1, false, true},
    {"background", "background            the app goes to the background", 0, false, true},
    {"foreground", "foreground            the app comes back", 0, false, true},
    {"relaunch",
     "relaunch              the app closed and launched again in the same process (the loading screen's later\n"
     "                        start); after the game's end, the commands up to a relaunch are skipped",
     0, false, true},
    {"dump", "dump                  print the running scene's node tree", 0, false, true},
};

const Form* findForm(const std::string& verb) {
    for (const Form& f : kForms) {
        if (verb == f.verb) return &f;
    }
    return nullptr;
}

bool parsedNeedsStart(const std::string& verb) {
    const Form* f = findForm(verb);
    return f && f->afterStart;
}

std::string lineError(const std::string& name, int line, const std::string& text, const std::string& why) {
    std::ostringstream out;
    out << name << ":" << line << ": " << printable(why + ": " + text);
    return out.str();
}

bool isPointCommand(const std::string& verb) {
    return verb == "tap" || verb == "down" || verb == "move" || verb == "up" || verb == "drag";
}

// Checks the arguments of a command whose count and numbers its form has checked already against
// what the command can do; returns why they do not fit, or nothing.
std::string checkArguments(const ScriptCommand& cmd) {
    const std::string& verb = cmd.verb;
    const std::vector<std::string>& words = cmd.words;
    // The result of parseNumber is not looked at, because the form has already shown these words
    // to be numbers.
    auto number = [&](size_t i) {
        double v = 0;
        parseNumber(words[i], v);
        return v;
    };
    if (verb == "window") {
        const double w = number(0), h = number(1);
        if (w < 1 || h < 1 || w > 16384 || h > 16384) return "window size must be 1..16384 pixels";
    } else if (verb == "seed") {
        long long v;
        // The form lets 1.5 or 1e3 through as numbers, so the whole-number test is made here. The
        // upper bound is the largest uint32_t, the type execute casts the seed to.
        if (!parseInt(words[0], v) || v < 0 || v > 0xFFFFFFFFLL) return "expected a whole number 0..4294967295";
    } else if (verb == "frames") {
        long long v;
        if (!parseInt(words[0], v) || v < 0 || v > kMaxFrames)
            return "expected a whole number of frames, 0.." + std::to_string(kMaxFrames);
    } else if (verb == "data-dir") {
        if (cmd.rest.empty()) return "expected: data-dir PATH";
    } else if (verb == "answer") {
        if (words.empty()) return "expected: answer METHOD TEXT";
        const std::string& method = words[0];
        // For getX(12), open is 4 and the size is 8, so substr(5, 2) gives 12. The closing bracket
        // is tested first, since for a word ending in the opening one the computed length would
        // wrap around. The range is that of the int execute casts N to.
        size_t open = method.find('(');
        if (open != std::string::npos) {
            long long arg;
            if (method.back() != ')' || open == 0 ||
                !parseInt(method.substr(open + 1, method.size() - open - 2), arg) || arg < INT32_MIN || arg > INT32_MAX)
                return "expected METHOD(N) with a whole number N";
        }
    } else if (verb == "key") {
        long long code;
        if (words.size() != 1 || (words[0] != "back" && (!parseInt(words[0], code) || code < 0 || code > 100000)))
            return "expected: key back | key N (0..100000)";
    } else if (verb == "reward") {
        if (words.size() != 1 || (words[0] != "loaded" && words[0] != "failed" && words[0] != "earned"))
            return "expected: reward loaded|failed|earned";
    }
    if (isPointCommand(verb)) {
        for (size_t i = 0; i < (verb == "drag" ? 4u : 2u); ++i) {
            if (std::fabs(number(i)) > kMaxCoordinate) return "coordinates must be within -1000000..1000000";
        }
    }
    if (verb == "wait" || verb == "drag") {
        const double seconds = number(words.size() - 1);
        if (seconds < 0 || seconds > 86400) return "seconds must be 0..86400";
    }
    return {};
}

}  // namespace

std::string scriptHelp() {
    std::ostringstream out;
    out << "Script commands, one a line; '#' starts a comment:\n";
    for (const Form& f : kForms) out << "  " << f.usage << "\n";
    out << "\nThe trace: one JSON object a line, each with the simulated time \"t\" and its kind \"ev\":\n"
           "  scene, sound, sound-stop, music, volume, java, setting, flush, analytics, log, url,\n"
           "  asset-missing, skeleton, end, node (from dump), and hint, which follows the hint hand:\n"
           "  {\"ev\":\"hint\",\"kind\":K,\"points\":[[X,Y],...]} as the hand starts a gesture (K one of\n"
           "  blink, tap, one-way-move, two-way-move, four-move; the points in design space, in the order\n"
           "  the hand visits them), {\"kind\":\"arrow\",\"points\":[[X,Y]]} as the arrow shows, and\n"
           "  {\"kind\":\"none\"} as the hand hides or parks.\n";
    return out.str();
}

// The checks run in a fixed order: known verb, place relative to start, argument count and
// numbers, then ranges, which rely on the count and numbers being right. Blank and comment lines
// are counted too, so an error gives the line's position in the input. An empty script is valid
// and yields no commands.
ParsedScript parseScript(std::istream& in, const std::string& name, bool alreadyStarted) {
    ParsedScript script;
    std::string raw;
    int lineNo = 0;
    bool started = alreadyStarted;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string text = raw;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // Comments end a line, except inside an answer's text, which runs to the end of the line.
        std::string trimmed = trimLeft(text);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        std::vector<std::string> words = splitWords(trimmed);
        ScriptCommand cmd;
        cmd.line = lineNo;
        cmd.verb = words[0];
        size_t verbEnd = trimmed.find_first_of(kBlanks);
        // rest keeps the blanks between its words, which splitting loses; answer and data-dir take
        // their text from it.
        cmd.rest = verbEnd == std::string::npos ? std::string() : trimLeft(trimmed.substr(verbEnd));
        if (cmd.verb != "answer") {
            size_t hash = cmd.rest.find('#');
            if (hash != std::string::npos) cmd.rest = cmd.rest.substr(0, hash);
            // The first split still holds the comment's words, so it is done again: for "tap 10 20
            // # go" the arguments are then two, not four.
            words = splitWords(cmd.verb + " " + cmd.rest);
        }
        cmd.words.assign(words.begin() + 1, words.end());

        const Form* form = findForm(cmd.verb);
        // Drops the commands gathered so far, so a script with an error cannot run in part.
        auto fail = [&](const std::string& why) {
            script.error = lineError(name, lineNo, raw, why);
            script.commands.clear();
            return script;
        };
        if (!form) return fail("unknown command '" + cmd.verb + "'");
        if (form->beforeStart && started) return fail("'" + cmd.verb + "' must come before start");
        if (form->afterStart && !started) return fail("'" + cmd.verb + "' needs a started game (add 'start' first)");
        if (form->numbers >= 0) {
            if (static_cast<int>(cmd.words.size()) != form->numbers)
                return fail(std::string("expected: ") + form->usage);
            for (const auto& w : cmd.words) {
                double v;
                if (!parseNumber(w, v)) return fail("not a number: '" + w + "'");
            }
        }
        if (std::string why = checkArguments(cmd); !why.empty()) return fail(why);
        // From here on the before-start verbs are refused, a second start among them.
        if (cmd.verb == "start") started = true;
        script.commands.push_back(std::move(cmd));
    }
    return script;
}

// The hooks and both streams are held by reference and must outlive the session. The options are
// held by value, and window, seed and data-dir change them until start uses them.
ScriptSession::ScriptSession(Options options, RunnerHooks& hooks, std::ostream& traceOut, std::ostream& messages)
    : options_(std::move(options)), hooks_(hooks), traceOut_(traceOut), messages_(messages) {}

// onStop runs while the platform still exists, as members are destroyed after this body. It
// depends on the platform alone, so it is also called after a failed start, even one that stopped
// before onStart.
ScriptSession::~ScriptSession() {
    if (platform_ && hooks_.onStop) hooks_.onStop(*platform_);
    traceOut_.flush();
}

// Before start there is no platform, and the session counts as unfinished so that setup commands
// can run.
bool ScriptSession::finished() const { return failed_ || (platform_ && platform_->engine().director().hasEnded()); }

// False can mean that the command was refused, that the run failed, or that the command ran and
// the game has ended; failedToStart tells a failure from an end.
bool ScriptSession::execute(const ScriptCommand& c) {
    // After the game's end only a relaunch goes on.
    if (failed_ || (finished() && c.verb != "relaunch")) return false;
    auto num = [](const std::string& w) {
        double v = 0;
        parseNumber(w, v);
        return v;
    };
    auto pt = [&](size_t i) {
        return engine::Vec2{static_cast<float>(num(c.words[i])), static_cast<float>(num(c.words[i + 1]))};
    };
    if (!platform_ && parsedNeedsStart(c.verb)) {
        messages_ << "line " << c.line << ": '" << c.verb << "' needs a started game\n";
        failed_ = true;
        return false;
    }
    if (c.verb == "window") {
        options_.window = {static_cast<float>(num(c.words[0])), static_cast<float>(num(c.words[1]))};
    } else if (c.verb == "seed") {
        options_.seed = static_cast<std::uint32_t>(num(c.words[0]));
    } else if (c.verb == "data-dir") {
        options_.dataDir = c.rest;
    } else if (c.verb == "answer") {
        const std::string& method = c.words[0];
        // rest begins with the method word, so find hits at 0 and what follows is the text:
        // "getName  Bob #2" gives "Bob #2". Without a text the answer is an empty string.
        std::string text = trimLeft(c.rest.substr(c.rest.find(method) + method.size()));
        std::optional<int> arg;
        std::string name = method;
        size_t open = method.find('(');
        if (open != std::string::npos) {
            name = method.substr(0, open);
            // For size(3), open is 4, so the name becomes size and substr(5, 1) gives 3. Without
            // brackets arg stays empty.
            arg = static_cast<int>(num(method.substr(open + 1, method.size() - open - 2)));
        }
        if (hooks_.answer) hooks_.answer(name, arg, text);
    } else if (c.verb == "start") {
        // The engine keeps what it logs while it starts (a settings file moved aside, a broken catalog
        // file); the sink prints that first, and from then on the trace is streamed, not kept, so a
        // long run holds no event in memory.
        platform_ = std::make_unique<Platform>(options_);
        std::ostream& out = traceOut_;
        platform_->trace().setLineSink([&out](std::string_view line) { out << line << '\n'; });
        platform_->trace().clear();
        platform_->trace().setKeep(false);
        if (const std::string& error = platform_->engine().assetCatalogError(); !error.empty()) {
            // A run without its catalog would only report every asset missing.
            messages_ << "the asset catalog did not load: " << error << "\n";
            failed_ = true;
            return false;
        }
        if (hooks_.onStart) hooks_.onStart(*platform_);
        // A missing factory counts as a failed launch, the same as a launch that returns false.
        if (!hooks_.createApplication || !platform_->launch(hooks_.createApplication())) {
            messages_ << "the game did not start\n";
            failed_ = true;
            return false;
        }
    } else if (c.verb == "wait") {
        platform_->wait(num(c.words[0]));
    } else if (c.verb == "frames") {
        platform_->frames(static_cast<int>(num(c.words[0])));
    } else if (c.verb == "tap") {
        platform_->tap(pt(0));
    } else if (c.verb == "down") {
        platform_->down(pt(0));
    } else if (c.verb == "move") {
        platform_->move(pt(0));
    } else if (c.verb == "up") {
        platform_->up(pt(0));
    } else if (c.verb == "drag") {
        platform_->drag(pt(0), pt(2), num(c.words[4]));
    } else if (c.verb == "key") {
        platform_->keyRelease(c.words[0] == "back" ? engine::kKeyBack : static_cast<int>(num(c.words[0])));
    } else if (c.verb == "reward") {
        if (hooks_.reward) hooks_.reward(c.words[0]);
    } else if (c.verb == "background") {
        platform_->background();
    } else if (c.verb == "foreground") {
        platform_->foreground();
    } else if (c.verb == "relaunch") {
        // A failure here sets failed_ as a failed start does, so no later relaunch is tried.
        if (!platform_->relaunch()) {
            messages_ << "line " << c.line << ": the game did not start again\n";
            failed_ = true;
            return false;
        }
    } else if (c.verb == "dump") {
        // Node entries go straight to the stream and not through the trace, so time and kind are
        // added here. The time keeps four decimals: 12.34567 becomes 123456.7, then 123457, then
        // 12.3457.
        for (const engine::Json& node : platform_->dump()) {
            engine::Json line = engine::Json::object();
            line["t"] = std::round(platform_->engine().now() * 10000.0) / 10000.0;
            line["ev"] = "node";
            for (const auto& [k, v] : node.items()) line[k] = v;
            traceOut_ << engine::toLine(line) << "\n";
        }
    }
    return !finished();
}

// Returns 2 for an invalid script, before a session or platform exists, 1 when a start or relaunch
// failed, and 0 otherwise, also when the game ended before the last command.
int runScript(const ParsedScript& script, Options options, RunnerHooks& hooks, std::ostream& traceOut,
              std::ostream& messages) {
    if (!script.error.empty()) {
        messages << script.error << "\n";
        return 2;
    }
    ScriptSession session(std::move(options), hooks, traceOut, messages);
    for (const ScriptCommand& c : script.commands) {
        // The result is not used: false can also mean that the game ended, and stopping there
        // would lose a later relaunch. execute refuses the commands in between.
        session.execute(c);
        if (session.failedToStart()) break;
    }
    return session.failedToStart() ? 1 : 0;
}

}  // namespace headless
