/*
 * Runs a text script through the headless runner against a small probe app, then checks the Java
 * calls and log lines in the printed trace. The script's answer commands set what the bridge
 * methods return, and its reward command goes through Send_Reward_Callback to the listener the
 * probe registers. run() wires these parts together and parses the trace, and answers() flattens
 * it into short strings whose order is compared as a whole.
 */
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/view.h"
#include "headless/runner_java_side.h"
#include "headless/script_runner.h"
#include "java_side_fixture.h"
#include "services/bridge_class.h"
#include "services/java_side_setup.h"
#include "services/promo_hub_reward_listener.h"

namespace {

// Asks the Java side what a scene asks every frame, and reports the rewards it hears.
class Probe : public engine::Layer, public PromoHubRewardListener {
public:
    static Probe* create() { return engine::autoreleased(new Probe()); }
    void update(float) override {
        // Registered on every update, so a reward sent between two frames finds the probe once one
        // frame has run.
        PromoHub::setPromoHubRewardListener(this);
        BridgeClass::scaleMyView();
        PromoHub::isIconADLoaded();
        // Two keys are asked so that the script can answer key 0 by itself and leave key 2 to the
        // answer given for the method as a whole.
        BridgeClass::Show_Level_No(0);
        BridgeClass::Show_Level_No(2);
    }
    void onRewardAdLoaded() override { engine::log("heard loaded"); }
    void onRewardAdFailedToLoad() override { engine::log("heard failed"); }
    void onUserEarnedReward() override { engine::log("heard earned"); }

private:
    Probe() { scheduleUpdate(); }
};

class ProbeApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::View* view = engine::View::create("Probe");
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::ExactFit);
        engine::Director::getInstance()->setOpenGLView(view);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(Probe::create());
        engine::Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class RunnerJavaSideTest : public GameTest {
protected:
    // Drops the Java side that run() installed, so that the next test does not inherit its
    // answers.
    void TearDown() override { java::setJavaSide(nullptr); }

    // Runs the script against the probe and returns the trace lines it printed.
    std::vector<engine::Json> run(const std::string& text) {
        std::istringstream in(text);
        headless::ParsedScript script = headless::parseScript(in, "test");
        EXPECT_EQ(script.error, "");
        headless::RunnerHooks hooks;
        hooks.createApplication = [] { return std::make_unique<ProbeApp>(); };
        Declare_Bridge_Methods(headless::installRunnerJavaSide(hooks, Send_Reward_Callback));
        std::ostringstream traceOut, messages;
        // A result other than 0 fails the test and shows what the runner wrote to messages.
        EXPECT_EQ(headless::runScript(script, harness::defaultOptions(), hooks, traceOut, messages), 0)
            << messages.str();
        std::vector<engine::Json> events;
        std::istringstream lines(traceOut.str());
        for (std::string line; std::getline(lines, line);) events.push_back(engine::Json::parse(line));
        return events;
    }

    // "method(args)=ret" of the Java calls, frame by frame as printed.
    static std::vector<std::string> answers(const std::vector<engine::Json>& events) {
        std::vector<std::string> out;
        for (const engine::Json& e : events) {
            // Rewards heard go into the same list as the Java calls, so the comparison also fixes
            // when a reward arrives relative to them.
            if (e["ev"] == "log" && e["text"].get<std::string>().starts_with("heard")) out.push_back(e["text"]);
            if (e["ev"] != "java") continue;
            EXPECT_EQ(e["found"], true) << e.dump();
            // Only the first argument is kept, in its JSON form: key 0 gives Show_Level_call(0),
            // and a call without arguments gives empty brackets.
            std::string args = e["args"].empty() ? "" : e["args"][0].dump();
            out.push_back(e["method"].get<std::string>() + "(" + args + ")=" + e["ret"].get<std::string>());
        }
        return out;
    }
};

TEST_F(RunnerJavaSideTest, AnswerAndRewardCommandsDriveTheGamesBridge) {
    auto events =
        run("answer Show_Level_call(0) 3,1,2,4\n"
            "start\n"
            "frames 1\n"
            "answer bannerHeight 21\n"
            "answer isIconLoaded YES\n"
            "answer Show_Level_call cfg\n"
            "frames 1\n"
            "reward earned\n"
            "answer bannerHeight abc\n"
            "frames 1\n");
    using S = std::vector<std::string>;
    // Key 0 keeps its own answer after the general one, cfg, is set, while key 2 goes from empty
    // to cfg. The height 21 is asked for twice in a frame, 0 and abc once.
    EXPECT_EQ(answers(events),
              (S{// nothing answered yet but the remote order of key 0
                 "bannerHeight()=0", "isIconLoaded()=NO", "Show_Level_call(0)=3,1,2,4", "Show_Level_call(2)=",
                 // a banner taller than 20 is asked for twice
                 "bannerHeight()=21", "bannerHeight()=21", "isIconLoaded()=YES", "Show_Level_call(0)=3,1,2,4",
                 "Show_Level_call(2)=cfg",
                 // the reward reaches the listener in the next frame's task phase
                 "bannerHeight()=abc", "isIconLoaded()=YES", "Show_Level_call(0)=3,1,2,4", "Show_Level_call(2)=cfg",
                 "heard earned"}));
}

}  // namespace
