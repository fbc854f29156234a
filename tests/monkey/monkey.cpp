#include "monkey.h"

#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "app/platform_entry.h"
#include "engine/asset_catalog.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_widget.h"
#include "headless/runner_java_side.h"
#include "headless/script_runner.h"
#include "services/game_state.h"
#include "services/hand_indication.h"
#include "services/java_side_setup.h"
#include "services/promo_hub.h"

namespace {

using engine::Node;
using engine::Vec2;

// Points a child could touch: the centres of what the running scene shows.
void Collect_Targets(Node* node, std::vector<Vec2>& out, std::vector<const Hand_Indication*>& hints) {
    if (!node->isVisible()) return;
    if (auto* hint = dynamic_cast<const Hand_Indication*>(node)) hints.push_back(hint);
    const engine::Size size = node->getContentSize();
    const bool touchable = dynamic_cast<engine::Sprite*>(node) || dynamic_cast<engine::Widget*>(node) ||
                           dynamic_cast<engine::MenuItemImage*>(node);
    if (touchable && size.width > 0 && size.height > 0 && size.width < 600 && node->getOpacity() > 0) {
        Vec2 centre = node->convertToWorldSpace({size.width / 2, size.height / 2});
        if (centre.x >= 0 && centre.x <= 640 && centre.y >= 0 && centre.y <= 1136) out.push_back(centre);
    }
    for (Node* child : node->sortedChildren()) Collect_Targets(child, out, hints);
}

std::string Num(double v) {
    std::ostringstream s;
    s.precision(1);
    s << std::fixed << v;
    return s.str();
}

class Monkey {
public:
    Monkey(const Monkey_Options& options) : options_(options), rng_(options.seed) {}

    Monkey_Result Run() {
        Monkey_Result result;
        double played = 0;
        while (played < options_.simulatedSeconds && result.ok) {
            ++result.launches;
            played += Play_Launch(options_.simulatedSeconds - played, result);
        }
        result.simulated = played;
        result.scenesSeen = static_cast<int>(scenes_.size());
        for (const auto& name : scenes_) result.sceneNames += (result.sceneNames.empty() ? "" : ",") + name;
        return result;
    }

private:
    // One launch of the game, as a fresh process: returns the simulated seconds it lasted.
    double Play_Launch(double budget, Monkey_Result& result) {
        Reset_Game_State();
        PromoHub::removePromoHubRewardListener();
        script_.clear();
        inBackground_ = false;
        queued_.clear();
        std::ofstream file;
        if (!options_.scriptFile.empty()) file.open(options_.scriptFile, std::ios::trunc);
        headless::RunnerHooks hooks;
        hooks.createApplication = [] {
            Platform_Entry(nullptr);
            return App_Launch_Handle();
        };
        Declare_Bridge_Methods(headless::installRunnerJavaSide(hooks, Send_Reward_Callback));
        headless::Options base;
        base.assetsDir = PUPPY_ASSETS_DIR "/catalog";
        std::ostringstream trace, messages;
        headless::ScriptSession session(base, hooks, trace, messages);

        auto run = [&](const std::string& line) {
            if (!result.ok) return;
            script_ += line + "\n";
            if (file.is_open()) {
                file << line << "\n";
                file.flush();
            }
            std::istringstream in(line);
            headless::ParsedScript parsed = headless::parseScript(in, "monkey", session.platform() != nullptr);
            if (!parsed.error.empty()) {
                Fail(result, "the monkey made a bad script line: " + parsed.error);
                return;
            }
            for (const auto& c : parsed.commands) session.execute(c);
            trace.str("");
        };

        run("seed " + std::to_string(rng_()));
        // Most children get an interstitial quickly, which lets the loading screen go on early.
        if (Pick(0, 9) < 7) run("answer isLoadinterstitialAd YES");
        for (int i = 0, n = Pick(0, 3); i < n; ++i) run(Random_Answer());
        run("start");
        double popupSince = -1;
        std::string popupScene;
        double standInSince = -1;
        while (!session.finished()) {
            headless::Platform* platform = session.platform();
            engine::Engine& engine = platform->engine();
            const double now = engine.now();
            if (now >= budget) break;
            if (!engine.assets().missing().empty()) {
                Fail(result, "the game asked for an asset the catalog lacks: " + engine.assets().missing().front());
                break;
            }
            engine::Scene* scene = engine.director().getRunningScene();
            const std::string sceneName = scene ? scene->layerClassName() : "";
            scenes_.insert(sceneName);
            // A level that is not built yet is a dead end: after a look at it, the child starts over.
            const bool standIn =
                scene && !scene->getChildren().empty() && scene->getChildren().front()->getName() == "Stand_In";
            if (!standIn) {
                standInSince = -1;
            } else if (standInSince < 0) {
                standInSince = now;
            } else if (now - standInSince > 3) {
                break;
            }
            if (PopupOpen) {
                if (popupSince < 0 || popupScene != sceneName) {
                    popupSince = now;
                    popupScene = sceneName;
                    probed_ = false;
                } else if (now - popupSince > 15 && !probed_ && scene) {
                    // A popup that stays up this long: try every button on screen once, in turn.
                    Queue_Probe(scene);
                    probed_ = true;
                } else if (now - popupSince > 60 && queued_.empty()) {
                    Fail(result, "a popup stayed open for a simulated minute in " + sceneName +
                                     " though every button on screen was tapped");
                    break;
                }
            } else {
                popupSince = -1;
            }
            run(Next_Command(scene));
            if (!result.ok) break;
            engine.trace().clear();  // a long run would otherwise keep every event
        }
        const double lasted = session.platform() ? session.platform()->engine().now() : 0;
        result.script = script_;
        return std::max(lasted, 1.0);
    }

