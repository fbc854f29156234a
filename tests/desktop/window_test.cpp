// The window around the game: its size on a display, the picture's place in it, the mouse as the
// finger there, the keys of the player itself, leaving the window, and its icon.
#include <SDL.h>

#include "desktop_fixture.h"

#include "desktop/input_mapper.h"
#include "desktop/letterbox.h"
#include "desktop/window_icon.h"
#include "desktop/window_size.h"
#include "engine/event_dispatcher.h"
#include "engine/sprite.h"

namespace {

using desktop::DisplayArea;
using desktop::Letterbox;
using desktop::WindowSize;

TEST(WindowSizeTest, ThePictureShrinksInItsShapeUntilTheWindowFitsTheDisplay) {
    struct Case {
        const char* display;
        DisplayArea area;
        desktop::Decorations decorations;
        WindowSize wanted, expected;
    };
    const desktop::Decorations usual = desktop::kUsualDecorations;
    // Each area is x, y, width and height, with any panel already taken off: 768 - 40 = 728 for
    // the laptop. The tighter side decides and fractions are cut: 684 high gives 684 * 540 / 960 =
    // 384.75, so 384 wide. On the narrow display the frame takes 4 pixels on each side, leaving
    // 392 wide and 696 high. A reported title bar of 30 replaces the usual allowances, so 768 - 30
    // = 738 high.
    const Case cases[] = {
        {"full HD with a panel", {0, 0, 1920, 1040}, usual, {540, 960}, {540, 960}},
        // 768 less a 40-pixel panel, a 40-pixel title bar and a 4-pixel frame: 684 high.
        {"a common laptop", {0, 40, 1366, 728}, usual, {540, 960}, {384, 684}},
        {"the title bar the window manager reports", {0, 0, 1366, 768}, {30, 0, 0, 0}, {540, 960}, {415, 738}},
        {"a narrow display", {0, 0, 400, 1200}, usual, {540, 960}, {392, 696}},
        {"a wanted size that fits", {0, 0, 1280, 1024}, usual, {320, 568}, {320, 568}},
        {"a landscape screen size that fits", {0, 0, 1920, 1080}, usual, {960, 540}, {960, 540}},
        // Too small to play on: kept playable rather than fitted.
        {"a tiny display", {0, 0, 320, 200}, usual, {540, 960}, {135, 240}},
        {"a display that reports nothing", {0, 0, 0, 0}, usual, {540, 960}, {540, 960}},
    };
    for (const Case& c : cases) {
        // The wanted size is an upper limit as well as the shape: a window that fits is returned
        // as it is and never enlarged to fill the display.
        const WindowSize got = desktop::fitWindow(c.wanted, c.area, c.decorations);
        EXPECT_EQ(got.width, c.expected.width) << c.display;
        EXPECT_EQ(got.height, c.expected.height) << c.display;
    }
}

TEST(LetterboxTest, ThePictureKeepsItsShapeCentredAndWindowPointsMapBackToTheFrame) {
    // The first pair of numbers is the window's size; the last four are the picture's expected
    // place and size in it.
    struct Case {
        const char* window;
        int w, h;
        int x, y, width, height;
    };
    const engine::Size frame{540, 960};
    // The picture takes the largest size that fits, and the space left over is split evenly: (1000
    // - 540) / 2 = 230. On full HD the width is 1080 * 540 / 960 = 607.5, expected as 608, which
    // leaves (1920 - 608) / 2 = 656 on each side. A window of no size has to give an empty box
    // without dividing by zero.
    const Case cases[] = {
        {"the frame's own size", 540, 960, 0, 0, 540, 960},
        {"wider: bars left and right", 1000, 960, 230, 0, 540, 960},
        {"taller: bars above and below", 540, 1200, 0, 120, 540, 960},
        {"full screen on full HD", 1920, 1080, 656, 0, 608, 1080},
        {"smaller", 270, 600, 0, 60, 270, 480},
        {"nothing", 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::fit(frame, c.w, c.h);
        EXPECT_EQ(box.x, c.x) << c.window;
        EXPECT_EQ(box.y, c.y) << c.window;
        EXPECT_EQ(box.width, c.width) << c.window;
        EXPECT_EQ(box.height, c.height) << c.window;
    }
    // The picture covers x from 656 to 1264 here, so the window's centre maps to (960 - 656) * 540
    // / 608 = 270 and 540 * 960 / 1080 = 480.
    const Letterbox wide = Letterbox::fit(frame, 1920, 1080);
    const engine::Vec2 centre = wide.toFrame({960, 540});
    EXPECT_NEAR(centre.x, 270, 0.5);
    EXPECT_NEAR(centre.y, 480, 0.5);
    EXPECT_FALSE(wide.covers({100, 540}));
    EXPECT_TRUE(wide.covers({700, 540}));
    // The point lies left of the picture and below it, so clamping moves it to the bottom left
    // corner. Frame y grows downwards like the window's, hence 960 and not 0 at the bottom.
    const engine::Vec2 edge = wide.toFrame(wide.clampToPicture({100, 1200}));
    EXPECT_NEAR(edge.x, 0, 0.5);
    EXPECT_NEAR(edge.y, 960, 0.5);
}

// An offscreen "window" wider than the phone screen, a white picture over the whole design space,
// and a finger recorder on the scene.
class LetterboxedPlayerTest : public DesktopTest {
protected:
    static constexpr int kWindowWidth = 600;  // the 320 x 568 picture at 140..460

    void SetUp() override {
        // The catalog gives the picture's size as the whole design space while the file written
        // below is only 8 by 8, so the tiny image has to be stretched over the full area.
        writeCatalog(R"({"images": {"White.png": [640, 1136]}})");
        desktop::Image white;
        white.width = white.height = 8;
        // 64 is 8 times 8 pixels. All bits set means opaque white.
        white.pixels.assign(64, 0xFFFFFFFFu);
        std::string error;
        ASSERT_TRUE(desktop::savePng(white, assets.path() / "White.png", error)) << error;
        // Has to be set before start, which creates the player from these options.
        options.offscreenWindow = desktop::WindowSize{kWindowWidth, kHeight};
        start([this](engine::Layer* layer) {
            engine::Sprite* s = engine::Sprite::create("White.png");
            s->setPosition(320, 568);
            layer->addChild(s);
            auto* listener = engine::TouchListenerOneByOne::create();
            // All three callbacks append to one list, so a press, a slide and a release leave
            // three entries in that order. Returning true claims the touch.
            listener->onTouchBegan = [this](engine::Touch* t) {
                touches.push_back(t->getLocation());
                return true;
            };
            listener->onTouchMoved = [this](engine::Touch* t) { touches.push_back(t->getLocation()); };
            listener->onTouchEnded = [this](engine::Touch* t) { touches.push_back(t->getLocation()); };
            engine::Engine::current().events().addEventListenerWithSceneGraphPriority(listener, layer);
        });
    }

    // Queues a mouse event for the player to handle at the next redraw. Motion and button events
    // keep their coordinates in different members of the SDL_Event union, so each type must fill
    // its own. The button state of a motion event stays zero, so a drag can only be recognised
    // from the press before it.
    static void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        // SDL copies the event into its queue, so the local variable may go out of scope.
        SDL_PushEvent(&e);
    }

    std::vector<engine::Vec2> touches;
};

TEST_F(LetterboxedPlayerTest, BarsBesideThePictureAndTheMouseOnThePictureIsTheFinger) {
    EXPECT_EQ(shot.width, kWindowWidth);
    // Shifting by 8 drops the alpha byte and leaves the colour. The four columns sit on both sides
    // of each picture edge: 140 to 459 inclusive is 320 columns, and one pixel further out is bar.
    EXPECT_EQ(shot.at(139, 284) >> 8, 0x000000u);
    EXPECT_EQ(shot.at(140, 284) >> 8, 0xFFFFFFu);
    EXPECT_EQ(shot.at(459, 284) >> 8, 0xFFFFFFu);
    EXPECT_EQ(shot.at(460, 284) >> 8, 0x000000u);

    // A press on a bar is no touch; one on the picture is, at its design point; a finger that
    // slides onto the bar stays at the picture's edge.
    mouse(SDL_MOUSEBUTTONDOWN, 60, 284);
    mouse(SDL_MOUSEBUTTONUP, 60, 284);
    redraw();
    EXPECT_TRUE(touches.empty());
    // The point is 300 - 140 = 160 pixels into a picture shown at half the design size, so x is
    // 320. Design y grows upwards, so 142 from the top becomes 1136 - 284 = 852.
    mouse(SDL_MOUSEBUTTONDOWN, 300, 142);
    // Column 560 lies on the right bar, 100 pixels past the picture, and is reported as the edge
    // at design x 640. The release there must still arrive, or the game would believe the finger
    // was down for good.
    mouse(SDL_MOUSEMOTION, 560, 142);
    mouse(SDL_MOUSEBUTTONUP, 560, 142);
    redraw();
    // Stops here if an event got lost, since the lines below index the list.
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_NEAR(touches[0].x, 320, 1);
    EXPECT_NEAR(touches[0].y, 852, 1);
    EXPECT_NEAR(touches[1].x, 640, 1);
    EXPECT_NEAR(touches[2].y, 852, 1);
}

// An application that only counts its trips to the background.
class CountingApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++away; }
    void applicationWillEnterForeground() override { ++back; }
    int away = 0, back = 0;
};

