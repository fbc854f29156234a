/*
 * Translates SDL events into touches, back-key events and background changes for the engine, and
 * returns requests for the player to carry out. One finger at most is tracked, from press to
 * release or cancel, in down_, touchId_ and last_. Minimising and losing focus are stored
 * separately and merged into a single background state by settle().
 */
#include "desktop/input_mapper.h"

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/event_dispatcher.h"

namespace desktop {

namespace {
bool isBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK; }
}  // namespace

void InputMapper::cancelFinger(engine::Engine& engine) {
    if (!down_) return;
    // Once this is cleared, the later release of the mouse button is ignored, so a cancelled touch
    // is not ended as well.
    down_ = false;
    engine.events().touchCancelled(touchId_, last_);
}

void InputMapper::settle(engine::Engine& engine, engine::Application* app) {
    const bool away = minimised_ || unfocused_;
    // The app hears only real changes. Losing focus and then being minimised gives one background
    // call, and the foreground call waits until both flags are clear.
    if (away == background_) return;
    // The finger is lifted before the app is told, so no touch stays open across the pause.
    if (away) cancelFinger(engine);
    background_ = away;
    if (!app) return;
    if (away) {
        app->applicationDidEnterBackground();
    } else {
        app->applicationWillEnterForeground();
    }
}

InputMapper::Request InputMapper::handle(const SDL_Event& event, engine::Engine& engine, engine::Application* app) {
    engine::EventDispatcher& events = engine.events();
    switch (event.type) {
        case SDL_QUIT:
            return Request::Quit;
        case SDL_MOUSEBUTTONDOWN: {
            const engine::Vec2 at = pixels(event.button.x, event.button.y);
            // A press is dropped while a finger is already down, in the background, or on the bars
            // beside the picture.
            if (event.button.button != SDL_BUTTON_LEFT || down_ || background_ || !picture_.covers(at)) break;
            down_ = true;
            last_ = picture_.toFrame(at);
            // Each touch gets a new id, starting at 1; moves and the end reuse it.
            events.touchBegan(++touchId_, last_);
            break;
        }
        case SDL_MOUSEMOTION:
            if (!down_) break;
            // A drag may leave the picture, so the point is clamped to it rather than the touch
            // being lost.
            last_ = picture_.toFrame(picture_.clampToPicture(pixels(event.motion.x, event.motion.y)));
            events.touchMoved(touchId_, last_);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !down_) break;
            down_ = false;
            last_ = picture_.toFrame(picture_.clampToPicture(pixels(event.button.x, event.button.y)));
            events.touchEnded(touchId_, last_);
            break;
        case SDL_KEYDOWN:
            // A held key repeats; only its first press counts, so holding F11 does not keep
            // toggling fullscreen.
            if (event.key.repeat) break;
            if (isBackKey(event.key.keysym.sym)) events.keyPressed(engine::kKeyBack);
            if (event.key.keysym.sym == SDLK_F11) return Request::ToggleFullscreen;
            if (event.key.keysym.sym == SDLK_m) return Request::ToggleMute;
            break;
        case SDL_KEYUP:
            if (isBackKey(event.key.keysym.sym)) events.keyReleased(engine::kKeyBack);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    return Request::Quit;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    settle(engine, app);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimised_ = false;
                    settle(engine, app);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    unfocused_ = true;
                    settle(engine, app);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    unfocused_ = false;
                    settle(engine, app);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return Request::None;
}

}  // namespace desktop
