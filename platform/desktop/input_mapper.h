#pragma once

#include <SDL.h>

#include "desktop/letterbox.h"

namespace engine {
class Application;
class Engine;
}  // namespace engine

namespace desktop {

// Turns window events into what a phone would give the engine: the left mouse button is the
// finger (on the picture only, not on the bars beside it), Escape and Backspace are the back key,
// minimising the window or leaving it sends the app to the background, and closing it ends the
// game. The player's own keys come back as requests.
class InputMapper {
public:
    enum class Request { None, Quit, ToggleFullscreen, ToggleMute };

    // Where the picture lies in the window's pixels, and window coordinates to pixels (they differ
    // on high-density screens).
    void setView(const Letterbox& picture, float pixelsPerUnitX, float pixelsPerUnitY) {
        picture_ = picture;
        sx_ = pixelsPerUnitX;
        sy_ = pixelsPerUnitY;
    }

    Request handle(const SDL_Event& event, engine::Engine& engine, engine::Application* app);

    bool inBackground() const { return background_; }
    bool fingerDown() const { return down_; }

private:
    engine::Vec2 pixels(int x, int y) const { return {static_cast<float>(x) * sx_, static_cast<float>(y) * sy_}; }
    void cancelFinger(engine::Engine& engine);
    // Sends the app to the background or brings it back when minimised or focus says it should.
    void settle(engine::Engine& engine, engine::Application* app);

    Letterbox picture_;
    float sx_ = 1, sy_ = 1;
    int touchId_ = 0;
    bool down_ = false;
    engine::Vec2 last_;
    bool minimised_ = false, unfocused_ = false, background_ = false;
};

}  // namespace desktop
