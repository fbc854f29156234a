/*
 * Runs an application in a window or on an offscreen surface. open builds the SDL objects and the
 * engine and connects them, launch starts the application and draws once, and then either run
 * follows the wall clock or frames steps a given number of ticks without waiting. Both repeat the
 * same path: pollInput feeds events to the engine, tick advances it by kFrameTime, and draw
 * renders the director's scene into the letterboxed picture. closed_ or an ended director stops
 * either loop.
 */
#include "desktop/player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <SDL_image.h>

#include "desktop/asset_files.h"
#include "desktop/input_mapper.h"
#include "desktop/mixer_audio.h"
#include "desktop/mutable_audio.h"
#include "desktop/render_texture_canvas.h"
#include "desktop/scene_renderer.h"
#include "desktop/sdl_handles.h"
#include "desktop/terminal.h"
#include "desktop/text_renderer.h"
#include "desktop/texture_cache.h"
#include "desktop/url_opener.h"
#include "desktop/window_icon.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/render_texture.h"
#include "engine/trace.h"

namespace desktop {

// Everything SDL, in the order it is made; members are destroyed in reverse, libraries last.
struct Player::Sdl {
    // Each flag is set only once its library's start has been passed, so an open that fails
    // halfway shuts down just what was reached. Being the first member, this is destroyed after
    // everything that still needs SDL.
    struct Libraries {
        bool sdl = false, ttf = false, image = false;
        ~Libraries() {
            if (image) IMG_Quit();
            if (ttf) TTF_Quit();
            if (sdl) SDL_Quit();
        }
    } libraries;
    explicit Sdl(const std::filesystem::path& assetFolder) : files(assetFolder) {}

