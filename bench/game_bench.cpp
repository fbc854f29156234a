// What a frame of the game costs: every built level played by the level player frame by frame, the
// whole bath played by the headless runner with its trace written, and how the engine's bookkeeping
// grows with the number of nodes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/platform_entry.h"
#include "app/replace_level.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "harness/harness.h"
#include "harness/level_player.h"
#include "harness/playground_child.h"
#include "headless/runner_java_side.h"
#include "headless/script_runner.h"
#include "java/bridge.h"
#include "java/in_process_java_side.h"
#include "scenes/play/color_view.h"
#include "services/game_state.h"
#include "services/java_side_setup.h"

namespace {

using Clock = std::chrono::steady_clock;

// The CPU time this thread has used, in microseconds: a frame's cost without the time the machine
// gave to other work meanwhile.
double Thread_Micros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// The harness's fingers and clock, timing each frame with the input that came just before it. A frame
// in which the running scene changed is one that built (or tore down) a scene.
class Timed_Driver : public harness::Player_Driver {
public:
    explicit Timed_Driver(harness::Harness& h) : h_(h) {}
    void down(engine::Vec2 p) override {
        timeInput([&] { h_.down(p.x, p.y); });
    }
    void move(engine::Vec2 p) override {
        timeInput([&] { h_.move(p.x, p.y); });
    }
    void up(engine::Vec2 p) override {
        timeInput([&] { h_.up(p.x, p.y); });
    }
    void frames(int n) override {
        for (int i = 0; i < n; ++i) {
            const engine::Scene* before = h_.runningScene();
            const double start = Thread_Micros();
            h_.frames(1);
            const double us = Thread_Micros() - start + pendingInput_;
            pendingInput_ = 0;
            (h_.runningScene() == before ? steady : switching).push_back(us);
        }
    }
    engine::Scene* runningScene() override { return h_.runningScene(); }

