#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/geometry.h"
#include "engine/trace.h"

namespace headless {

struct Options {
    engine::Size window{640, 1136};
    std::uint32_t seed = 0;
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path assetsDir;
    // Tests read the trace back; the runner only streams it.
    bool keepTrace = true;
};

// The engine without a window: a manual clock that steps exactly 1/60 s per frame, input given
// in design points, and the trace as the record of what happened. Deterministic: the same calls
// give the same trace.
class Platform {
public:
    static constexpr float kFrameTime = engine::kFrameTime;

    explicit Platform(Options options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::Trace& trace() { return engine_->trace(); }
    const Options& options() const { return options_; }

    // Launches the application (its start-up runs now). The platform keeps it until destroyed.
    bool launch(std::unique_ptr<engine::Application> app);
    engine::Application* application() const { return app_.get(); }

    // Runs one frame, unless the game stopped the frame loop (background), when time still passes.
    void frame();
    void frames(int n);
    // Lets `seconds` of simulated time pass, a frame at a time while the loop runs.
    void wait(double seconds);
    static int framesFor(double seconds);

    void background();
    void foreground();
    bool inBackground() const { return background_; }
    // The app is closed and launched again in the same process, as a phone does when the child
    // comes back to it: the scenes go, what the process holds (the game's globals, the settings,
    // the window) stays, and the application's launch runs again.
    bool relaunch();

    // Input in design points (origin bottom left), delivered at once, as a frame's input phase.
    // In the background no input arrives (each is logged and dropped), and going there cancels a
    // touch that is down. One finger at a time: a down while a finger is down is dropped, and the
    // moves and the up that follow belong to the first finger.
    void down(engine::Vec2 p);
    void move(engine::Vec2 p);
    void up(engine::Vec2 p);
    void cancel(engine::Vec2 p);
    // A down, one frame, then an up at the same point.
    void tap(engine::Vec2 p);
    // A down, a move every frame along the line for `seconds`, then an up.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    // A release of the key.
    void keyRelease(int keyCode);

    // Design points to window pixels (origin top left).
    engine::Vec2 toView(engine::Vec2 design) const;

    // The running scene's node tree, one entry a node, depth first.
    std::vector<engine::Json> dump() const;

private:
    Options options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Application> app_;
    bool acceptsInput(const char* what) const;

    bool background_ = false;
    int touchId_ = 0;
    engine::Vec2 lastTouch_;
};

}  // namespace headless
