/*
 * Keeps the three image names, asks the asset catalog for each one that is set, and picks the one
 * to show from the widget's state.
 */
#include "engine/ui_button.h"

#include "engine/asset_catalog.h"
#include "engine/engine.h"

namespace engine {

Button* Button::create() { return autoreleased(new Button()); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Button* b = autoreleased(new Button());
    b->loadTextures(normal, pressed, disabled);
    return b;
}

Button::Button() { setTouchEnabled(true); }

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& name) {
    normal_ = name;
    contentSize_ = name.empty() ? Size{0, 0} : Engine::current().assets().requireImage(name).value_or(Size{0, 0});
}

// The size the catalog returns is dropped here, so a pressed image of another size leaves the
// content size alone.
void Button::loadTexturePressed(const std::string& name) {
    pressed_ = name;
    if (!name.empty()) Engine::current().assets().requireImage(name);
}

void Button::loadTextureDisabled(const std::string& name) {
    disabled_ = name;
    if (!name.empty()) Engine::current().assets().requireImage(name);
}

// Disabled is tested before highlighted, so a disabled button that is still highlighted shows its
// disabled image; if it has none, the pressed image can still appear.
const std::string& Button::getShownImage() const {
    if (!isEnabled() && !disabled_.empty()) return disabled_;
    if (isHighlighted() && !pressed_.empty()) return pressed_;
    return normal_;
}

void Button::describe(NodeFields& out) const {
    Widget::describe(out);
    out.set("image", normal_);
    if (flippedX_) out.set("flipX", true);
    if (flippedY_) out.set("flipY", true);
}

}  // namespace engine
