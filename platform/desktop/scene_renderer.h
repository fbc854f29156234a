#pragma once

#include <optional>
#include <string>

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
// to the target on each axis, as the exact-fit design resolution asks.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text)
        : renderer_(renderer), textures_(textures), text_(text) {}

    void drawFrame(const engine::Director& director);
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
    bool inGrid_ = false;
    int frameW_ = 0, frameH_ = 0;
    TexturePtr gridTarget_;
    int gridW_ = 0, gridH_ = 0;
    TexturePtr outgoing_;
    int outgoingW_ = 0, outgoingH_ = 0;
};

}  // namespace desktop