    std::vector<double> steady, switching;

private:
    template <class F>
    void timeInput(F&& f) {
        const double start = Thread_Micros();
        f();
        pendingInput_ += Thread_Micros() - start;
    }
    harness::Harness& h_;
    double pendingInput_ = 0;
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}
double Worst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

void Install_Java_Side() {
    auto side = std::make_unique<java::InProcessJavaSide>();
    Declare_Bridge_Methods(*side);
    java::setJavaSide(std::move(side));
}

// A built level is one whose scene can be played by its hints.
bool Is_Built(int level) {
    Reset_Game_State();
    Install_Java_Side();
    harness::Harness h(harness::defaultOptions());
    Platform_Entry(nullptr);
    h.boot(App_Launch_Handle());
    Selected_Level = level;
    Replace_Level();
    h.frames(2);
    harness::Harness_Driver driver(h);
    harness::Level_Player player(driver);
    const bool built = player.Guide() != nullptr;
    h.allowMissingAssets();
    return built;
}

// The colouring book has no end either: the picker opens its first open page, where the child paints
// three strokes across it.
bool Colour_A_Page(harness::Level_Player& player) {
    auto colouring = [&] { return dynamic_cast<Color_View*>(player.Guide()); };
    if (!player.Play_Step()) return false;
    if (!player.Wait_For([&] { return colouring() && !colouring()->Guide_Settling(); }, 10)) return false;
    for (float y : {500.0f, 600.0f, 700.0f}) {
        player.driver().down({150, y});
        player.driver().frames(1);
        player.Glide({150, y}, {450, y + 20}, 0.5);
        player.driver().up({450, y + 20});
        player.driver().frames(30);
    }
    return true;
}

// The play is the same in every iteration, so frame k of one play does the work of frame k of every
// other: its least time over the plays is its cost without what the machine did meanwhile (another
// process, an interrupt, a page touched for the first time).
std::vector<double> Least_Per_Frame(const std::vector<std::vector<double>>& plays) {
    if (plays.empty()) return {};
    std::vector<double> least = plays.front();
    for (const auto& play : plays) {
        if (play.size() != least.size()) return {};  // not the same play after all: no per-frame figure
        for (size_t k = 0; k < play.size(); ++k) least[k] = std::min(least[k], play[k]);
    }
    return least;
}

void BM_Level_Frames(benchmark::State& state, int level) {
    std::vector<std::vector<double>> steady, switching;
    bool finished = true;
    for (auto _ : state) {
        state.PauseTiming();
        Reset_Game_State();
        Install_Java_Side();
        headless::Options options = harness::defaultOptions();
        options.keepTrace = false;  // as on the desktop and the phone
        harness::Harness h(options);
        Platform_Entry(nullptr);
        h.boot(App_Launch_Handle());
        Total_Show_Lvl = 9;
        for (int k = 1; k <= 9; ++k) Show_Lvl_Thumb[k] = k;
        Full_AD_Delay = Banner_AD_Delay = 1000;
        Selected_Level = level;
        Replace_Level();
        state.ResumeTiming();
        Timed_Driver driver(h);
        harness::Level_Player player(driver);
        // The playground has no end: it is played once round all its rides.
        finished &= player.Attach() != nullptr && (level == 9    ? Playground_Child(player).Ride_All()
                                                   : level == 10 ? Colour_A_Page(player)
                                                                 : player.Play_To_The_End());
        state.PauseTiming();
        steady.push_back(driver.steady);
        switching.push_back(driver.switching);
        h.allowMissingAssets();
        state.ResumeTiming();
    }
    if (!finished) state.SkipWithError("the level player did not finish the level");
    if (steady.empty()) return;
    const std::vector<double> steadyCost = Least_Per_Frame(steady), switchCost = Least_Per_Frame(switching);
    state.counters["frames"] = static_cast<double>(steady.front().size() + switching.front().size());
    state.counters["median_us"] = Median(steadyCost);
    state.counters["worst_us"] = Worst(steadyCost);
    state.counters["worst_switch_us"] = Worst(switchCost);
    double worstOnce = 0;
    for (const auto& play : steady) worstOnce = std::max(worstOnce, Worst(play));
    state.counters["worst_once_us"] = worstOnce;
}

// A frame that builds a level's scene: the level table's replace and the frame that switches to it.
void BM_Level_Build(benchmark::State& state, int level) {
    Reset_Game_State();
    Install_Java_Side();
    headless::Options options = harness::defaultOptions();
    options.keepTrace = false;
    harness::Harness h(options);
    Platform_Entry(nullptr);
    h.boot(App_Launch_Handle());
    for (auto _ : state) {
        Selected_Level = level;
        Replace_Level();
        h.frames(1);
        state.PauseTiming();
        h.wait(1.1);  // the fade ends and the scene before is gone
        state.ResumeTiming();
    }
    h.allowMissingAssets();
}

// The kept bath script through the runner, its trace written to a file, as `scripts/headless` does.
void BM_Bath_Script_Run(benchmark::State& state) {
    engine::setLogEcho(nullptr);
    std::ifstream in(PUPPY_ASSETS_DIR "/../scripts/bath.script");
    headless::ParsedScript script = headless::parseScript(in, "bath.script");
    if (!script.error.empty()) {
        state.SkipWithError(script.error.c_str());
        return;
    }
    double simulated = 0;
    for (const auto& c : script.commands) {
        if (c.verb == "wait") simulated += std::stod(c.words[0]);
        if (c.verb == "frames") simulated += std::stod(c.words[0]) / 60.0;
        if (c.verb == "tap") simulated += 1.0 / 60;
    }
    double wall = 0;
    for (auto _ : state) {
        Reset_Game_State();
        headless::RunnerHooks hooks;
        hooks.createApplication = [] {
            Platform_Entry(nullptr);
            return App_Launch_Handle();
        };
        Declare_Bridge_Methods(headless::installRunnerJavaSide(hooks, Send_Reward_Callback));
        headless::Options options;
        options.assetsDir = PUPPY_ASSETS_DIR "/catalog";
        std::ofstream trace("/dev/null");
        std::ostringstream messages;
        const Clock::time_point start = Clock::now();
        headless::runScript(script, options, hooks, trace, messages);
        wall += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["x_real_time"] = simulated * static_cast<double>(state.iterations()) / wall;
}
BENCHMARK(BM_Bath_Script_Run)->Unit(benchmark::kMillisecond);

// Scaling with the number of nodes: n sprites on one layer, each running an action, with a touch
// listener, or with a timer.
struct Node_Scene {
    std::unique_ptr<harness::Harness> h;
    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
};

Node_Scene Make_Node_Scene() {
    Reset_Game_State();
    Node_Scene s;
    headless::Options options = harness::defaultOptions();
    options.keepTrace = false;
    s.h = std::make_unique<harness::Harness>(options);
    s.h->allowMissingAssets();
    s.scene = engine::Scene::create();
    s.layer = engine::Layer::create();
    s.scene->addChild(s.layer);
    s.h->engine().director().runWithScene(s.scene);
    return s;
}

enum class Extra { Action, Listener, Timer };

void Fill(engine::Layer* layer, int n, Extra extra) {
    for (int i = 0; i < n; ++i) {
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setPosition(static_cast<float>(i % 20) * 30, static_cast<float>(i / 20 % 30) * 30);
        layer->addChild(sprite, i % 3);
        switch (extra) {
            case Extra::Action:
                sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    engine::MoveBy::create(0.5f, {10, 0}), engine::MoveBy::create(0.5f, {-10, 0}))));
                break;
            case Extra::Listener: {
                auto* l = engine::TouchListenerOneByOne::create();
                l->onTouchBegan = [](engine::Touch*) { return false; };
                engine::Engine::current().events().addEventListenerWithSceneGraphPriority(l, sprite);
                break;
            }
            case Extra::Timer:
                sprite->scheduleOnce([](float) {}, 1000, "later");
                break;
        }
    }
}

