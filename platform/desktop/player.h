#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "desktop/image.h"
#include "desktop/letterbox.h"
#include "desktop/placeholder.h"
#include "desktop/window_size.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/engine.h"

namespace desktop {

struct PlayerOptions {
    // The phone's screen in pixels: the frame size the game reads at start. The window opens at
    // this size, or smaller in the same shape where the display has not the room.
    int width = 540;
    int height = 960;
    std::uint32_t seed = 0;
    // Folder of the settings file; none keeps the settings in memory.
    std::optional<std::filesystem::path> dataDir;
    // Folder of the asset catalog; real asset files lie in the folder holding it.
    std::filesystem::path catalogDir;
    // No window and no sound: frames are drawn by the software renderer into a picture in memory,
    // so screenshots can be taken on a machine without a display.
    bool offscreen = false;
    // The offscreen picture's size, standing for a window of that size (by default the frame's).
    std::optional<WindowSize> offscreenWindow;
    // Lets through what the libraries print while they start (sound drivers, video drivers).
    bool verbose = false;
    std::string title = "Puppy Care";
    // Images drawn as shapes while they have no file (the hint's hand, arrow and ring).
    std::map<std::string, PlaceholderShape> shapes;
    // Where the player's own lines for the person at the keyboard go (by default standard error).
    std::function<void(const std::string&)> say;
};

// The game on a desktop: an SDL window, the engine, the scene renderer, mouse and keys as the
// finger and the back key, and SDL_mixer for sound. One frame is the input phase (pending window
// events), one engine frame of 1/60 s, then drawing. The picture keeps the frame's shape in a
// window of any size, with black bars beside it; F11 fills the screen, M mutes, and the game goes
// to the background while the window is minimised or has lost the focus.
class Player {
public:
    static constexpr float kFrameTime = engine::kFrameTime;

    explicit Player(PlayerOptions options);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Opens SDL, the window or the offscreen picture, fonts and sound, then creates the engine.
    bool open(std::string& error);
    // After a failed open: whether there was no display to show a window on.
    bool displayMissing() const { return displayMissing_; }
    // The window's size (the picture's, offscreen).
    WindowSize windowSize() const;
    engine::Engine& engine() { return *engine_; }

    // Launches the application; the player keeps it until destroyed.
    bool launch(std::unique_ptr<engine::Application> app);

    // Called after every engine frame, with the engine current (the Java side's simulation).
    void setAfterFrame(std::function<void()> hook) { afterFrame_ = std::move(hook); }

    // Plays at 60 frames a second of wall-clock time until the window closes or the game ends.
    void run();
    // Frames as run() makes them, back to back, without waiting for the clock. Drawing only the
    // last one gives the same game (drawing changes nothing in it) in less time.
    void frames(int n, bool drawEach = true);
    // Frames that reach `seconds` of game time.
    static int framesFor(double seconds);

    // What the last frame drew, bars and all.
    Image capture() const;
    // Where the picture lies in the window's pixels.
    Letterbox picture() const;

    void toggleFullscreen();
    void toggleMute();
    bool muted() const;
    // Whether the input phase saw the window close, or the game ended.
    bool finished() const;

private:
    struct Sdl;
    bool openWindow(std::string& error);
    // The input phase; false once the window was closed.
    bool pollInput();
    void say(const std::string& line) const;
    void tick();
    void draw();

    PlayerOptions options_;
    std::unique_ptr<Sdl> sdl_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Application> app_;
    std::function<void()> afterFrame_;
    bool closed_ = false;
    bool displayMissing_ = false;
};

}  // namespace desktop
