/*
 * Creates the window record and guards its two sizes.
 */
#include "engine/view.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

View* View::create(const std::string& name) {
    return autoreleased(new View(name, Engine::current().config().frameSize));
}

void View::setFrameSize(Size s) {
    if (s.width <= 0 || s.height <= 0) {
        log("ignoring a window size of %g x %g", s.width, s.height);
        return;
    }
    frame_ = s;
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    // The scale getters divide by the design size, so a zero must not get in; the previous size
    // stays.
    if (width <= 0 || height <= 0) return;
    design_ = {width, height};
}

}  // namespace engine