    AssetFiles files;
    WindowPtr window;
    // The offscreen renderer draws into this surface, so it stands before the renderer in order to
    // outlive it.
    SurfacePtr offscreen;
    RendererPtr renderer;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<SceneRenderer> scenes;
    std::unique_ptr<RenderTextureCanvas> canvas;
    std::unique_ptr<MixerAudio> audio;
    std::unique_ptr<MutableAudio> sound;  // the mute key, in front of the speakers
    std::unique_ptr<UrlOpener> urls;
    InputMapper input;
};

Player::Player(PlayerOptions options) : options_(std::move(options)) {}

Player::~Player() {
    // The canvas and the sound belong to sdl_, which is still alive in this body. Both outputs are
    // detached first so that nothing keeps pointing at them after the members are destroyed.
    if (sdl_ && sdl_->canvas) engine::RenderTexture::setOutput(nullptr);
    if (engine_) engine_->audio().setOutput(nullptr);
    // The game's scenes go before the application object they may point at.
    engine_.reset();
    app_.reset();
}

// On failure error holds the reason and the parts made so far stay in sdl_ until the player is
// destroyed or open is called again. The steps depend on each other: libraries, then renderer,
// then the drawing helpers, then the engine with its sound and link opener.
bool Player::open(std::string& error) {
    if (options_.width <= 0 || options_.height <= 0) {
        error = "the window size must be positive";
        return false;
    }
    sdl_ = std::make_unique<Sdl>(AssetFiles::besideCatalog(options_.catalogDir));
    Sdl& s = *sdl_;
    {
        // Video drivers probed on the way (a Wayland library without its runtime folder) print.
        HeldStandardError held(options_.verbose);
        // A software renderer on a surface needs no video driver, so an offscreen run also starts
        // on a machine without a display.
        const Uint32 systems = options_.offscreen ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
        if (SDL_Init(systems) != 0) {
            error = std::string("cannot start SDL: ") + SDL_GetError();
            // Tells a missing display apart from other failures; an offscreen run never asked for
            // one.
            displayMissing_ = !options_.offscreen;
            return false;
        }
    }
    s.libraries.sdl = true;
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    s.libraries.ttf = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    s.libraries.image = true;
    // SDL reads this hint when a texture is created, so it must be set before any of the helpers
    // load one. The value 1 means linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    if (options_.offscreen) {
        // Without a size of its own, the surface takes the frame's size and the picture fills it
        // with no bars.
        const WindowSize size = options_.offscreenWindow.value_or(WindowSize{options_.width, options_.height});
        s.offscreen.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, size.width), std::max(1, size.height), 32,
                                                         SDL_PIXELFORMAT_RGBA8888));
        // A missing surface leaves the renderer null too, so the check after both branches reports
        // either failure.
        if (s.offscreen) s.renderer.reset(SDL_CreateSoftwareRenderer(s.offscreen.get()));
    } else if (!openWindow(error)) {
        return false;
    }
    if (!s.renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }

    s.text = std::make_unique<TextRenderer>(s.renderer.get(), s.files);
    s.textures = std::make_unique<TextureCache>(s.renderer.get(), s.files);
    s.scenes = std::make_unique<SceneRenderer>(s.renderer.get(), *s.textures, *s.text);
    s.scenes->setShapes(options_.shapes);
    // The scene renderer and the canvas need each other, so the canvas takes the renderer when
    // constructed and is handed back to it by setCanvas.
    s.canvas = std::make_unique<RenderTextureCanvas>(s.renderer.get(), *s.scenes);
    s.scenes->setCanvas(s.canvas.get());
    engine::RenderTexture::setOutput(s.canvas.get());

    engine::EngineConfig config;
    config.frameSize = {static_cast<float>(options_.width), static_cast<float>(options_.height)};
    config.seed = options_.seed;
    config.dataDir = options_.dataDir;
    config.assetsDir = options_.catalogDir;
    engine_ = std::make_unique<engine::Engine>(config);

    if (!options_.offscreen) {
        // Sound drivers print at length on a machine without a sound card.
        HeldStandardError held(options_.verbose);
        s.audio = std::make_unique<MixerAudio>(s.files);
    }
    // Made even without speakers, so the mute state can still be toggled and read in an offscreen
    // run or without a sound device.
    s.sound = std::make_unique<MutableAudio>(s.audio && s.audio->isOpen() ? s.audio.get() : nullptr);
    engine_->audio().setOutput(s.sound.get());

    std::function<bool(const std::string&)> browser;
    // Offscreen the function stays empty, so such a run does not reach SDL_OpenURL from here.
    if (!options_.offscreen) browser = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    s.urls = std::make_unique<UrlOpener>(std::move(browser), [this](const std::string& line) { say(line); });
    engine_->setUrlOpener([this](const std::string& url) { sdl_->urls->open(url); });
    return true;
}

