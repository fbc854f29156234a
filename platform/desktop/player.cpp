#include "desktop/player.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "desktop/asset_files.h"
#include "desktop/input_mapper.h"
#include "desktop/mixer_audio.h"
#include "desktop/render_texture_canvas.h"
#include "desktop/scene_renderer.h"
#include "desktop/sdl_handles.h"
#include "desktop/text_renderer.h"
#include "desktop/texture_cache.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/render_texture.h"

namespace desktop {

// Everything SDL, in the order it is made; members are destroyed in reverse, libraries last.
struct Player::Sdl {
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
    SurfacePtr offscreen;
    RendererPtr renderer;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<SceneRenderer> scenes;
    std::unique_ptr<RenderTextureCanvas> canvas;
    std::unique_ptr<MixerAudio> audio;
    InputMapper input;
};

Player::Player(PlayerOptions options) : options_(std::move(options)) {}

Player::~Player() {
    if (sdl_ && sdl_->canvas) engine::RenderTexture::setOutput(nullptr);
    if (engine_) engine_->audio().setOutput(nullptr);
    // The game's scenes go before the application object they may point at.
    engine_.reset();
    app_.reset();
}

bool Player::open(std::string& error) {
    if (options_.width <= 0 || options_.height <= 0) {
        error = "the window size must be positive";
        return false;
    }
    sdl_ = std::make_unique<Sdl>(AssetFiles::besideCatalog(options_.catalogDir));
    Sdl& s = *sdl_;
    const Uint32 systems = options_.offscreen ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_Init(systems) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    s.libraries.sdl = true;
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    s.libraries.ttf = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    s.libraries.image = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    int pixelWidth = options_.width, pixelHeight = options_.height;
    if (options_.offscreen) {
        s.offscreen.reset(
            SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_RGBA8888));
        if (s.offscreen) s.renderer.reset(SDL_CreateSoftwareRenderer(s.offscreen.get()));
    } else {
        s.window.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options_.width, options_.height, SDL_WINDOW_RESIZABLE));
        if (!s.window) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        s.renderer.reset(SDL_CreateRenderer(s.window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        if (!s.renderer) s.renderer.reset(SDL_CreateRenderer(s.window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!s.renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_GetRendererOutputSize(s.renderer.get(), &pixelWidth, &pixelHeight);
    if (s.window) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(s.window.get(), &ww, &wh);
        if (ww > 0 && wh > 0)
            s.input.setPixelScale(static_cast<float>(pixelWidth) / static_cast<float>(ww),
                                  static_cast<float>(pixelHeight) / static_cast<float>(wh));
    }

    s.text = std::make_unique<TextRenderer>(s.renderer.get(), s.files);
    s.textures = std::make_unique<TextureCache>(s.renderer.get(), s.files, *s.text);
    s.scenes = std::make_unique<SceneRenderer>(s.renderer.get(), *s.textures, *s.text);
    s.canvas = std::make_unique<RenderTextureCanvas>(s.renderer.get(), *s.scenes);
    s.scenes->setCanvas(s.canvas.get());
    engine::RenderTexture::setOutput(s.canvas.get());

    engine::EngineConfig config;
    config.frameSize = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    config.seed = options_.seed;
    config.dataDir = options_.dataDir;
    config.assetsDir = options_.catalogDir;
    engine_ = std::make_unique<engine::Engine>(config);

    if (!options_.offscreen) {
        s.audio = std::make_unique<MixerAudio>(s.files);
        if (s.audio->isOpen()) engine_->audio().setOutput(s.audio.get());
    }
    return true;
}

bool Player::launch(std::unique_ptr<engine::Application> app) {
    app_ = std::move(app);
    if (!app_ || !engine_) return false;
    if (!app_->applicationDidFinishLaunching()) return false;
    draw();
    return true;
}

bool Player::pollInput() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        if (!sdl_->input.handle(event, *engine_, app_.get())) open = false;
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
    if (afterFrame_) afterFrame_();
}

void Player::draw() {
    SDL_Renderer* renderer = sdl_->renderer.get();
    sdl_->scenes->drawFrame(engine_->director());
    SDL_RenderPresent(renderer);
}

bool Player::finished() const { return closed_ || (engine_ && engine_->director().hasEnded()); }

void Player::frames(int n, bool drawEach) {
    for (int i = 0; i < n && !finished(); ++i) {
        if (!pollInput()) closed_ = true;
        tick();
        if (drawEach || i == n - 1) draw();
    }
}

int Player::framesFor(double seconds) {
    if (seconds <= 0) return 0;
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
        while (owed >= kFrameTime && !finished()) {
            tick();
            owed -= kFrameTime;
            ticked = true;
        }
        if (ticked) draw();
        const double wait = kFrameTime - owed;
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
}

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
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA8888, image.pixels.data(), w * 4) != 0) {
        engine::log("cannot read the drawn frame: %s", SDL_GetError());
        return {};
    }
    return image;
}

}  // namespace desktop
