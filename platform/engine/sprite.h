#pragma once

#include <string>

#include "engine/node.h"

namespace engine {

enum class BlendMode { Normal, Erase };

// An image by name. Its content size is the image's size from the asset catalog; a sprite without
// an image is 0 x 0. Setting an image sets the content size to that image's.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& imageName);

    void setTexture(const std::string& imageName);
    const std::string& getImageName() const { return image_; }

    void setFlippedX(bool f) { flippedX_ = f; }
    void setFlippedY(bool f) { flippedY_ = f; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    const char* typeName() const override { return "Sprite"; }
    void describe(NodeFields& out) const override;

protected:
    Sprite();

private:
    std::string image_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine
