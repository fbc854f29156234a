#include "monkey.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "app/platform_entry.h"
#include "engine/asset_catalog.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/event_dispatcher.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "harness/level_player.h"
#include "harness/playground_child.h"
#include "headless/runner_java_side.h"
#include "headless/script_runner.h"
#include "scenes/care/dressup_view.h"
#include "scenes/play/color_page_selection.h"
#include "scenes/play/play_view.h"
#include "scenes/play_guide.h"
#include "services/game_state.h"
#include "services/hand_indication.h"
#include "services/java_side_setup.h"
#include "services/promo_hub.h"
#include "shell/character_selection.h"
#include "shell/level_screen.h"
#include "shell/main_screen.h"
#include "shell/setting_panel.h"
#include "touch_targets.h"

namespace {

using engine::Node;
using engine::Vec2;

Vec2 World_Of(const Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

template <class T>
T* Layer_Of(engine::Scene* scene) {
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(scene->getChildren().front().get());
}

class Monkey {
public:
    explicit Monkey(const Monkey_Options& options) : options_(options), rng_(options.seed), watch_(result_.reach) {
        const int levels = Monkey_Reach::Level_Count();
        target_ = options.firstLevel >= 1 && options.firstLevel <= levels ? options.firstLevel
                  : levels > 0 ? static_cast<int>((options.seed + static_cast<std::uint32_t>(levels) - 1) %
                                                  static_cast<std::uint32_t>(levels)) +
                                     1
                               : 0;
        result_.firstLevel = target_;
    }

    Monkey_Result Run() {
        double played = 0;
        while (played < options_.simulatedSeconds && result_.ok) {
            ++result_.launches;
            played += Play_Launch(options_.simulatedSeconds - played);
        }
        result_.simulated = played;
        return result_;
    }

    // --- what the level player's fingers go through

    // Runs one script line in the launch's session and keeps it in the launch's script; then reads
    // what it did. Does nothing once the launch is over.
    void Execute(const std::string& line) {
        if (stopped_) return;
        Keep(line);
        std::istringstream in(line);
        headless::ParsedScript parsed = headless::parseScript(in, "monkey", session_->platform() != nullptr);
        if (!parsed.error.empty()) {
            Fail("the monkey made a bad script line: " + parsed.error);
            return;
        }
        if (line.rfind("reward ", 0) == 0) watch_.Reward_Sent(line.substr(7));
        headless::Platform* platform = session_->platform();
        const std::string scene = Scene_Name();
        const double before = platform ? platform->engine().now() : 0;
        for (const auto& c : parsed.commands) session_->execute(c);
        trace_.str("");
        platform = session_->platform();
        if (!platform) return;
        engine::Engine& engine = platform->engine();
        Answer_Rewarded_Ads(engine);
        Note_Level_Start(engine);
        watch_.After_Command(engine, scene, engine.now() - before);
        engine.trace().clear();  // a long run would otherwise keep every event
        if (!engine.assets().missing().empty())
            Fail("the game asked for an asset the catalog lacks: " + engine.assets().missing().front());
        if (session_->finished() || engine.now() >= budget_) stopped_ = true;
    }

    // One frame of guided play, with the answer of a rewarded ad first if it is due.
    void Guided_Frame() {
        Reply_Reward_If_Due();
        Execute("frames 1");
        if (Now() >= guidedUntil_) guided_ = false;
    }
    bool Guiding() const { return guided_ && !stopped_; }
    engine::Scene* Running_Scene() const {
        headless::Platform* platform = session_->platform();
        return platform ? platform->engine().director().getRunningScene() : nullptr;
    }

private:
    // The level player's fingers and clock: every touch and frame is a command of the run, and once the
    // guided stretch is over (its time is up, the launch ends) it finds nothing more to play.
    class Guided_Driver : public harness::Player_Driver {
    public:
        explicit Guided_Driver(Monkey& monkey) : m_(monkey) {}
        void down(Vec2 p) override { Touch("down ", p); }
        void move(Vec2 p) override { Touch("move ", p); }
        void up(Vec2 p) override { Touch("up ", p); }
        void frames(int n) override {
            for (int i = 0; i < n && m_.Guiding(); ++i) m_.Guided_Frame();
        }
        engine::Scene* runningScene() override { return m_.Guiding() ? m_.Running_Scene() : nullptr; }

    protected:
        void Touch(const char* verb, Vec2 p) {
            if (m_.Guiding()) m_.Execute(verb + Script_Point(p));
        }
        Monkey& m_;
    };
    // The playground's child reads the scene it plays without asking whether one runs: it keeps
    // seeing the playground after the guided stretch is over, when its fingers and clock do nothing
    // more, and gives up there.
    class Playground_Driver : public Guided_Driver {
    public:
        using Guided_Driver::Guided_Driver;
        engine::Scene* runningScene() override { return m_.Running_Scene(); }
    };

    // One launch of the game, as a fresh process: returns the simulated seconds it lasted.
    double Play_Launch(double budget) {
        Reset_Game_State();
        PromoHub::removePromoHubRewardListener();
        script_.clear();
        inBackground_ = false;
        queued_.clear();
        probe_ = {};
        reward_.reset();
        stopped_ = false;
        pendingStart_ = false;
        budget_ = budget;
        watch_.Launch();
        if (!options_.scriptFile.empty()) file_.open(options_.scriptFile, std::ios::trunc);
        headless::RunnerHooks hooks;
        hooks.createApplication = [] {
            Platform_Entry(nullptr);
            return App_Launch_Handle();
        };
        Declare_Bridge_Methods(headless::installRunnerJavaSide(hooks, Send_Reward_Callback));
        // The monkey reads the events back after each command (the Java calls it answers, the scenes
        // that start); nobody reads the lines.
        hooks.onStart = [](headless::Platform& platform) {
            platform.trace().setLineSink(nullptr);
            platform.trace().setKeep(true);
        };
        headless::Options base;
        base.assetsDir = PUPPY_ASSETS_DIR "/catalog";
        std::ostringstream messages;
        headless::ScriptSession session(base, hooks, trace_, messages);
        session_ = &session;

        Execute("seed " + std::to_string(rng_()));
        // Most children get an interstitial quickly, which lets the loading screen go on early.
        if (Pick(0, 9) < 7) Execute("answer isLoadinterstitialAd YES");
        for (int i = 0, n = Pick(0, 3); i < n; ++i) Execute(Random_Answer());
        Execute("start");
        double popupSince = -1;
        std::string popupScene;
        double inputOffSince = -1;
        while (!stopped_) {
            const double now = Now();
            engine::Scene* scene = Running_Scene();
            const std::string sceneName = Scene_Name();
            // A scene turns input off for an animation of a few seconds at most; a screen that takes no
            // touch for a simulated minute is frozen for the child.
            if (!Input_Off()) {
                inputOffSince = -1;
            } else if (inputOffSince < 0) {
                inputOffSince = now;
            } else if (now - inputOffSince > 60) {
                Fail("input stayed off for a simulated minute in " + sceneName);
                break;
            }
            if (PopupOpen) {
                if (popupSince < 0 || popupScene != sceneName) {
                    popupSince = now;
                    popupScene = sceneName;
                    probed_ = false;
                } else if (now - popupSince > 15 && !probed_ && scene) {
                    // A popup that stays up this long: try every button on screen once, in turn.
                    probe_.Start();
                    probed_ = true;
                } else if (now - popupSince > 60 && !probe_.Active() && queued_.empty()) {
                    Fail("a popup stayed open for a simulated minute in " + sceneName +
                         " though every button on screen was tapped");
                    break;
                }
            } else {
                popupSince = -1;
            }
            if (Maybe_Play_Guided(scene)) continue;
            if (Reply_Reward_If_Due()) continue;
            // A rewarded ad that shows covers the game until it answers.
            if (reward_ && !inBackground_) {
                Execute("wait " + Num(std::max(0.1, reward_->due - Now())));
                continue;
            }
            Execute(Next_Command(scene));
        }
        const double lasted = Now();
        result_.script = Script_Text();
        session_ = nullptr;
        file_.close();
        return std::max(lasted, 1.0);
    }

    // Whether the game turned every touch and key off while nothing is on its way (no transition, the
    // app in the foreground).
    bool Input_Off() const {
        headless::Platform* platform = session_->platform();
        if (!platform || platform->inBackground()) return false;
        engine::Engine& engine = platform->engine();
        return !engine.events().isEnabled() && !engine.director().isTransitionRunning() &&
               !engine.director().hasEnded();
    }

    double Now() const {
        headless::Platform* platform = session_ ? session_->platform() : nullptr;
        return platform ? platform->engine().now() : 0;
    }
    std::string Scene_Name() const {
        engine::Scene* scene = Running_Scene();
        return scene ? scene->layerClassName() : "";
    }

    void Fail(const std::string& why) {
        if (!result_.ok) return;
        result_.ok = false;
        result_.failure = why;
        stopped_ = true;
    }

    // The script so far: written through to the file line by line, kept here with runs of frames
    // joined into one line.
    void Keep(const std::string& line) {
        if (file_.is_open()) {
            file_ << line << "\n";
            file_.flush();
        }
        constexpr const char* kFrames = "frames ";
        if (line.rfind(kFrames, 0) == 0 && !script_.empty() && script_.back().rfind(kFrames, 0) == 0) {
            const int n = std::stoi(script_.back().substr(7)) + std::stoi(line.substr(7));
            script_.back() = kFrames + std::to_string(n);
            return;
        }
        script_.push_back(line);
    }
    std::string Script_Text() const {
        std::string text;
        for (const auto& line : script_) text += line + "\n";
        return text;
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }

    // --- the ad SDK as a child meets it: a rewarded ad asked for is mostly watched to its reward a few
    // seconds later, sometimes fails to load, sometimes never answers.
    struct Reward_Reply {
        double due;
        std::string kind;
    };
    void Answer_Rewarded_Ads(engine::Engine& engine) {
        for (const engine::Json& e : engine.trace().events()) {
            if (e.value("ev", "") != "java" || e.value("method", "") != "RewardVideoAD") continue;
            const int roll = Pick(0, 99);
            if (roll < 70)
                reward_ = Reward_Reply{engine.now() + Real(1, 6), "earned"};
            else if (roll < 85)
                reward_ = Reward_Reply{engine.now() + Real(0.5, 3), "failed"};
        }
    }
    bool Reply_Reward_If_Due() {
        if (!reward_ || Now() < reward_->due) return false;
        const std::string kind = reward_->kind;
        reward_.reset();
        Execute("reward " + kind);
        return true;
    }

    // --- guided play: at a level's start the child often copies the hint hand for a while

    // A scene that replaced the whole stack may be a level's start (a sub-scene is pushed over its level).
    void Note_Level_Start(engine::Engine& engine) {
        for (const engine::Json& e : engine.trace().events()) {
            if (e.value("ev", "") != "scene") continue;
            const std::string op = e.value("op", "");
            if (op == "replace" || op == "run") pendingStart_ = engine.director().getSceneCount() == 1;
        }
    }

    // Plays the activity that has just started by the hints, through or for a few steps, when the
    // roll says so. True when it played (or the launch ended meanwhile).
    bool Maybe_Play_Guided(engine::Scene* scene) {
        if (!pendingStart_) return false;
        if (!Is_Activity(scene)) {
            pendingStart_ = false;
            return false;
        }
        pendingStart_ = false;
        const bool heading = Selected_Level == target_ && !targetReached_;
        if (heading) targetReached_ = true;
        // A child who has just finished a level and pressed Next or Replay mostly plays on.
        const bool playingOn = playingOn_;
        playingOn_ = false;
        const double roll = Real(0, 1);
        int steps = 0;  // 0: wild from the start, -1: to the end
        if (heading || roll < options_.playThroughShare || (playingOn && roll < 0.7))
            steps = -1;
        else if (roll < options_.playThroughShare + 0.25)
            steps = Pick(1, 5);
        // On the way to a level the level screen does not show, this one is only passed through.
        if (!targetReached_ && !targetShown_) steps = 0;
        if (steps == 0) return false;
        guided_ = true;
        guidedUntil_ = Now() + 480;
        Guided_Driver driver(*this);
        harness::Level_Player player(driver);
        const int level = Selected_Level;
        if (Layer_Of<Play_View>(scene)) {
            // The playground has no end to play to: a few of its rides, taken the way the hint shows.
            Playground_Driver rides(*this);
            harness::Level_Player rider(rides);
            Playground_Child child(rider);
            for (int i = 0, rides = Pick(1, Play_View::kRides); i < rides && Guiding(); ++i) {
                if (!child.Ride(Pick(1, Play_View::kRides))) break;
            }
        } else if (steps < 0) {
            if (player.Play_To_The_End() && !stopped_) {
                watch_.Played_Through(level);
                Press_Level_Complete_Button();
            }
        } else {
            for (int i = 0; i < steps && player.Play_Step(); ++i) {
            }
        }
        guided_ = false;
        return true;
    }

    // The level-complete popup of a level played through: once its buttons have popped in, Next or
    // Replay, sometimes Level, or nothing (the child goes wild on the popup).
    void Press_Level_Complete_Button() {
        engine::Scene* scene = Running_Scene();
        const Setting_Panel* overlay = Find_Overlay(scene);
        if (!overlay || !overlay->LC_Shown) return;
        const int roll = Pick(0, 99);
        if (roll >= 93) return;
        Node* button = roll < 40 ? overlay->LC_Next : roll < 85 ? overlay->LC_Replay : overlay->LC_Level;
        // The popup grows in and its buttons pop in one after the other: the point is read once all
        // stand still, where the frame has drawn them.
        for (int i = 0; i < 40 && !stopped_ && Running_Scene() == scene &&
                        (overlay->LC_Popup->getNumberOfRunningActions() > 0 ||
                         button->getNumberOfRunningActions() > 0 || button->getScale() == 0);
             ++i)
            Execute("wait 0.1");
        if (stopped_ || Running_Scene() != scene) return;
        Execute("tap " + Script_Point(World_Of(button)));
        playingOn_ = button != overlay->LC_Level;
    }

    // --- heading for a level

    // On the level screen: the thumbnail of the level headed for, or of the level from which the
    // overlay's previous-level control leads to it when the screen does not show it.
    std::optional<Vec2> Head_For_Level(LevelScreen& screen) {
        const int levels = static_cast<int>(result_.reach.levels.size());
        if (levels == 0) return std::nullopt;
        if (targetReached_) Choose_Next_Target();
        auto shown = [&](int n) { return n >= 1 && n <= LevelScreen::kLevels && screen.Level_Slot[n] > 0; };
        targetShown_ = shown(target_);
        int from = target_;
        for (int k = 0; k < levels && !shown(from); ++k) from = from % levels + 1;
        if (!shown(from)) return std::nullopt;
        return World_Of(screen.Level_Thumb[from]);
    }
    // The least visited level next.
    void Choose_Next_Target() {
        const auto& levels = result_.reach.levels;
        int best = 0;
        double bestScore = 0;
        for (int n = 1; n <= static_cast<int>(levels.size()); ++n) {
            const auto& l = levels[static_cast<size_t>(n - 1)];
            const double score = l.visits + Real(0, 0.5);
            if (best == 0 || score < bestScore) {
                best = n;
                bestScore = score;
            }
        }
        target_ = best;
        targetReached_ = false;
    }

    // --- wild play

    // A locked dress-up item or colouring page on screen (or a category, which brings the items), if
    // any, at random.
    std::optional<Vec2> Locked_Item(engine::Scene* scene) {
        std::vector<Vec2> locked;
        auto add = [&](const engine::Sprite* s) {
            if (!s || !s->isVisibleOnScreen()) return;
            const Vec2 at = World_Of(s);
            if (at.x >= 0 && at.x <= 640 && at.y >= 0 && at.y <= 1136) locked.push_back(at);
        };
        if (auto* dressup = Layer_Of<Dressup_View>(scene); dressup && dressup->Side_Category >= 1) {
            for (int i = 1; i <= Dressup_View::kItems; ++i) {
                if (dressup->Item_Thumb[i] && dressup->Item_Thumb[i]->getColor() == Dressup_View::kLockedTint)
                    add(dressup->Item_Thumb[i]);
            }
        }
        if (auto* pages = Layer_Of<ColorPage_Selection>(scene)) {
            for (int i = 1; i <= ColorPage_Selection::kPages; ++i) {
                if (pages->Page_Thumb[i] && pages->Page_Thumb[i]->getTag() == -1) add(pages->Page_Thumb[i]);
            }
        }
        if (auto* dressup = Layer_Of<Dressup_View>(scene); dressup && dressup->Side_Category < 1) {
            // The items come with a category.
            for (int i = 1; i <= Dressup_View::kCategories; ++i) add(dressup->Category_Thumb[i]);
        }
        if (locked.empty()) return std::nullopt;
        return locked[static_cast<size_t>(Pick(0, static_cast<int>(locked.size()) - 1))];
    }

    std::string Random_Answer() {
        switch (Pick(0, 7)) {
            case 0:
                return std::string("answer isLoadinterstitialAd ") + (Pick(0, 1) ? "YES" : "NO");
            case 1:
                return std::string("answer isIconLoaded ") + (Pick(0, 1) ? "YES" : "NO");
            case 2: {
                const char* heights[] = {"0", "20", "21", "100", "600", "abc", "99999999999"};
                return std::string("answer bannerHeight ") + heights[Pick(0, 6)];
            }
            case 3: {
                const char* orders[] = {"3,1,2,4,5,6,7,8,9",
                                        "1,2,3",
                                        "9,8,7,6,5,4,3,2,1,1,1,1,1,1,1,1,1,1",
                                        "a,b",
                                        "",
                                        "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"};
                return std::string("answer Show_Level_call(0) ") + orders[Pick(0, 5)];
            }
            case 4: {
                const char* flags[] = {"true,true,false,true,true,true,true,true,true", "false", "", "x,,true"};
                return std::string("answer Show_Level_call(2) ") + flags[Pick(0, 3)];
            }
            case 5:
                return "answer Show_Level_call(3) " + std::string(Pick(0, 1) ? "5" : "zz");
            case 6:
                return "answer Show_Level_call(4) " + std::string(Pick(0, 1) ? "0" : "-3");
            default:
                return std::string("answer isLoadinterstitialAd YES");
        }
    }

    // The popup of the scene's overlay that stands now, if any.
    static Node* Open_Popup(const Setting_Panel* overlay) {
        if (!overlay || !PopupOpen) return nullptr;
        if (overlay->LC_Shown == 1) return overlay->LC_Popup;
        if (overlay->Exit_Open == 1) return overlay->Exit_Popup;
        if (overlay->Setting_Open == 1) return overlay->Setting_Popup;
        return nullptr;
    }

    std::string Next_Command(engine::Scene* scene) {
        if (!queued_.empty()) {
            std::string next = queued_.front();
            queued_.erase(queued_.begin());
            return next;
        }
        if (probe_.Active()) {
            const std::string next = probe_.Next(scene, inBackground_);
            if (next == "foreground") inBackground_ = false;
            if (!next.empty()) return next;
        }
        if (inBackground_) {
            if (Pick(0, 1)) return "wait " + Num(Real(0.1, 5.0));
            inBackground_ = false;
            return "foreground";
        }
        const Touch_Targets targets = Collect_Touch_Targets(scene);
        const std::string sceneName = scene ? scene->layerClassName() : "";
        auto target = [&]() -> Vec2 {
            if (targets.points.empty() || Pick(0, 9) == 0)
                return {static_cast<float>(Real(-20, 660)), static_cast<float>(Real(-20, 1156))};
            // Half the time something of this scene not touched before: every button gets its turn (a
            // locked item, a page, a mini-game's entry), not only the many that fill the screen.
            std::vector<size_t> fresh;
            for (size_t i = 0; i < targets.points.size(); ++i) {
                if (!touched_.count(sceneName + "/" + targets.images[i])) fresh.push_back(i);
            }
            const size_t i = !fresh.empty() && Pick(0, 1)
                                 ? fresh[static_cast<size_t>(Pick(0, static_cast<int>(fresh.size()) - 1))]
                                 : static_cast<size_t>(Pick(0, static_cast<int>(targets.points.size()) - 1));
            touched_.insert(sceneName + "/" + targets.images[i]);
            return targets.points[i];
        };
        const int roll = Pick(0, 99);
        if (auto* screen = Layer_Of<LevelScreen>(scene); screen && Pick(0, 9) < 6) {
            if (std::optional<Vec2> thumb = Head_For_Level(*screen)) return "tap " + Script_Point(*thumb);
        }
        const Setting_Panel* overlay = Find_Overlay(scene);
        // What is locked behind a rewarded ad draws a child's finger.
        if (std::optional<Vec2> locked = Locked_Item(scene); locked && !PopupOpen && Pick(0, 9) < 4)
            return "tap " + Script_Point(*locked);
        // The title and the puppy selection are on the way to the levels.
        if (auto* title = Layer_Of<MainScreen>(scene); title && !PopupOpen && Pick(0, 1))
            return "tap " + Script_Point(World_Of(title->Play_Btn));
        if (auto* puppies = Layer_Of<Character_Selection>(scene); puppies && Pick(0, 1))
            return "tap " + Script_Point(World_Of(puppies->Puppy_Pick[Pick(0, 3)]));
        // A popup mostly gets one of its own buttons.
        if (Node* popup = Open_Popup(overlay); popup && Pick(0, 1)) {
            const Touch_Targets buttons = Collect_Touch_Targets(popup);
            if (!buttons.points.empty())
                return "tap " +
                       Script_Point(
                           buttons.points[static_cast<size_t>(Pick(0, static_cast<int>(buttons.points.size()) - 1))]);
        }
        // On the way to a level the level screen does not show, the previous-level control leads on.
        if (overlay && !targetShown_ && !targetReached_ && Selected_Level != target_ && !PopupOpen &&
            overlay->Previous_Btn->isVisibleOnScreen() && Pick(0, 9) < 3)
            return "tap " + Script_Point(World_Of(overlay->Previous_Btn));
        if (roll < 20) {
            // Follow the hint hand the way a child copies it.
            for (const Hand_Indication* hint : targets.hints) {
                Hint_Gesture g = hint->Shown_Gesture();
                if (g.points.size() >= 2) {
                    Vec2 a = hint->convertToWorldSpace(g.points.front());
                    Vec2 b = hint->convertToWorldSpace(g.points[1]);
                    return "drag " + Script_Point(a) + " " + Script_Point(b) + " " + Num(Real(0.3, 1.2));
                }
                if (g.points.size() == 1) return "tap " + Script_Point(hint->convertToWorldSpace(g.points.front()));
            }
        }
        if (roll < 55) return "tap " + Script_Point(target());
        if (roll < 70)
            return "drag " + Script_Point(target()) + " " + Script_Point(target()) + " " + Num(Real(0.1, 1.5));
        if (roll < 74) {
            // A long press: the finger rests, maybe wanders a little, and lifts.
            const Vec2 at = target();
            queued_.push_back("wait " + Num(Real(0.3, 2.5)));
            if (Pick(0, 1))
                queued_.push_back("move " + Script_Point(at + Vec2{static_cast<float>(Real(-30, 30)),
                                                                   static_cast<float>(Real(-30, 30))}));
            queued_.push_back("up " + Script_Point(at));
            return "down " + Script_Point(at);
        }
        if (roll < 80) return "key back";
        if (roll < 81) return "key " + std::to_string(Pick(0, 300));
        if (roll < 84) {
            const char* kinds[] = {"loaded", "failed", "earned"};
            return std::string("reward ") + kinds[Pick(0, 2)];
        }
        if (roll < 87) return Random_Answer();
        if (roll < 89) {
            inBackground_ = true;
            return "background";
        }
        return "wait " + Num(Real(0.1, 3.0));
    }

    static std::string Num(double v) {
        std::ostringstream s;
        s.precision(1);
        s << std::fixed << v;
        return s.str();
    }

    Monkey_Options options_;
    std::mt19937 rng_;
    Monkey_Result result_;
    Reach_Watch watch_;

    // --- the launch being played
    headless::ScriptSession* session_ = nullptr;
    std::ostringstream trace_;
    std::ofstream file_;
    std::vector<std::string> script_;
    double budget_ = 0;
    bool stopped_ = false;
    std::vector<std::string> queued_;  // the rest of a gesture already begun
    std::set<std::string> touched_;    // scene and image of every target aimed at in this run
    Button_Probe probe_;
    bool probed_ = false;
    bool inBackground_ = false;
    std::optional<Reward_Reply> reward_;
    bool pendingStart_ = false;  // a level's scene has just started and not yet been looked at
    bool guided_ = false;
    double guidedUntil_ = 0;
    bool playingOn_ = false;  // Next or Replay was pressed after a level played through

    // --- the level headed for
    int target_ = 0;
    bool targetReached_ = false;
    bool targetShown_ = true;  // whether the level screen showed it last time
};

}  // namespace

Monkey_Result Run_Monkey(const Monkey_Options& options) {
    engine::setLogEcho(nullptr);
    return Monkey(options).Run();
}
