#include "desktop/input_mapper.h"

#include "engine/application.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/event_dispatcher.h"

namespace desktop {

namespace {
bool isBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK; }
}  // namespace

void InputMapper::cancelFinger(engine::Engine& engine) {
    if (!down_) return;
    down_ = false;
    engine.events().touchCancelled(touchId_, {lastX_, lastY_});
}

bool InputMapper::handle(const SDL_Event& event, engine::Engine& engine, engine::Application* app) {
    engine::EventDispatcher& events = engine.events();
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || down_) break;
            down_ = true;
            lastX_ = static_cast<float>(event.button.x) * sx_;
            lastY_ = static_cast<float>(event.button.y) * sy_;
            events.touchBegan(++touchId_, {lastX_, lastY_});
            break;
        case SDL_MOUSEMOTION:
            if (!down_) break;
            lastX_ = static_cast<float>(event.motion.x) * sx_;
            lastY_ = static_cast<float>(event.motion.y) * sy_;
            events.touchMoved(touchId_, {lastX_, lastY_});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !down_) break;
            down_ = false;
            lastX_ = static_cast<float>(event.button.x) * sx_;
            lastY_ = static_cast<float>(event.button.y) * sy_;
            events.touchEnded(touchId_, {lastX_, lastY_});
            break;
        case SDL_KEYDOWN:
            if (isBackKey(event.key.keysym.sym) && !event.key.repeat) events.keyPressed(engine::kKeyBack);
            break;
        case SDL_KEYUP:
            if (isBackKey(event.key.keysym.sym)) events.keyReleased(engine::kKeyBack);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    return false;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (engine::View* view = engine.director().getOpenGLView()) {
                        view->setFrameSize({static_cast<float>(event.window.data1) * sx_,
                                            static_cast<float>(event.window.data2) * sy_});
                    }
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    cancelFinger(engine);
                    if (!background_ && app) {
                        background_ = true;
                        app->applicationDidEnterBackground();
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (background_ && app) {
                        background_ = false;
                        app->applicationWillEnterForeground();
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    cancelFinger(engine);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return true;
}

}  // namespace desktop