void BM_Scaling_Frame(benchmark::State& state) {
    Node_Scene s = Make_Node_Scene();
    Fill(s.layer, static_cast<int>(state.range(0)), Extra::Action);
    s.h->frames(2);
    for (auto _ : state) s.h->frames(1);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Scaling_Frame)->Arg(50)->Arg(500)->Arg(5000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void BM_Scaling_Build(benchmark::State& state) {
    Node_Scene s = Make_Node_Scene();
    for (auto _ : state) {
        engine::Layer* layer = engine::Layer::create();
        Fill(layer, static_cast<int>(state.range(0)), Extra::Timer);
        s.layer->addChild(layer);
        state.PauseTiming();
        layer->removeFromParent();
        s.h->engine().autoreleasePool().drain();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Scaling_Build)->Arg(50)->Arg(500)->Arg(5000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void Destroy(benchmark::State& state, Extra extra) {
    Node_Scene s = Make_Node_Scene();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Layer* layer = engine::Layer::create();
        Fill(layer, static_cast<int>(state.range(0)), extra);
        s.layer->addChild(layer);
        s.h->engine().autoreleasePool().drain();
        state.ResumeTiming();
        layer->removeFromParent();
    }
    state.SetComplexityN(state.range(0));
}
void BM_Scaling_Destroy_With_Listeners(benchmark::State& state) { Destroy(state, Extra::Listener); }
void BM_Scaling_Destroy_With_Timers(benchmark::State& state) { Destroy(state, Extra::Timer); }
void BM_Scaling_Destroy_With_Actions(benchmark::State& state) { Destroy(state, Extra::Action); }
BENCHMARK(BM_Scaling_Destroy_With_Listeners)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Scaling_Destroy_With_Timers)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Scaling_Destroy_With_Actions)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_Scaling_Touch(benchmark::State& state) {
    Node_Scene s = Make_Node_Scene();
    Fill(s.layer, static_cast<int>(state.range(0)), Extra::Listener);
    s.h->frames(1);
    for (auto _ : state) {
        s.h->down(300, 300);
        s.h->up(300, 300);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Scaling_Touch)->Arg(50)->Arg(500)->Arg(5000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void BM_Scaling_Timer_On_Every_Node(benchmark::State& state) {
    Node_Scene s = Make_Node_Scene();
    Fill(s.layer, static_cast<int>(state.range(0)), Extra::Action);
    for (auto _ : state) {
        for (const auto& child : s.layer->getChildren()) child->scheduleOnce([](float) {}, 1000, "later");
        state.PauseTiming();
        for (const auto& child : s.layer->getChildren()) child->unschedule("later");
        s.h->frames(1);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Scaling_Timer_On_Every_Node)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// The levels are registered once the game's tables exist: one benchmark for each level built so far.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (int level = 1; level <= 10; ++level) {
        if (!Is_Built(level)) continue;
        benchmark::RegisterBenchmark(("BM_Level_Frames/" + std::to_string(level)).c_str(), BM_Level_Frames, level)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(("BM_Level_Build/" + std::to_string(level)).c_str(), BM_Level_Build, level)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
