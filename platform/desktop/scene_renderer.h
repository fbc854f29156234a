#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/placeholder.h"
#include "desktop/sdl_handles.h"
#include "desktop/text_renderer.h"
#include "desktop/texture_cache.h"
#include "engine/geometry.h"

namespace engine {
class Button;
class ClippingNode;
class Director;
class Label;
class NodeGrid;
class Node;
class ParticleSystem;
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace engine

namespace skeleton {
class SkeletonAnimation;
}

namespace desktop {

class RenderTextureCanvas;

// Draws what the director shows, straight from the scene graph, into the renderer's current
// target: the running scene, or both scenes while a transition runs. Design points are stretched
// to the picture on each axis, as the exact-fit design resolution asks. Images without a file
// are placeholder boxes labelled with a short word; those given a shape are drawn as that shape,
// above the rest of their scene.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text)
        : renderer_(renderer), textures_(textures), text_(text) {}

    // Clears the whole target to black and draws the frame into `picture`, a rectangle of it.
    void drawFrame(const engine::Director& director, const SDL_Rect& picture);
    // The images drawn as shapes while they have no file.
    void setShapes(std::map<std::string, PlaceholderShape> shapes) { shapes_ = std::move(shapes); }
    // Draws a node and its visible descendants, as they stand, into the current target, which
    // `designToTarget` maps design space onto (render textures draw into their pictures this way).
    void drawTree(const engine::Node& node, const engine::Affine& designToTarget);
    // Where render textures keep their pictures.
    void setCanvas(const RenderTextureCanvas* canvas) { canvas_ = canvas; }

    // Design space to target pixels for a target of that size.
    static engine::Affine designToPixels(engine::Size design, int pixelWidth, int pixelHeight);

private:
    // What the parents hand down while the tree is walked.
    struct Context {
        engine::Affine toPixels;
    };

    void drawScene(engine::Scene* scene, const engine::Affine& designToTarget);
    void drawTransition(const engine::Director& director, const engine::Affine& designToTarget, int w, int h);
    void visit(const engine::Node* node, const Context& parent);
    void drawSelf(const engine::Node* node, const Context& ctx);

    void drawSprite(const engine::Sprite& sprite, const engine::Affine& toPixels);
    void erase(const engine::Sprite& sprite, const engine::Affine& toPixels);
    void drawButton(const engine::Button& button, const engine::Affine& toPixels);
    // An image by name over the node's content rectangle.
    void drawImage(const std::string& name, engine::Size content, const engine::Affine& toPixels, SDL_Color colour,
                   bool flipX = false, bool flipY = false);
    // A placeholder's label, upright, in the middle of its box (along the top edge of a see-through
    // one, clear of what shows through it), at a size readable on screen.
    void drawPlaceholderLabel(const std::string& text, engine::Size content, const engine::Affine& toPixels,
                              std::uint8_t opacity, bool alongTop);
    // The shapes put off while the scene was walked, now above all of it.
    void drawDeferredShapes();
    // Narrows the clip rectangle to a node-space rectangle's box on screen, for what is drawn next.
    void clipTo(engine::Size content, const engine::Affine& toPixels);
    // Narrows it for a clipping node's children, when a rectangle can stand for its stencil.
    void clipToStencil(const engine::ClippingNode& clip, const engine::Affine& toPixels);
    void drawLabel(const engine::Label& label, const engine::Affine& toPixels);
    // A texture of `pixels` size centred on `centre` (node space), at `pixelsPerPoint` on each axis.
    void drawCentred(SDL_Texture* texture, int pixelW, int pixelH, engine::Vec2 centre, const engine::Affine& toPixels,
                     SDL_Color colour);
    void drawProgressTimer(const engine::ProgressTimer& timer, const engine::Affine& toPixels);
    void drawSkeleton(const skeleton::SkeletonAnimation& skeleton, const engine::Affine& toPixels);
    void drawParticles(const engine::ParticleSystem& system, const engine::Affine& toPixels);

    // The node-space rectangle `area` of `content`, textured with the matching part of `texture`
    // (whole texture = whole content), transformed to pixels.
    void drawQuad(SDL_Texture* texture, engine::Size content, const engine::Rect& area, const engine::Affine& toPixels,
                  SDL_Color colour, bool flipX, bool flipY);
    void fillRect(int w, int h, SDL_Color colour);

    SDL_Texture* outgoingTarget(int w, int h);
    // Draws a grid node's picture rippled by its waves effect.
    void drawThroughGrid(const engine::NodeGrid& grid, const Context& parent);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextRenderer& text_;
    std::optional<SDL_Rect> clip_;
    engine::Affine designToTarget_;  // of the scene being drawn
    bool intoPicture_ = false;       // drawing into a render texture, where erasing means something
    const RenderTextureCanvas* canvas_ = nullptr;
    std::map<std::string, PlaceholderShape> shapes_;
    struct DeferredShape {
        PlaceholderShape shape;
        engine::Size content;
        engine::Affine toPixels;
        std::uint8_t opacity;
    };
    std::vector<DeferredShape> deferred_;
    std::vector<SDL_FRect> labels_;  // where the scene's placeholder labels went, in picture pixels
    bool inGrid_ = false;
    int frameW_ = 0, frameH_ = 0;
    TexturePtr gridTarget_;
    int gridW_ = 0, gridH_ = 0;
    TexturePtr outgoing_;
    int outgoingW_ = 0, outgoingH_ = 0;
};

}  // namespace desktop
