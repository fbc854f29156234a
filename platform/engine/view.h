#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

enum class ResolutionPolicy { ExactFit };

// The window the director draws into: its frame size in pixels and the design resolution that
// the frame is stretched to (exact fit: each axis on its own).
class View : public Ref {
public:
    // A window of the platform's current frame size.
    static View* create(const std::string& name);

    const std::string& getName() const { return name_; }
    Size getFrameSize() const { return frame_; }
    void setFrameSize(Size s);
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return design_; }
    // Pixels per design point on each axis.
    float getScaleX() const { return frame_.width / design_.width; }
    float getScaleY() const { return frame_.height / design_.height; }

private:
    View(std::string name, Size frame) : name_(std::move(name)), frame_(frame), design_(frame) {}
    std::string name_;
    Size frame_;
    Size design_;
};

}  // namespace engine