TEST(InputMapperTest, TheGamePausesWhileTheWindowIsMinimisedOrHasLostTheFocus) {
    engine::Engine engine{engine::EngineConfig{}};
    CountingApplication app;
    desktop::InputMapper input;
    // Sends one window event and returns the running totals, not the change, so each expectation
    // below also shows that nothing else was counted.
    auto window = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        input.handle(e, engine, &app);
        return std::make_pair(app.away, app.back);
    };
    using Counts = std::pair<int, int>;
    // Minimised and unfocused are separate states. Either one sends the game away, once, and it
    // returns only when neither holds: regaining the focus while minimised changes nothing, and
    // the restore then brings it back.
    EXPECT_EQ(window(SDL_WINDOWEVENT_FOCUS_LOST), Counts(1, 0));
    EXPECT_EQ(window(SDL_WINDOWEVENT_MINIMIZED), Counts(1, 0));     // already away
    EXPECT_EQ(window(SDL_WINDOWEVENT_FOCUS_GAINED), Counts(1, 0));  // still minimised
    EXPECT_EQ(window(SDL_WINDOWEVENT_RESTORED), Counts(1, 1));
    // The window has the focus by now, so minimising alone is enough to send the game away a
    // second time.
    EXPECT_EQ(window(SDL_WINDOWEVENT_MINIMIZED), Counts(2, 1));
    EXPECT_EQ(window(SDL_WINDOWEVENT_RESTORED), Counts(2, 2));
    EXPECT_TRUE(!input.inBackground());
}