bool Player::openWindow(std::string& error) {
    Sdl& s = *sdl_;
    // An offscreen or dummy video driver opens windows no one sees: a run that would never end.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
        SDL_GetNumVideoDisplays() < 1) {
        displayMissing_ = true;
        error = "no display to show a window on";
        return false;
    }
    SDL_Rect usable{};
    // Usable bounds leave out panels and docks; where they cannot be had, the whole display is
    // taken.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const DisplayArea area{usable.x, usable.y, usable.w, usable.h};
    const WindowSize wanted{options_.width, options_.height};
    // Centres the window in what its decorations leave free. In a 1920x1080 area with only a 30
    // pixel title bar, a 480x800 window lands at x 720, y 155. The max keeps an oversized window's
    // title bar inside the area instead of pushing it off the top.
    auto place = [&](const Decorations& around, WindowSize size) {
        return SDL_Point{
            area.x + around.left + std::max(0, (area.width - around.left - around.right - size.width) / 2),
            area.y + around.top + std::max(0, (area.height - around.top - around.bottom - size.height) / 2)};
    };
    // The real borders are unknown until the window exists, so the first fit works with typical
    // ones.
    WindowSize size = fitWindow(wanted, area, kUsualDecorations);
    const SDL_Point at = place(kUsualDecorations, size);
    {
        // Graphics drivers chatter while the window and its renderer are made.
        HeldStandardError held(options_.verbose);
        s.window.reset(
            SDL_CreateWindow(options_.title.c_str(), at.x, at.y, size.width, size.height, SDL_WINDOW_RESIZABLE));
        if (!s.window) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        s.renderer.reset(SDL_CreateRenderer(s.window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        // Software drawing is the fallback when no accelerated renderer can be had. If that fails
        // as well, open finds the null renderer and reports it.
        if (!s.renderer) s.renderer.reset(SDL_CreateRenderer(s.window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    // Once the window manager has framed the window, what it added is known: refit to it.
    SDL_PumpEvents();
    Decorations real;
    // A video driver that cannot tell the borders returns an error, and the first size and place
    // then stand.
    if (SDL_GetWindowBordersSize(s.window.get(), &real.top, &real.left, &real.bottom, &real.right) == 0) {
        const WindowSize refit = fitWindow(wanted, area, real);
        if (refit.width != size.width || refit.height != size.height) {
            size = refit;
            SDL_SetWindowSize(s.window.get(), size.width, size.height);
            const SDL_Point moved = place(real, size);
            SDL_SetWindowPosition(s.window.get(), moved.x, moved.y);
        }
    }
    const Image icon = pawIcon();
    // The surface borrows the icon's pixels without copying them, so icon must outlive it. A row
    // is width times 4 bytes, one 32-bit value per pixel.
    if (SurfacePtr surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.pixels.data()),
                                                              icon.width, icon.height, 32, icon.width * 4,
                                                              SDL_PIXELFORMAT_RGBA8888)})
        SDL_SetWindowIcon(s.window.get(), surface.get());
    return true;
}

WindowSize Player::windowSize() const {
    if (!sdl_) return {};
    if (sdl_->window) {
        WindowSize size;
        SDL_GetWindowSize(sdl_->window.get(), &size.width, &size.height);
        return size;
    }
    if (sdl_->offscreen) return {sdl_->offscreen->w, sdl_->offscreen->h};
    return {};
}

// Worked out anew on each call from the renderer's output in pixels, so resizing or going
// fullscreen needs no bookkeeping. Without a renderer the size is 0 by 0 and the box comes back
// empty.
Letterbox Player::picture() const {
    int w = 0, h = 0;
    if (sdl_ && sdl_->renderer) SDL_GetRendererOutputSize(sdl_->renderer.get(), &w, &h);
    return Letterbox::fit({static_cast<float>(options_.width), static_cast<float>(options_.height)}, w, h);
}

void Player::toggleFullscreen() {
    if (!sdl_ || !sdl_->window) return;
    // This flag contains the plain fullscreen bit, so either kind of fullscreen counts and is
    // switched back to a window.
    const bool full = (SDL_GetWindowFlags(sdl_->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(sdl_->window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Player::toggleMute() {
    if (!sdl_ || !sdl_->sound) return;
    sdl_->sound->setMuted(!sdl_->sound->muted());
    say(sdl_->sound->muted() ? "sound off (M turns it back on)" : "sound on");
}

bool Player::muted() const { return sdl_ && sdl_->sound && sdl_->sound->muted(); }

void Player::say(const std::string& line) const {
    if (options_.say) {
        options_.say(line);
    } else {
        std::fprintf(stderr, "puppy-care: %s\n", line.c_str());
    }
}

// Needs a successful open first. The application is kept even when its start fails, and then goes
// in the destructor after the engine.
bool Player::launch(std::unique_ptr<engine::Application> app) {
    app_ = std::move(app);
    if (!app_ || !engine_) return false;
    if (!app_->applicationDidFinishLaunching()) return false;
    draw();
    return true;
}

bool Player::pollInput() {
    Sdl& s = *sdl_;
    // Window sizes may be in larger units than pixels on dense displays: a window 800 wide with
    // 1600 pixels of output gives unitX 2. The letterbox is in pixels, so the mapper needs both.
    // Offscreen the factors stay 1.
    float unitX = 1, unitY = 1;  // window coordinates to pixels
    if (s.window) {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(s.window.get(), &ww, &wh);
        SDL_GetRendererOutputSize(s.renderer.get(), &pw, &ph);
        if (ww > 0 && wh > 0) {
            unitX = static_cast<float>(pw) / static_cast<float>(ww);
            unitY = static_cast<float>(ph) / static_cast<float>(wh);
        }
    }
    s.input.setView(picture(), unitX, unitY);
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        switch (s.input.handle(event, *engine_, app_.get())) {
            case InputMapper::Request::Quit:
                // The loop goes on after a quit, so the rest of the queue is still handled before
                // the caller learns of it.
                open = false;
                break;
            case InputMapper::Request::ToggleFullscreen:
                toggleFullscreen();
                break;
            case InputMapper::Request::ToggleMute:
                toggleMute();
                break;
            case InputMapper::Request::None:
                break;
        }
    }
    return open;
}

void Player::tick() {
    engine::Director& director = engine_->director();
    if (director.isAnimating() && !director.hasEnded()) {
        director.tick(kFrameTime);
    } else {
        engine_->advanceClock(kFrameTime);  // in the background time still passes
    }
    // Runs after each step, whether the director ticked or only the clock moved.
    if (afterFrame_) afterFrame_();
}

void Player::draw() {
    const Letterbox box = picture();
    sdl_->scenes->drawFrame(engine_->director(), SDL_Rect{box.x, box.y, box.width, box.height});
    SDL_RenderPresent(sdl_->renderer.get());
}

bool Player::finished() const { return closed_ || (engine_ && engine_->director().hasEnded()); }

void Player::frames(int n, bool drawEach) {
    for (int i = 0; i < n && !finished(); ++i) {
        // A quit still gets this frame's tick; finished then ends the loop.
        if (!pollInput()) closed_ = true;
        tick();
        // Without drawEach only the last of the n frames is drawn, enough for a capture
        // afterwards.
        if (drawEach || i == n - 1) draw();
    }
}

int Player::framesFor(double seconds) {
    if (seconds <= 0) return 0;
    // Rounds up so that the whole time is covered. The small subtraction absorbs rounding noise: a
    // quotient of 60.0000004 gives 60 frames, not 61, while 60.2 still gives 61.
    return static_cast<int>(std::ceil(seconds / static_cast<double>(kFrameTime) - 1e-6));
}

void Player::run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0;  // wall-clock time not yet turned into engine frames
    while (!finished()) {
        if (!pollInput()) {
            closed_ = true;
            break;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        owed += static_cast<double>(now - last) / frequency;
        last = now;
        // After a stall (a dragged window, a debugger) the game resumes instead of racing to catch up.
        owed = std::min(owed, 0.25);
        bool ticked = false;
        // Time is paid off in whole fixed steps and the remainder stays in owed for the next
        // round, so the game's speed does not depend on how fast drawing is. An end reached during
        // a tick stops the rest.
        while (owed >= kFrameTime && !finished()) {
            tick();
            owed -= kFrameTime;
            ticked = true;
        }
        // One picture is enough however many steps were caught up, and none is drawn when nothing
        // moved.
        if (ticked) draw();
        const double wait = kFrameTime - owed;
        // Cutting to whole milliseconds wakes early, not late: 0.0125 seconds sleeps 12 ms. A wait
        // of a millisecond or less just goes round the loop again.
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
}

// Reads the renderer's whole output, bars included, at its size in pixels. An empty image means
// that there was no renderer, no area or a failed read.
Image Player::capture() const {
    Image image;
    if (!sdl_ || !sdl_->renderer) return image;
    SDL_Renderer* renderer = sdl_->renderer.get();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w <= 0 || h <= 0) return image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<size_t>(w) * h);
    // RGBA8888 is a packed 32-bit format, so red is the top byte of each value on any machine.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA8888, image.pixels.data(), w * 4) != 0) {
        engine::log("cannot read the drawn frame: %s", SDL_GetError());
        return {};
    }
    return image;
}

}  // namespace desktop
