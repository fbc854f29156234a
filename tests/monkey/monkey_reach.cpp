/*
 * Keeps the tally of what a monkey run has reached and turns it into a report and a list of gaps.
 * Reach_Watch writes into a Monkey_Reach it holds by reference: after a command it adds the time,
 * matches trace events, then looks at the running scene and at the overlay found in its node tree.
 * It remembers the previous scene, stack bottom, level and overlay states, since visits and marks
 * are counted on changes. Launch must clear that memory when the game starts anew, while the tally
 * carries on. Tallies of several runs are merged with Add before Report and Unreached read them.
 */
#include "monkey_reach.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "app/replace_level.h"
#include "engine/director.h"
#include "engine/menu.h"
#include "engine/trace.h"
#include "scenes/play_guide.h"
#include "services/game_state.h"
#include "services/promo_hub_reward_listener.h"
#include "shell/setting_panel.h"

using engine::Node;

namespace {

// A running action on a button is taken as the sign of its press; a button that doesn't exist
// counts as not pressed.
bool Busy(const Node* node) { return node && node->getNumberOfRunningActions() > 0; }

// What an overlay shows once a child has opened one of its popups or pressed one of its buttons.
// Each mark counts the commands after which its state turned on.
struct Overlay_Mark {
    // Serves as the key in the marks map and as the label in the report, so it must differ from
    // the names in the other mark table.
    const char* name;
    bool (*on)(const Setting_Panel&);
};
// The tests read the overlay's state after a command, not the tap itself. Members that may be null
// are checked before their tag is read, either here or in Busy.
const Overlay_Mark kOverlayMarks[] = {
    {"settings popup", [](const Setting_Panel& o) { return o.Setting_Open == 1; }},
    {"settings Home", [](const Setting_Panel& o) { return Busy(o.Home_Btn); }},
    {"settings Close", [](const Setting_Panel& o) { return Busy(o.Close_Btn); }},
    {"exit popup", [](const Setting_Panel& o) { return o.Exit_Open == 1; }},
    {"exit Yes", [](const Setting_Panel& o) { return Busy(o.Yes_Item); }},
    {"exit No", [](const Setting_Panel& o) { return Busy(o.No_Item); }},
    {"previous-level control", [](const Setting_Panel& o) { return Busy(o.Previous_Btn); }},
    {"Done button", [](const Setting_Panel& o) { return o.Level_Done && o.Done_Btn && o.Done_Btn->getTag() == 0; }},
    {"level-complete popup", [](const Setting_Panel& o) { return o.LC_Shown == 1; }},
    {"level-complete Level", [](const Setting_Panel& o) { return o.LC_Level && o.LC_Level->getTag() == 1; }},
    {"level-complete Replay", [](const Setting_Panel& o) { return o.LC_Replay && o.LC_Replay->getTag() == 1; }},
    {"level-complete Next", [](const Setting_Panel& o) { return o.LC_Next && o.LC_Next->getTag() == 1; }},
};

// What the trace shows of the other marks: a settings write or a Java call.
struct Trace_Mark {
    // An event matches when its "ev" equals ev and the entry named by field equals value: a "java"
    // event whose "method" is "Review_Popup" counts as "rating call".
    const char* name;
    const char* ev;
    const char* field;
    const char* value;
};
const Trace_Mark kTraceMarks[] = {
    {"settings Music", "setting", "key", "MusicOn"},    {"settings Sound", "setting", "key", "SoundOn"},
    {"rating call", "java", "method", "Review_Popup"},  {"interstitial", "java", "method", "interstitialAd"},
    {"rewarded ad", "java", "method", "RewardVideoAD"},
};

// The scenes the game starts on its way to the levels.
const char* const kShellScenes[] = {"Loading_Screen", "MainScreen", "Character_Selection", "LevelScreen"};

// The scenes each scene opens (pushes over itself, or is replaced by on the way): a level's
// sub-scenes and mini-games, and each step of a chain of them. A scene is expected once the one
// that opens it has run built; a level's own scene comes from the level table.
struct Opens {
    const char* scene;
    std::vector<const char*> opened;
};
// Each row names direct openings, so a chain takes a row per step. If MassageOilMaking2_View ran
// but MassageOilMaking2_View1 did not, Unreached names the latter and stays silent about
// MassageOilMaking2_View2.
const Opens kOpens[] = {
    {"HairSalon", {"Zoom_HairSalon"}},
    {"Massage_View", {"MassageOilMaking1_View", "MassageOilMaking2_View"}},
    {"MassageOilMaking1_View", {"MassageOilMaking1_View1"}},
    {"MassageOilMaking2_View", {"MassageOilMaking2_View1"}},
    {"MassageOilMaking2_View1", {"MassageOilMaking2_View2"}},
    {"PuppyEating_View", {"Juice_Making_View", "Eggcusted_View"}},
    {"Juice_Making_View", {"Juice_Making1_View"}},
    {"ToyRoom_View", {"Drag_and_Match", "Piano_View", "Popit_View"}},
    {"ColorPage_Selection", {"Color_View"}},
};

constexpr const char* kRewardEarned = "reward earned in a scene";

// A whole of zero gives "0.0%" instead of a division by zero; 1.5 of 60 gives "2.5%".
std::string Percent(double part, double whole) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", whole > 0 ? 100 * part / whole : 0.0);
    return text;
}

}  // namespace