TEST(InputMapperTest, FullScreenMuteAndQuitAreThePlayersOwnRequests) {
    engine::Engine engine{engine::EngineConfig{}};
    desktop::InputMapper input;
    // No application is passed, because these keys only produce a request that the caller carries
    // out.
    auto key = [&](SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        e.key.repeat = repeat;
        return input.handle(e, engine, nullptr);
    };
    using Request = desktop::InputMapper::Request;
    EXPECT_EQ(key(SDLK_F11), Request::ToggleFullscreen);
    EXPECT_EQ(key(SDLK_m), Request::ToggleMute);
    EXPECT_EQ(key(SDLK_m, 1), Request::None);  // a held key toggles once
    EXPECT_EQ(key(SDLK_a), Request::None);
    // Closing comes as a window event and not as a key, and has to end in the same kind of
    // request.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_EQ(input.handle(close, engine, nullptr), Request::Quit);
}

TEST_F(DesktopTest, MKeyMutesAndUnmutesAndSaysSo) {
    start([](engine::Layer*) {});
    SDL_Event m{};
    m.type = SDL_KEYDOWN;
    m.key.keysym.sym = SDLK_m;
    SDL_PushEvent(&m);
    redraw();
    EXPECT_TRUE(player->muted());
    // The same event can be pushed again because SDL keeps its own copy. Each press gets its own
    // redraw: two presses handled in one go would cancel out and the muted state could not be
    // seen.
    SDL_PushEvent(&m);
    redraw();
    EXPECT_FALSE(player->muted());
    // Compares the whole list, so starting the player must say nothing and each press exactly one
    // line.
    EXPECT_EQ(said, (std::vector<std::string>{"sound off (M turns it back on)", "sound on"}));
}

TEST(WindowIconTest, IsAPawOnARoundBadge) {
    const desktop::Image icon = desktop::pawIcon(64);
    ASSERT_EQ(icon.width, 64);
    // The lowest byte of a pixel is its alpha; the checks further down shift it out to compare the
    // colour alone.
    auto alpha = [&](int x, int y) { return icon.at(x, y) & 0xFF; };
    EXPECT_EQ(alpha(0, 0), 0u);  // see-through corners
    EXPECT_EQ(alpha(63, 63), 0u);
    EXPECT_EQ(icon.at(32, 42) >> 8, 0x7A4A22u);  // the pad
    EXPECT_EQ(icon.at(25, 16) >> 8, 0x7A4A22u);  // a toe
    // Lies between the toe at row 16 and the pad at row 42, so it fails if the two run together
    // into one blot.
    EXPECT_EQ(icon.at(32, 26) >> 8, 0xFFE9B8u);  // the badge between them
}

}  // namespace
