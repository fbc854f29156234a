#pragma once

#include <string>

#include "engine/ui_widget.h"

namespace engine {

// A push button drawn from up to three images: normal, pressed (while the finger is on it) and
// disabled; an empty name falls back to the normal image. Its size is the normal image's (0 x 0
// without one). It reports every phase of a touch that begins on it to its call-back and swallows
// that touch.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& name);
    void loadTexturePressed(const std::string& name);
    void loadTextureDisabled(const std::string& name);
    const std::string& getNormalImage() const { return normal_; }
    const std::string& getPressedImage() const { return pressed_; }
    const std::string& getDisabledImage() const { return disabled_; }
    // The image shown now, by state.
    const std::string& getShownImage() const;

    // Mirrors the drawn image; the touch area stays the same.
    void setFlippedX(bool f) { flippedX_ = f; }
    void setFlippedY(bool f) { flippedY_ = f; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // The slight grow of the image while pressed; only the look.
    void setPressedActionEnabled(bool on) { pressedZoom_ = on; }
    bool isPressedActionEnabled() const { return pressedZoom_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    const char* typeName() const override { return "Button"; }
    void describe(NodeFields& out) const override;

protected:
    Button();

private:
    std::string normal_, pressed_, disabled_;
    bool flippedX_ = false, flippedY_ = false;
    bool pressedZoom_ = false;
    float zoomScale_ = 0.1f;
};

}  // namespace engine