// Searches depth first, the node itself before its children, and returns the first overlay met, or
// null. The pointer is borrowed from the tree and is good only as long as the node lives.
const Setting_Panel* Find_Overlay(const Node* node) {
    if (!node) return nullptr;
    if (auto* overlay = dynamic_cast<const Setting_Panel*>(node)) return overlay;
    for (const auto& child : node->getChildren()) {
        if (const Setting_Panel* found = Find_Overlay(child.get())) return found;
    }
    return nullptr;
}

// Looks at the first child alone, so a Play_Guide added behind another child does not make the
// scene an activity.
bool Is_Activity(const engine::Scene* scene) {
    if (!scene || scene->getChildren().empty()) return false;
    return dynamic_cast<const Play_Guide*>(scene->getChildren().front().get()) != nullptr;
}

// Built once, on first use. The order here is the order of the lines in the report.
const std::vector<std::string>& Monkey_Reach::Mark_Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& m : kOverlayMarks) all.emplace_back(m.name);
        for (const auto& m : kTraceMarks) all.emplace_back(m.name);
        all.emplace_back(kRewardEarned);
        return all;
    }();
    return names;
}

int Monkey_Reach::Level_Count() {
    // Levels are numbered from 1 and counted up to the first number without a transition, so a gap
    // in the table would hide the levels after it.
    int n = 0;
    while (Level_Transition(n + 1)) ++n;
    return n;
}

// Uses find because operator[] would insert the name, which a const method can't do; a mark never
// counted reads as 0.
int Monkey_Reach::Mark(const std::string& name) const {
    const auto it = marks.find(name);
    return it == marks.end() ? 0 : it->second;
}

void Monkey_Reach::Add(const Monkey_Reach& other) {
    for (const auto& [name, time] : other.scenes) {
        scenes[name].seconds += time.seconds;
        scenes[name].visits += time.visits;
    }
    // Grows to the longer list, so a fresh, empty tally can take in a full one; levels the other
    // tally lacks stay as they are.
    if (levels.size() < other.levels.size()) levels.resize(other.levels.size());
    for (size_t i = 0; i < other.levels.size(); ++i) {
        Level& mine = levels[i];
        const Level& theirs = other.levels[i];
        for (const auto& s : theirs.scenes) {
            // Joins the lists without duplicates and in first-seen order: A, B merged with B, C
            // gives A, B, C.
            if (std::find(mine.scenes.begin(), mine.scenes.end(), s) == mine.scenes.end()) mine.scenes.push_back(s);
        }
        mine.visits += theirs.visits;
        mine.playedThrough += theirs.playedThrough;
        mine.seconds += theirs.seconds;
    }
    for (const auto& [name, count] : other.marks) marks[name] += count;
    seconds += other.seconds;
}

