#pragma once

#include <SDL.h>

namespace engine {
class Application;
class Engine;
}  // namespace engine

namespace desktop {

// Turns window events into what a phone would give the engine: the left mouse button is the
// finger, Escape and Backspace are the back key, minimising sends the app to the background,
// a new window size is the new frame size, and closing the window ends the game.
class InputMapper {
public:
    // Window coordinates to frame pixels (they differ on high-density screens).
    void setPixelScale(float sx, float sy) {
        sx_ = sx;
        sy_ = sy;
    }

    // Returns false once the window was closed.
    bool handle(const SDL_Event& event, engine::Engine& engine, engine::Application* app);

    bool inBackground() const { return background_; }
    bool fingerDown() const { return down_; }

private:
    void cancelFinger(engine::Engine& engine);

    float sx_ = 1, sy_ = 1;
    int touchId_ = 0;
    bool down_ = false;
    float lastX_ = 0, lastY_ = 0;
    bool background_ = false;
};

}  // namespace desktop