    void Fail(Monkey_Result& result, const std::string& why) {
        result.ok = false;
        result.failure = why;
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }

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

    void Queue_Probe(engine::Scene* scene) {
        if (inBackground_) {
            inBackground_ = false;
            queued_.push_back("foreground");
        }
        std::vector<Vec2> targets;
        std::vector<const Hand_Indication*> hints;
        Collect_Targets(scene, targets, hints);
        for (Vec2 t : targets) {
            queued_.push_back("tap " + Point(t));
            queued_.push_back("wait 1.0");
        }
    }

    static engine::Button* Find_Button(Node* node, const std::string& image) {
        if (auto* b = dynamic_cast<engine::Button*>(node); b && b->getNormalImage() == image && b->isVisibleOnScreen())
            return b;
        for (Node* child : node->sortedChildren()) {
            if (auto* hit = Find_Button(child, image)) return hit;
        }
        return nullptr;
    }

    std::string Point(Vec2 p) { return Num(p.x) + " " + Num(p.y); }

    std::string Next_Command(engine::Scene* scene) {
        if (!queued_.empty()) {
            std::string next = queued_.front();
            queued_.erase(queued_.begin());
            return next;
        }
        if (inBackground_) {
            if (Pick(0, 1)) return "wait " + Num(Real(0.1, 5.0));
            inBackground_ = false;
            return "foreground";
        }
        std::vector<Vec2> targets;
        std::vector<const Hand_Indication*> hints;
        if (scene) Collect_Targets(scene, targets, hints);
        auto target = [&]() -> Vec2 {
            if (targets.empty() || Pick(0, 9) == 0)
                return {static_cast<float>(Real(-20, 660)), static_cast<float>(Real(-20, 1156))};
            return targets[static_cast<size_t>(Pick(0, static_cast<int>(targets.size()) - 1))];
        };
        const int roll = Pick(0, 99);
        // On the level screen the built levels are the interesting ones.
        if (scene && scene->layerClassName() == "LevelScreen" && Pick(0, 1)) {
            if (auto* bath = Find_Button(scene, "LS_Thumb_1.png"))
                return "tap " + Point(bath->getParent()->convertToWorldSpace(bath->getPosition()));
        }
        if (roll < 20) {
            // Follow the hint hand the way a child copies it.
            for (const Hand_Indication* hint : hints) {
                Hint_Gesture g = hint->Shown_Gesture();
                if (g.points.size() >= 2) {
                    Vec2 a = hint->convertToWorldSpace(g.points.front());
                    Vec2 b = hint->convertToWorldSpace(g.points[1]);
                    return "drag " + Point(a) + " " + Point(b) + " " + Num(Real(0.3, 1.2));
                }
                if (g.points.size() == 1) return "tap " + Point(hint->convertToWorldSpace(g.points.front()));
            }
        }
        if (roll < 55) return "tap " + Point(target());
        if (roll < 70) return "drag " + Point(target()) + " " + Point(target()) + " " + Num(Real(0.1, 1.5));
        if (roll < 74) {
            // A long press: the finger rests, maybe wanders a little, and lifts.
            const Vec2 at = target();
            queued_.push_back("wait " + Num(Real(0.3, 2.5)));
            if (Pick(0, 1))
                queued_.push_back(
                    "move " + Point(at + Vec2{static_cast<float>(Real(-30, 30)), static_cast<float>(Real(-30, 30))}));
            queued_.push_back("up " + Point(at));
            return "down " + Point(at);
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

    Monkey_Options options_;
    std::mt19937 rng_;
    std::string script_;
    std::set<std::string> scenes_;
    std::vector<std::string> queued_;  // the rest of a gesture already begun, or a probe
    bool probed_ = false;
    bool inBackground_ = false;
};

}  // namespace

Monkey_Result Run_Monkey(const Monkey_Options& options) {
    engine::setLogEcho(nullptr);
    return Monkey(options).Run();
}