std::string Monkey_Reach::Report() const {
    std::ostringstream out;
    out << "scenes (share of simulated time, times entered):\n";
    std::vector<std::pair<std::string, Scene_Time>> byTime(scenes.begin(), scenes.end());
    // Longest time first; scenes with equal times keep the order they had in the tally.
    std::stable_sort(byTime.begin(), byTime.end(),
                     [](const auto& a, const auto& b) { return a.second.seconds > b.second.seconds; });
    for (const auto& [name, time] : byTime)
        out << "  " << name << " " << Percent(time.seconds, seconds) << ", " << time.visits << "\n";
    out << "levels (visits, played through, share of simulated time, scenes):\n";
    for (size_t i = 0; i < levels.size(); ++i) {
        const Level& l = levels[i];
        out << "  " << i + 1 << ": " << l.visits << ", " << l.playedThrough << ", " << Percent(l.seconds, seconds)
            << ",";
        if (l.visits == 0) out << " NOT REACHED";
        for (const auto& s : l.scenes) out << " " << s;
        out << "\n";
    }
    out << "popups, buttons and Java calls (times reached):\n";
    for (const auto& name : Mark_Names()) out << "  " << name << ": " << Mark(name) << "\n";
    return out.str();
}

// Covers scenes and levels, not marks: a popup or button never reached shows up only as a 0 in
// Report.
std::vector<std::string> Monkey_Reach::Unreached() const {
    std::vector<std::string> missing;
    auto ran = [&](const std::string& name) { return scenes.count(name) > 0; };
    for (const char* name : kShellScenes) {
        if (!ran(name)) missing.push_back(std::string("the scene ") + name);
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].visits == 0) missing.push_back("level " + std::to_string(i + 1));
    }
    for (const Opens& o : kOpens) {
        // A scene whose opener never ran is not listed, as the missing opener is the real gap.
        if (!ran(o.scene)) continue;
        for (const char* name : o.opened) {
            if (!ran(name)) missing.push_back(std::string("the scene ") + name + ", which " + o.scene + " opens");
        }
    }
    return missing;
}

Reach_Watch::Reach_Watch(Monkey_Reach& reach) : reach_(reach) {
    // Sized only when empty, so a tally that already holds counts keeps them. The level code
    // indexes this list and relies on the size.
    if (reach_.levels.empty()) reach_.levels.resize(static_cast<size_t>(Monkey_Reach::Level_Count()));
}

// The pointers are compared by address, and a new launch could reuse an old one. With bottom_
// null, the next scene at the bottom counts as new and the selected level is read again; with
// level_ 0, entering the same level is a new visit.
void Reach_Watch::Launch() {
    lastScene_.clear();
    bottom_ = nullptr;
    level_ = 0;
    overlay_ = nullptr;
}

void Reach_Watch::After_Command(engine::Engine& engine, const std::string& scene, double seconds) {
    reach_.seconds += seconds;
    if (!scene.empty()) reach_.scenes[scene].seconds += seconds;
    // level_ still holds the level found after the previous command, so a command's time goes to
    // the level it started in, even if it leaves that level.
    if (level_ >= 1) reach_.levels[static_cast<size_t>(level_ - 1)].seconds += seconds;

    // Goes through all events the trace holds at this moment, so an event still there at the next
    // call would be counted again.
    for (const engine::Json& e : engine.trace().events()) {
        for (const Trace_Mark& m : kTraceMarks) {
            if (e.value("ev", "") == m.ev && e.value(m.field, "") == m.value) Count(m.name);
        }
    }
    engine::Director& director = engine.director();
    // After the game has ended there is no running scene; the null passed on closes the level
    // visit and clears the overlay memory.
    engine::Scene* running = director.hasEnded() ? nullptr : director.getRunningScene();
    Scene_Now(running, running ? running->layerClassName() : "");
    Overlay_Now(Find_Overlay(running));
}

