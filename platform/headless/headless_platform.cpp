#include "headless/headless_platform.h"

#include <cmath>

#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/log.h"
#include "headless/node_dump.h"

namespace headless {

Platform::Platform(Options options) : options_(std::move(options)) {
    engine::EngineConfig config;
    config.frameSize = options_.window;
    config.seed = options_.seed;
    config.dataDir = options_.dataDir;
    config.assetsDir = options_.assetsDir;
    config.keepTrace = options_.keepTrace;
    engine_ = std::make_unique<engine::Engine>(config);
}

Platform::~Platform() {
    // The game's scenes go before the application object they may point at.
    engine_.reset();
    app_.reset();
}

bool Platform::launch(std::unique_ptr<engine::Application> app) {
    app_ = std::move(app);
    if (!app_) return false;
    return app_->applicationDidFinishLaunching();
}

void Platform::frame() {
    engine::Director& director = engine_->director();
    if (!director.isAnimating() || director.hasEnded()) {
        engine_->advanceClock(kFrameTime);
        return;
    }
    director.tick(kFrameTime);
}

void Platform::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

int Platform::framesFor(double seconds) {
    if (seconds <= 0) return 0;
    // Frames of kFrameTime that reach `seconds`; the small slack absorbs the float step.
    return static_cast<int>(std::ceil(seconds / static_cast<double>(kFrameTime) - 1e-6));
}

void Platform::wait(double seconds) { frames(framesFor(seconds)); }

void Platform::background() {
    if (background_ || !app_) return;
    // A finger on the screen is lifted for the app as it leaves.
    if (engine_->events().isTouchDown()) cancel(lastTouch_);
    background_ = true;
    app_->applicationDidEnterBackground();
}

void Platform::foreground() {
    if (!background_ || !app_) return;
    background_ = false;
    app_->applicationWillEnterForeground();
}

bool Platform::relaunch() {
    if (!app_) return false;
    engine::log("the app is closed and launched again in the same process");
    if (engine_->events().isTouchDown()) cancel(lastTouch_);
    background_ = false;
    engine_->director().reopen();
    return app_->applicationDidFinishLaunching();
}

engine::Vec2 Platform::toView(engine::Vec2 design) const {
    engine::Director& director = engine_->director();
    if (director.getOpenGLView()) return director.convertToUI(design);
    // Before the game sets its design resolution, design points are taken as 640 x 1136 stretched.
    return {design.x * options_.window.width / 640.0f, (1136.0f - design.y) * options_.window.height / 1136.0f};
}

bool Platform::acceptsInput(const char* what) const {
    // A phone delivers no touch or key to an app in the background.
    if (!background_) return true;
    engine::log("ignoring a %s while the app is in the background", what);
    return false;
}

void Platform::down(engine::Vec2 p) {
    if (!acceptsInput("touch")) return;
    // A second finger: the platform drops it, and the first keeps its touch, so its up arrives.
    if (engine_->events().isTouchDown()) return;
    lastTouch_ = p;
    engine_->events().touchBegan(++touchId_, toView(p));
}
void Platform::move(engine::Vec2 p) {
    lastTouch_ = p;
    if (acceptsInput("touch")) engine_->events().touchMoved(touchId_, toView(p));
}
void Platform::up(engine::Vec2 p) {
    if (acceptsInput("touch")) engine_->events().touchEnded(touchId_, toView(p));
}
void Platform::cancel(engine::Vec2 p) {
    if (acceptsInput("touch")) engine_->events().touchCancelled(touchId_, toView(p));
}

void Platform::tap(engine::Vec2 p) {
    down(p);
    frame();
    up(p);
}

void Platform::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    down(from);
    const int n = std::max(1, framesFor(seconds));
    for (int i = 1; i <= n; ++i) {
        frame();
        const float f = static_cast<float>(i) / static_cast<float>(n);
        move(from + (to - from) * f);
    }
    up(to);
}

void Platform::keyRelease(int keyCode) {
    if (acceptsInput("key")) engine_->events().keyReleased(keyCode);
}

std::vector<engine::Json> Platform::dump() const {
    engine::Scene* scene = engine_->director().getRunningScene();
    if (!scene) return {};
    return dumpTree(*scene);
}

}  // namespace headless
