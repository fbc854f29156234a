/*
 * Holds an image name and takes the node's content size from the asset catalog whenever an image
 * is set.
 */
#include "engine/sprite.h"

#include "engine/asset_catalog.h"
#include "engine/engine.h"

namespace engine {

Sprite* Sprite::create() { return autoreleased(new Sprite()); }

Sprite* Sprite::create(const std::string& imageName) {
    Sprite* s = autoreleased(new Sprite());
    s->setTexture(imageName);
    return s;
}

Sprite::Sprite() { anchor_ = {0.5f, 0.5f}; }

void Sprite::setTexture(const std::string& imageName) {
    image_ = imageName;
    if (imageName.empty()) {
        contentSize_ = {0, 0};
        return;
    }
    // The name is kept even when the catalog gives no size; the sprite is then 0 x 0.
    contentSize_ = Engine::current().assets().requireImage(imageName).value_or(Size{0, 0});
}

void Sprite::describe(NodeFields& out) const {
    out.set("image", image_);
    if (flippedX_) out.set("flipX", true);
    if (flippedY_) out.set("flipY", true);
}

}  // namespace engine