void Reach_Watch::Scene_Now(engine::Scene* scene, const std::string& name) {
    // Counts changes of name, so a scene replaced by another of the same class adds no visit here.
    // An empty name adds none either, but makes the next scene count as entered.
    if (name != lastScene_ && !name.empty()) ++reach_.scenes[name].visits;
    lastScene_ = name;
    // A scene at the bottom of the stack belongs to the level selected when it came; a sub-scene over
    // it, to the same level. (The level-complete popup's Next selects the next level before its scene
    // comes.)
    const auto& stack = engine::Engine::current().director().getSceneStack();
    const engine::Scene* bottom = stack.empty() ? nullptr : stack.front().get();
    const bool newBottom = bottom != bottom_;
    if (newBottom) {
        bottom_ = bottom;
        bottomLevel_ = Selected_Level;
    }
    const int level = bottomLevel_;
    if (!Is_Activity(scene) || level < 1 || level > static_cast<int>(reach_.levels.size())) {
        // Leaving for a scene that is no activity ends the visit, so coming back to the same level
        // counts as another one.
        level_ = 0;
        bottomName_ = bottom ? bottom->layerClassName() : "";
        return;
    }
    Monkey_Reach::Level& l = reach_.levels[static_cast<size_t>(level - 1)];
    // The first scene seen in a level stays at the front, and the replay test below takes it for
    // the level's own scene.
    if (std::find(l.scenes.begin(), l.scenes.end(), name) == l.scenes.end()) l.scenes.push_back(name);
    // A visit starts as the level is entered from elsewhere, or as its own scene starts again (a
    // replay); a sub-scene over it, or a scene of the level replacing another, is the same visit.
    const bool entered = level_ != level;
    // With A as the level's first scene, a new A at the bottom after an earlier A is a replay and
    // adds a visit. B replacing A fails the name test, and a sub-scene pushed over A leaves the
    // bottom unchanged.
    const bool replayed = newBottom && bottom == scene && name == l.scenes.front() && bottomName_ == name;
    if (entered || replayed) ++l.visits;
    level_ = level;
    bottomName_ = bottom->layerClassName();
}

void Reach_Watch::Overlay_Now(const Setting_Panel* overlay) {
    constexpr size_t kMarks = std::size(kOverlayMarks);
    // A different overlay starts with all states off, so a popup already open on it counts at
    // once. The size test covers the first call, when the list is still empty.
    if (overlay != overlay_ || overlayWas_.size() != kMarks) overlayWas_.assign(kMarks, false);
    overlay_ = overlay;
    if (!overlay) return;
    for (size_t i = 0; i < kMarks; ++i) {
        const bool on = kOverlayMarks[i].on(*overlay);
        // Counts the change from off to on: a popup seen as off, on, on, off, on counts twice,
        // however many commands it stays open.
        if (on && !overlayWas_[i]) Count(kOverlayMarks[i].name);
        overlayWas_[i] = on;
    }
}

void Reach_Watch::Reward_Sent(const std::string& kind) {
    // The listener is checked at the time of the call, so an earned reward with no listener set is
    // not counted.
    if (kind == "earned" && promoHubRewardListener) Count(kRewardEarned);
}

void Reach_Watch::Played_Through(int level) {
    // Levels outside the table, 0 among them, are ignored; level 1 is at index 0.
    if (level >= 1 && level <= static_cast<int>(reach_.levels.size()))
        ++reach_.levels[static_cast<size_t>(level - 1)].playedThrough;
}
