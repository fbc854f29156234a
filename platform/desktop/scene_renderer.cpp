/*
 * Draws the director's scenes through SDL by walking the node tree with a transform from node
 * points to target pixels. A frame becomes one scene or a transition between two; each scene is
 * visited depth first, and each visited node is drawn by its kind, mostly as a textured quad. The
 * clip, the design transform and the flags for drawing into a picture or a grid are shared state
 * that methods save and put back around nested drawing. Placeholder shapes wait in a list until
 * their scene is done, and label boxes are remembered so that later labels can avoid them.
 */
#include "desktop/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "desktop/placeholder_shapes.h"
#include "desktop/render_texture_canvas.h"
#include "engine/asset_catalog.h"
#include "engine/clipping_node.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/node_grid.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/render_texture.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/web_view.h"
#include "skeleton/skeleton_animation.h"

namespace desktop {

using engine::Affine;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

SDL_Color tint(engine::Color3B c, std::uint8_t opacity) { return SDL_Color{c.r, c.g, c.b, opacity}; }

// Moves a point from node space to pixels and leaves the texture coordinates as given, so a caller
// can bend the geometry without bending what is sampled.
SDL_Vertex vertex(const Affine& t, Vec2 p, SDL_Color colour, float u, float v) {
    const Vec2 px = t.apply(p);
    return SDL_Vertex{SDL_FPoint{px.x, px.y}, colour, SDL_FPoint{u, v}};
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Where a tile of the outgoing scene starts to shrink, 0..1, for a tiled fade's direction.
float tileDelay(engine::TransitionKind kind, float fx, float fy) {
    // The result is near 0 for tiles that go first and near 1 for the last. With FadeTiledTopRight
    // a tile at (0.1, 0.1) gets 0.1 and one at (0.9, 0.9) gets 0.9, so the wave runs towards the
    // top right. Other kinds give 0, and all tiles shrink together.
    switch (kind) {
        case engine::TransitionKind::FadeTiledTopRight:
            return (fx + fy) / 2;
        case engine::TransitionKind::FadeTiledBottomLeft:
            return 1 - (fx + fy) / 2;
        case engine::TransitionKind::FadeTiledUp:
            return fy;
        case engine::TransitionKind::FadeTiledDown:
            return 1 - fy;
        default:
            return 0;
    }
}

// A small stable hash, so a particle keeps its direction from frame to frame.
float unitNoise(std::uint32_t seed) {
    seed ^= seed >> 16;
    seed *= 0x7feb352dU;
    seed ^= seed >> 15;
    seed *= 0x846ca68bU;
    seed ^= seed >> 16;
    // The low 24 bits over 2 to the 24th fit a float exactly, so the result can be 0 but stays
    // below 1.
    return static_cast<float>(seed & 0xFFFFFF) / static_cast<float>(0x1000000);
}

}  // namespace

// For a design of 540 x 960 on 270 x 480 pixels both scales are 0.5: the point (0, 0) lands on
// pixel (0, 480) and (540, 960) on (270, 0). A design side of zero gives scale 1 instead of a
// division by zero.
Affine SceneRenderer::designToPixels(Size design, int pixelWidth, int pixelHeight) {
    const float sx = design.width > 0 ? static_cast<float>(pixelWidth) / design.width : 1;
    const float sy = design.height > 0 ? static_cast<float>(pixelHeight) / design.height : 1;
    // Design space has its origin bottom left and y up; pixels start top left with y down.
    return Affine{sx, 0, 0, -sy, 0, static_cast<float>(pixelHeight)};
}

// The clear covers the whole target, which is what paints the bars beside the picture black. An
// empty picture rectangle ends the frame there, with nothing but black.
void SceneRenderer::drawFrame(const engine::Director& director, const SDL_Rect& picture) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const int w = picture.w, h = picture.h;
    if (w <= 0 || h <= 0) return;
    // Everything below draws relative to the picture, as if it were the whole target.
    SDL_RenderSetViewport(renderer_, &picture);
    // Set before any node is drawn: the grid effect sizes its texture by these, and placeholder
    // labels use them to tell what lies off the picture.
    frameW_ = w;
    frameH_ = h;
    const Affine toPixels = designToPixels(director.getWinSize(), w, h);
    // Both conditions are needed, because the tiled fades draw the outgoing scene without testing
    // it for null.
    if (director.getOutgoingScene() && director.isTransitionRunning()) {
        drawTransition(director, toPixels, w, h);
    } else if (engine::Scene* running = director.getRunningScene()) {
        drawScene(running, toPixels);
    }
    // Reading the frame back takes the viewport's area: leave the whole target to it.
    SDL_RenderSetViewport(renderer_, nullptr);
}

// Starts each scene with no clip, no waiting shapes and no remembered labels, so that two scenes
// drawn in one transition do not affect each other. The design transform is kept in
// designToTarget_ for stencils and grids, which need it deep in the tree where only the node's own
// transform is passed along.
void SceneRenderer::drawScene(engine::Scene* scene, const Affine& designToTarget) {
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    designToTarget_ = designToTarget;
    deferred_.clear();
    labels_.clear();
    visit(scene, Context{designToTarget});
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Comes after the clip is lifted, so these shapes lie above the whole scene and no clipping
    // node cuts them. It must also come before the method returns: in a transition the render
    // target changes next.
    drawDeferredShapes();
}

void SceneRenderer::drawDeferredShapes() {
    // Each entry holds its finished pixel transform, so the tree is not needed again. Shapes are
    // drawn in the order the walk met them.
    for (const DeferredShape& s : deferred_) drawPlaceholderShape(renderer_, s.shape, s.content, s.toPixels, s.opacity);
    deferred_.clear();
}

// Blends two scenes by the progress p, held to 0..1. Fade and None share the way through black;
// the other kinds go to the tiles.
void SceneRenderer::drawTransition(const engine::Director& director, const Affine& toPixels, int w, int h) {
    engine::Scene* incoming = director.getRunningScene();
    engine::Scene* outgoing = director.getOutgoingScene();
    const engine::Transition& t = director.getTransition();
    const float p = clamp01(director.getTransitionProgress());

    if (t.kind == engine::TransitionKind::Fade || t.kind == engine::TransitionKind::None) {
        // Through black: the old scene darkens during the first half, the new one lightens after.
        const bool first = p < 0.5f;
        if (engine::Scene* shown = first ? outgoing : incoming) drawScene(shown, toPixels);
        // At p = 0.25 the old scene lies under black of strength 0.5; at p = 0.5 the new scene is
        // chosen with strength 1, so the swap itself is hidden; at p = 0.75 the strength is 0.5
        // again.
        const float dark = first ? p * 2 : (1 - p) * 2;
        fillRect(w, h, SDL_Color{0, 0, 0, static_cast<std::uint8_t>(clamp01(dark) * 255)});
        return;
    }

    // Tiled fades: the new scene lies below; tiles of the old one shrink away across the screen.
    if (incoming) drawScene(incoming, toPixels);
    SDL_Texture* target = outgoingTarget(w, h);
    // With no texture to hold the old scene, the new one already drawn stays as the whole picture.
    if (!target) return;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    // Opaque black, not transparent: where the old scene draws nothing, its tiles must still cover
    // the new scene below.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawScene(outgoing, toPixels);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, nullptr);

    constexpr int kColumns = 12, kRows = 20;
    constexpr float kSpread = 0.6f;  // the share of the transition over which the wave crosses
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const float fx = (col + 0.5f) / kColumns;
            const float fy = 1 - (row + 0.5f) / kRows;  // rows run down the screen; y runs up
            const float start = tileDelay(t.kind, fx, fy) * kSpread;
            // Each tile takes the remaining 0.4 of the transition to vanish. With a delay of 0.5
            // it starts at p = 0.3, has half its size at p = 0.5 and is gone at p = 0.7. Even a
            // delay of 1 starts at 0.6 and ends at p = 1, so no tile is left over.
            const float q = clamp01((p - start) / (1 - kSpread));
            const float scale = 1 - q;
            if (scale <= 0) continue;
            // Whole-pixel tile edges, so untouched neighbours meet without a seam.
            const int x0 = col * w / kColumns, x1 = (col + 1) * w / kColumns;
            const int y0 = row * h / kRows, y1 = (row + 1) * h / kRows;
            const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
            const float tw = static_cast<float>(src.w) * scale, th = static_cast<float>(src.h) * scale;
            // Half of the lost width and height goes to each side, so a tile shrinks about its own
            // centre.
            const SDL_FRect dst{static_cast<float>(x0) + (static_cast<float>(src.w) - tw) / 2,
                                static_cast<float>(y0) + (static_cast<float>(src.h) - th) / 2, tw, th};
            SDL_RenderCopyF(renderer_, target, &src, &dst);
        }
    }
}

// Keeps one texture between frames and makes a new one when the size changes. A failed creation
// leaves it null, so the next call tries again. The pixels of the last use are still in it, and
// the caller has to clear them.
SDL_Texture* SceneRenderer::outgoingTarget(int w, int h) {
    if (!outgoing_ || outgoingW_ != w || outgoingH_ != h) {
        outgoing_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h));
        outgoingW_ = w;
        outgoingH_ = h;
    }
    return outgoing_.get();
}

// Draws one node and its children into the render target the caller has set. It may be called
// while a scene is being drawn, so the clip, the design transform and the picture flag are saved
// first and put back at the end. The clip is dropped for the duration because its pixels belong to
// the other target.
void SceneRenderer::drawTree(const Node& node, const Affine& designToTarget) {
    const std::optional<SDL_Rect> clip = clip_;
    const Affine design = designToTarget_;
    const bool into = intoPicture_;
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    intoPicture_ = true;
    designToTarget_ = designToTarget;
    // visit applies the node's own transform, so only the parent's is added here; using the node's
    // world transform would count its own twice. A node without a parent is placed in design space
    // by its own transform alone.
    const Node* parent = node.getParent();
    visit(&node, Context{parent ? designToTarget * parent->nodeToWorldTransform() : designToTarget});
    intoPicture_ = into;
    designToTarget_ = design;
    clip_ = clip;
    SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
}

// Draws a subtree: children with a negative order, the node, then the other children, all under
// the clip the node may have narrowed. An invisible node hides its children too.
void SceneRenderer::visit(const Node* node, const Context& parent) {
    if (!node->isVisible()) return;
    // drawThroughGrid calls visit again with the same node, and inGrid_ is what makes that second
    // call go on to ordinary drawing instead of recursing without end. It also means a grid inside
    // an active grid is drawn without its own effect. Grids are drawn flat into render textures,
    // whose size need not be the frame's.
    if (auto* grid = dynamic_cast<const engine::NodeGrid*>(node);
        grid && grid->getGridEffect().active && !intoPicture_ && !inGrid_) {
        drawThroughGrid(*grid, parent);
        return;
    }
    Context ctx{parent.toPixels * node->nodeToParentTransform()};
    // Saved before either kind of clipping below, since both narrow clip_ for this node and its
    // children.
    const std::optional<SDL_Rect> outerClip = clip_;
    if (auto* widget = dynamic_cast<const engine::Widget*>(node); widget && widget->isClippingChildren())
        clipTo(node->getContentSize(), ctx.toPixels);
    if (auto* clipping = dynamic_cast<const engine::ClippingNode*>(node)) clipToStencil(*clipping, ctx.toPixels);

    // Children below zero lie under their parent, the rest above it.
    const std::vector<Node*> children = node->sortedChildren();
    auto it = children.begin();
    for (; it != children.end() && (*it)->getLocalZOrder() < 0; ++it) visit(*it, ctx);
    drawSelf(node, ctx);
    for (; it != children.end(); ++it) visit(*it, ctx);

    // The clip must not reach the node's siblings. SDL is told only when the rectangle differs
    // from the one on entry, which spares a call for each node that clips nothing.
    if (clip_.has_value() != outerClip.has_value() ||
        (clip_ && (clip_->x != outerClip->x || clip_->y != outerClip->y || clip_->w != outerClip->w ||
                   clip_->h != outerClip->h))) {
        clip_ = outerClip;
        SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
    }
}

// Works in two passes: the subtree is drawn flat into a transparent texture of the frame's size,
// then the texture is drawn over a mesh with displaced points. Because the sizes agree, the
// transforms and the clip rectangle hold unchanged in the first pass.
void SceneRenderer::drawThroughGrid(const engine::NodeGrid& grid, const Context& parent) {
    const engine::GridEffectState& effect = grid.getGridEffect();
    const int w = frameW_, h = frameH_;
    if (!gridTarget_ || gridW_ != w || gridH_ != h) {
        gridTarget_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h));
        gridW_ = w;
        gridH_ = h;
        if (gridTarget_) SDL_SetTextureBlendMode(gridTarget_.get(), SDL_BLENDMODE_BLEND);
    }
    // Without a texture the node is still shown, only without waves.
    if (!gridTarget_) {
        inGrid_ = true;
        visit(&grid, parent);
        inGrid_ = false;
        return;
    }
    // The node's picture first, flat, into a frame-sized texture of its own.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    const std::optional<SDL_Rect> clip = clip_;
    SDL_SetRenderTarget(renderer_, gridTarget_.get());
    // Transparent, so that what the scene has drawn so far shows wherever this node paints
    // nothing.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
    inGrid_ = true;
    visit(&grid, parent);
    inGrid_ = false;
    SDL_SetRenderTarget(renderer_, previous);
    clip_ = clip;
    SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);

    // Then that picture over a mesh of the effect's grid across the design space, each point moved
    // along the waves: sine waves running diagonally, `waves` of them over the run.
    const int cols = std::clamp(static_cast<int>(effect.gridSize.width), 1, 64);
    const int rows = std::clamp(static_cast<int>(effect.gridSize.height), 1, 64);
    const float fraction = effect.duration > 0 ? effect.time / effect.duration : 0;
    // The phase grows with time, and that makes the waves travel. Halfway through an effect with 4
    // waves it is 0.5 * 4 * 2 pi, two full turns. A duration of zero keeps the phase at 0.
    const float phase = fraction * static_cast<float>(effect.waves) * 2 * std::numbers::pi_v<float>;
    Affine inverse;
    if (!designToTarget_.invert(inverse)) return;
    // The design size is recovered from the transform: with a scale of 0.5 and a frame of 270 x
    // 480, pixel (270, 0) goes back to the point (540, 960).
    const Vec2 designSize = inverse.apply(Vec2{static_cast<float>(w), 0});  // the design top-right corner
    std::vector<SDL_Vertex> mesh;
    mesh.reserve(static_cast<size_t>((cols + 1) * (rows + 1)));
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            const Vec2 p{designSize.x * static_cast<float>(c) / static_cast<float>(cols),
                         designSize.y * static_cast<float>(r) / static_cast<float>(rows)};
            // The offset is in design points. Points with equal x + y move together, and about 628
            // points along that sum make one full wave.
            const float wave = std::sin(phase + (p.x + p.y) * 0.01f) * effect.amplitude;
            const Vec2 moved{p.x + (effect.horizontal ? wave : 0), p.y + (effect.vertical ? wave : 0)};
            // The texture coordinate comes from the unmoved point and the position from the moved
            // one. Using the moved point for both would show the picture undistorted.
            const Vec2 at = designToTarget_.apply(p);
            mesh.push_back(vertex(designToTarget_, moved, SDL_Color{255, 255, 255, 255}, at.x / static_cast<float>(w),
                                  at.y / static_cast<float>(h)));
        }
    }
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(cols * rows * 6));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // A row has cols + 1 points. With 2 columns the first cell has i = 0 and gives the
            // triangles 0, 1, 4 and 0, 4, 3.
            const int i = r * (cols + 1) + c;
            for (int k : {i, i + 1, i + cols + 2, i, i + cols + 2, i + cols + 1}) indices.push_back(k);
        }
    }
    SDL_RenderGeometry(renderer_, gridTarget_.get(), mesh.data(), static_cast<int>(mesh.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SceneRenderer::clipToStencil(const engine::ClippingNode& clip, const Affine& toPixels) {
    // The stencil's box stands for its shape. An inverted stencil would need a hole cut out, which
    // a clip rectangle cannot do: its children are drawn unclipped.
    Node* stencil = clip.getStencil();
    // Tested before the stencil itself, so an inverted node with no stencil is also left
    // unclipped.
    if (clip.isInverted()) return;
    if (!stencil || !stencil->isVisible()) {
        clipTo(Size{0, 0}, toPixels);  // nothing shows through no stencil
        return;
    }
    // A stencil outside the tree is placed in the clipping node's space.
    const Affine stencilToPixels = stencil->getParent() ? designToTarget_ * stencil->nodeToWorldTransform()
                                                        : toPixels * stencil->nodeToParentTransform();
    clipTo(stencil->getContentSize(), stencilToPixels);
}

// Narrows the current clip to a content box. The result is stored in clip_ as well as given to
// SDL, and visit later puts the outer one back.
void SceneRenderer::clipTo(Size content, const Affine& toPixels) {
    // The box on screen of the content rectangle: exact for unrotated nodes, which is how the game
    // clips.
    const Rect box = engine::transformRect(Rect{0, 0, content.width, content.height}, toPixels);
    // The design transform turns y over, so the transformed rectangle may come with its ends
    // swapped; they are put in order before the rounding.
    const float x0 = std::min(box.minX(), box.maxX()), x1 = std::max(box.minX(), box.maxX());
    const float y0 = std::min(box.minY(), box.maxY()), y1 = std::max(box.minY(), box.maxY());
    // Rounds outwards so that partly covered pixels stay visible: a box from 10.4 to 20.2 becomes
    // x = 10 with a width of 11.
    SDL_Rect r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    r.w = std::max(0, static_cast<int>(std::ceil(x1)) - r.x);
    r.h = std::max(0, static_cast<int>(std::ceil(y1)) - r.y);
    // Nested clips can only shrink. When the two do not meet, the result is an empty rectangle,
    // not the outer clip.
    if (clip_) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&*clip_, &r, &both)) both = SDL_Rect{clip_->x, clip_->y, 0, 0};
        r = both;
    }
    // clip_ keeps the empty rectangle itself and not the off-screen pixel given to SDL below, so a
    // clip nested inside it also comes out empty.
    clip_ = r;
    // An empty clip rectangle would mean "no clipping" to SDL; one pixel off screen hides all.
    if (r.w == 0 || r.h == 0) {
        SDL_Rect none{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &none);
    } else {
        SDL_RenderSetClipRect(renderer_, &r);
    }
}

// Picks the drawing by the node's type, and the first match wins, so a class derived from another
// in this chain has to be tested before its base. A node of none of these types draws nothing
// itself, though visit still draws its children.
void SceneRenderer::drawSelf(const Node* node, const Context& ctx) {
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        drawSprite(*sprite, ctx.toPixels);
    } else if (auto* button = dynamic_cast<const engine::Button*>(node)) {
        drawButton(*button, ctx.toPixels);
    } else if (auto* picture = dynamic_cast<const engine::RenderTexture*>(node)) {
        // Null without a canvas or while nothing has been painted into the render texture; then
        // nothing is drawn for it.
        SDL_Texture* texture = canvas_ ? canvas_->pictureOf(*picture) : nullptr;
        const Size content = picture->getContentSize();
        if (texture && picture->getOpacity() > 0)
            drawQuad(texture, content, Rect{0, 0, content.width, content.height}, ctx.toPixels,
                     tint(picture->getColor(), picture->getOpacity()), false, false);
    } else if (auto* web = dynamic_cast<const engine::WebView*>(node)) {
        // Nothing is fetched: a box naming the page stands where it would show.
        const Size content = web->getContentSize();
        if (SDL_Texture* box = textures_.box("web page: " + web->getURL(), content)) {
            drawQuad(box, content, Rect{0, 0, content.width, content.height}, ctx.toPixels,
                     tint(web->getColor(), web->getOpacity()), false, false);
            drawPlaceholderLabel("web page: " + web->getURL(), content, ctx.toPixels, web->getOpacity(),
                                 isSeeThroughPlaceholder(content));
        }
    } else if (auto* item = dynamic_cast<const engine::MenuItemImage*>(node)) {
        // A disabled item without a disabled image falls through to the next tests: it shows its
        // selected image if it is selected and has one, and otherwise the normal one.
        const std::string& shown = !item->isEnabled() && !item->getDisabledImage().empty()   ? item->getDisabledImage()
                                   : item->isSelected() && !item->getSelectedImage().empty() ? item->getSelectedImage()
                                                                                             : item->getNormalImage();
        drawImage(shown, item->getContentSize(), ctx.toPixels, tint(item->getColor(), item->getOpacity()));
    } else if (auto* label = dynamic_cast<const engine::Label*>(node)) {
        drawLabel(*label, ctx.toPixels);
    } else if (auto* timer = dynamic_cast<const engine::ProgressTimer*>(node)) {
        drawProgressTimer(*timer, ctx.toPixels);
    } else if (auto* puppy = dynamic_cast<const skeleton::SkeletonAnimation*>(node)) {
        drawSkeleton(*puppy, ctx.toPixels);
    } else if (auto* particles = dynamic_cast<const engine::ParticleSystem*>(node)) {
        drawParticles(*particles, ctx.toPixels);
    }
}

void SceneRenderer::drawSprite(const engine::Sprite& sprite, const Affine& toPixels) {
    const Size content = sprite.getContentSize();
    if (content.width == 0 || content.height == 0 || sprite.getOpacity() == 0) return;
    if (sprite.getBlendMode() == engine::BlendMode::Erase) {
        // Erasing only means something inside a render texture; on the screen it would punch a hole.
        if (intoPicture_) erase(sprite, toPixels);
        return;
    }
    drawImage(sprite.getImageName(), content, toPixels, tint(sprite.getColor(), sprite.getOpacity()),
              sprite.isFlippedX(), sprite.isFlippedY());
}

// Reduces the colour and alpha already in the target by the sprite's alpha. An opaque pixel leaves
// nothing, one of half strength leaves about half, and the sprite's opacity scales the effect.
void SceneRenderer::erase(const engine::Sprite& sprite, const Affine& toPixels) {
    const Size content = sprite.getContentSize();
    const std::string& name = sprite.getImageName();
    SDL_Texture* texture = textures_.image(name, engine::Engine::current().assets().imageSize(name).value_or(content));
    if (!texture) return;
    // Keeps what lies under the sprite by as much as the sprite is transparent. Renderers without
    // custom blending (the software one) clear the sprite's whole box instead.
    static const SDL_BlendMode kErase =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_Color colour{255, 255, 255, sprite.getOpacity()};
    if (SDL_SetTextureBlendMode(texture, kErase) != 0) {
        // With no blending, the all-zero colour multiplies each texel to transparent black and
        // writes that over the quad.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        colour = SDL_Color{0, 0, 0, 0};
    }
    drawQuad(texture, content, Rect{0, 0, content.width, content.height}, toPixels, colour, sprite.isFlippedX(),
             sprite.isFlippedY());
    // drawImage sets no blend mode of its own, so a texture left in the erasing mode would go on
    // erasing when the same image is drawn normally.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::drawButton(const engine::Button& button, const Affine& toPixels) {
    const Size content = button.getContentSize();
    engine::Color3B colour = button.getColor();
    // Takes three fifths of each channel, so 255 becomes 153. The products are computed as int and
    // do not overflow a byte.
    if (!button.isBright() || !button.isEnabled())
        colour = {static_cast<std::uint8_t>(colour.r * 3 / 5), static_cast<std::uint8_t>(colour.g * 3 / 5),
                  static_cast<std::uint8_t>(colour.b * 3 / 5)};
    Affine t = toPixels;
    if (button.isHighlighted() && button.isPressedActionEnabled()) {
        // The pressed grow, about the centre.
        const float z = 1 + button.getZoomScale();
        const Vec2 c{content.width / 2, content.height / 2};
        // The offset keeps the centre in place. For a width of 100 and a zoom scale of 0.1, z is
        // 1.1 and the shift -5, so the button spans -5 to 105. The scaling stands on the right of
        // the product and so acts in the button's own space.
        t = toPixels * Affine{z, 0, 0, z, c.x * (1 - z), c.y * (1 - z)};
    }
    drawImage(button.getShownImage(), content, t, tint(colour, button.getOpacity()), button.isFlippedX(),
              button.isFlippedY());
}

// The common way for sprites, buttons and menu items to show a named image. The texture is
// requested at the catalog's size, or the node's where the catalog has none, and then stretched
// over the node's content. An image without a file is drawn as its listed shape if it has one,
// otherwise as a box with a label.
void SceneRenderer::drawImage(const std::string& name, Size content, const Affine& toPixels, SDL_Color colour,
                              bool flipX, bool flipY) {
    if (name.empty() || content.width == 0 || content.height == 0 || colour.a == 0) return;
    const Size catalog = engine::Engine::current().assets().imageSize(name).value_or(content);
    SDL_Texture* texture = textures_.image(name, catalog);
    if (!texture) return;
    if (!textures_.isRealImage(name)) {
        if (auto shape = shapes_.find(name); shape != shapes_.end()) {
            // Only drawScene empties the deferred list, and by then another target is set, so a
            // shape meant for a render texture has to be drawn now.
            if (intoPicture_) {
                drawPlaceholderShape(renderer_, shape->second, content, toPixels, colour.a);
            } else {
                deferred_.push_back({shape->second, content, toPixels, colour.a});
            }
            return;
        }
    }
    drawQuad(texture, content, Rect{0, 0, content.width, content.height}, toPixels, colour, flipX, flipY);
    // A label painted into a picture would smear with every stroke of a brush.
    if (!textures_.isRealImage(name) && !intoPicture_)
        drawPlaceholderLabel(placeholderLabel(name), content, toPixels, colour.a, isSeeThroughPlaceholder(catalog));
}

// Writes a name over a placeholder box, upright however the box is turned: white text on a dark
// edge. It sizes the type to the box, finds a place within the frame, records that place in
// labels_ and then draws both layers.
void SceneRenderer::drawPlaceholderLabel(const std::string& text, Size content, const Affine& toPixels,
                                         std::uint8_t opacity, bool alongTop) {
    // The box as it shows: its sides in pixels, whatever its scale or turn.
    const float pixelsW = content.width * std::hypot(toPixels.a, toPixels.b);
    const float pixelsH = content.height * std::hypot(toPixels.c, toPixels.d);
    if (text.empty() || opacity == 0 || pixelsW < 24 || pixelsH < 12) return;
    // A box wholly off the picture (a bucket thrown off the screen) has nothing to name there.
    float left = INFINITY, right = -INFINITY, low = INFINITY, high = -INFINITY;
    for (Vec2 corner :
         {Vec2{0, 0}, Vec2{content.width, 0}, Vec2{0, content.height}, Vec2{content.width, content.height}}) {
        const Vec2 p = toPixels.apply(corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    if (right < 0 || left > static_cast<float>(frameW_) || high < 0 || low > static_cast<float>(frameH_)) return;
    constexpr int kLargest = 15, kSmallest = 9, kOutline = 2;
    // Widths in steps of 8 pixels, so a box that scales in an animation does not make a new text a
    // frame; a narrow box's label may reach past its sides rather than stand in a tower of lines.
    int wrap = std::max(80, static_cast<int>(pixelsW - 6) / 8 * 8);
    // Smaller type until every word fits across the box; lines break between words, never inside one.
    int pointSize = std::clamp(static_cast<int>(pixelsH / 3), kSmallest, kLargest);
    const TextStyle edgeStyle{true, kOutline, true}, insideStyle{true, 0, true};
    int widest = text_.widestWord("", pointSize, text, edgeStyle);
    while (widest > wrap && pointSize > kSmallest) widest = text_.widestWord("", --pointSize, text, edgeStyle);
    // A word still too wide at the smallest size widens the wrap instead of being broken.
    wrap = std::max(wrap, widest);
    TextRenderer::Text edge = text_.render("", pointSize, text, wrap, edgeStyle);
    if (!edge.texture) return;
    const float textW = static_cast<float>(edge.width), textH = static_cast<float>(edge.height);
    const Vec2 top = toPixels.apply(Vec2{content.width / 2, content.height});
    Vec2 at = toPixels.apply(Vec2{content.width / 2, content.height / 2});
    // The inner max keeps the upper limit from falling below the lower one when the text is larger
    // than the frame, as std::clamp requires.
    auto onScreen = [&](Vec2 p) {
        // A box reaching past the picture's edge keeps its label where it can be read.
        return Vec2{std::clamp(p.x, textW / 2, std::max(textW / 2, static_cast<float>(frameW_) - textW / 2)),
                    std::clamp(p.y, textH / 2, std::max(textH / 2, static_cast<float>(frameH_) - textH / 2))};
    };
    auto rect = [&](Vec2 p) { return SDL_FRect{p.x - textW / 2, p.y - textH / 2, textW, textH}; };
    if (alongTop) {
        // Just inside the top edge, then further down while it would cover a label already drawn
        // there (a tub's back and front share their box).
        const Vec2 down = at - top;
        const float length = std::hypot(down.x, down.y);
        if (length > 0) {
            const Vec2 step = down * (1 / length);
            // Measured along the box's own way from top to centre, so it follows a turned box. For
            // text 20 pixels high the first place is 14 below the top edge and the next 36.
            at = onScreen(top + step * (textH / 2 + 4));
            // Moves down at most four times, then the label stays where it is even if it covers
            // another, so a crowded spot cannot hold up the frame.
            for (int tries = 0; tries < 4; ++tries) {
                const SDL_FRect mine = rect(at);
                const bool covers = std::any_of(labels_.begin(), labels_.end(), [&](const SDL_FRect& other) {
                    return SDL_HasIntersectionF(&mine, &other);
                });
                if (!covers) break;
                at = onScreen(at + step * (textH + 2));
            }
        }
    } else {
        at = onScreen(at);
    }
    // Centred labels are recorded too. They do not look for a free place themselves, but later
    // labels along a top edge avoid them.
    labels_.push_back(rect(at));
    auto place = [&](const TextRenderer::Text& t, SDL_Color colour) {
        const SDL_FRect box{at.x - static_cast<float>(t.width) / 2, at.y - static_cast<float>(t.height) / 2,
                            static_cast<float>(t.width), static_cast<float>(t.height)};
        SDL_SetTextureColorMod(t.texture, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(t.texture, colour.a);
        SDL_RenderCopyF(renderer_, t.texture, nullptr, &box);
        // The text texture belongs to the text renderer, so the tint is taken off again before
        // anyone else draws with it.
        SDL_SetTextureColorMod(t.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(t.texture, 255);
    };
    place(edge, SDL_Color{20, 20, 20, opacity});
    // The edge is as much wider as it is thick on each side: the same lines break at the same words.
    TextRenderer::Text inside = text_.render("", pointSize, text, wrap - 2 * kOutline, insideStyle);
    if (inside.texture) place(inside, SDL_Color{255, 255, 255, opacity});
}

// Draws the part `area` of a node whose whole content the texture covers. An area smaller than the
// content shows the matching part of the image without squeezing it: 0 to 40 of a width of 100
// samples u from 0 to 0.4, or from 1 to 0.6 when flipped in x.
void SceneRenderer::drawQuad(SDL_Texture* texture, Size content, const Rect& area, const Affine& toPixels,
                             SDL_Color colour, bool flipX, bool flipY) {
    auto uv = [&](Vec2 p) {
        float u = content.width != 0 ? p.x / content.width : 0;
        float v = content.height != 0 ? 1 - p.y / content.height : 0;  // texture rows run down
        if (flipX) u = 1 - u;
        if (flipY) v = 1 - v;
        return std::array<float, 2>{u, v};
    };
    const std::array<Vec2, 4> corners{Vec2{area.minX(), area.minY()}, Vec2{area.maxX(), area.minY()},
                                      Vec2{area.maxX(), area.maxY()}, Vec2{area.minX(), area.maxY()}};
    std::array<SDL_Vertex, 4> v{};
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto [u, tv] = uv(corners[i]);
        v[i] = vertex(toPixels, corners[i], colour, u, tv);
    }
    // Corners run round from the bottom left, and the two triangles share the diagonal from 0 to
    // 2.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v.data(), 4, kIndices, 6);
}

// Renders the outline first and the fill after it, both about the centre of the label's content. A
// size of 24 at half scale is rendered at 12, and a label too small to round to one pixel is left
// out.
void SceneRenderer::drawLabel(const engine::Label& label, const Affine& toPixels) {
    if (label.getString().empty() || label.getOpacity() == 0) return;
    // Text is made at the size it shows on screen, so it stays sharp at any window size.
    const float pixelsPerPoint = std::hypot(toPixels.c, toPixels.d);
    const int pointSize = static_cast<int>(std::lround(label.getFontSize() * pixelsPerPoint));
    if (pointSize < 1) return;
    const Size content = label.getContentSize();
    const Vec2 centre{content.width / 2, content.height / 2};
    const engine::Color3B node = label.getColor();
    const std::uint8_t opacity = label.getOpacity();
    auto mix = [&](engine::Color4B c) {
        // Multiplies the text's colour by the node's: an alpha of 200 under an opacity of 128
        // becomes 100.
        return SDL_Color{static_cast<std::uint8_t>(c.r * node.r / 255), static_cast<std::uint8_t>(c.g * node.g / 255),
                         static_cast<std::uint8_t>(c.b * node.b / 255), static_cast<std::uint8_t>(c.a * opacity / 255)};
    };
    const int outline = static_cast<int>(std::lround(static_cast<float>(label.getOutlineWidth()) * pixelsPerPoint));
    // A thin outline can round to zero pixels in a small window, 1 point at a scale of 0.4 for
    // instance, and is then skipped.
    if (label.getOutlineWidth() > 0 && outline > 0) {
        TextRenderer::Text edge =
            text_.render(label.getFontFile(), pointSize, label.getString(), 0, {label.isBold(), outline});
        if (edge.texture)
            drawCentred(edge.texture, edge.width, edge.height, centre, toPixels, mix(label.getOutlineColor()));
    }
    TextRenderer::Text fill = text_.render(label.getFontFile(), pointSize, label.getString(), 0, {label.isBold(), 0});
    if (fill.texture) drawCentred(fill.texture, fill.width, fill.height, centre, toPixels, mix(label.getTextColor()));
}

void SceneRenderer::drawCentred(SDL_Texture* texture, int pixelW, int pixelH, Vec2 centre, const Affine& toPixels,
                                SDL_Color colour) {
    // Divides the pixel size by the scale that toPixels will apply again, so the text shows pixel
    // for pixel yet still turns with its node. Text 60 pixels wide at scale 0.5 becomes a quad of
    // 120 points. A scale of zero is turned away before the division.
    const float sx = std::hypot(toPixels.a, toPixels.b), sy = std::hypot(toPixels.c, toPixels.d);
    if (sx <= 0 || sy <= 0) return;
    const Size size{static_cast<float>(pixelW) / sx, static_cast<float>(pixelH) / sy};
    const Affine shift{1, 0, 0, 1, centre.x - size.width / 2, centre.y - size.height / 2};
    drawQuad(texture, size, Rect{0, 0, size.width, size.height}, toPixels * shift, colour, false, false);
}

// Shows part of the timer's sprite according to the percentage: a bar as a partial quad, the
// radial kind as a fan of triangles. The colour and flips come from the sprite, the size from the
// timer, and the two opacities are multiplied.
void SceneRenderer::drawProgressTimer(const engine::ProgressTimer& timer, const Affine& toPixels) {
    const engine::Sprite* sprite = timer.getSprite();
    const Size content = timer.getContentSize();
    if (!sprite || content.width == 0 || content.height == 0 || timer.getPercentage() <= 0) return;
    const std::string& name = sprite->getImageName();
    const Size catalog = engine::Engine::current().assets().imageSize(name).value_or(content);
    SDL_Texture* texture = textures_.image(name, catalog);
    if (!texture) return;
    const auto opacity = static_cast<std::uint8_t>(timer.getOpacity() * sprite->getOpacity() / 255);
    const engine::Color3B c = sprite->getColor();
    const SDL_Color colour = tint(c, opacity);
    const bool flipX = sprite->isFlippedX(), flipY = sprite->isFlippedY();

    if (timer.getType() == engine::ProgressTimer::Type::Bar) {
        drawQuad(texture, content, timer.filledRect(), toPixels, colour, flipX, flipY);
        return;
    }

    // Radial: a fan from the midpoint, sweeping clockwise from straight up (anticlockwise reversed).
    const Vec2 centre{timer.getMidpoint().x * content.width, timer.getMidpoint().y * content.height};
    // 25 percent is a quarter turn; anything above 100 is drawn as a full one.
    const float sweep = std::min(timer.getPercentage(), 100.0f) / 100.0f * 2 * std::numbers::pi_v<float>;
    const float direction = timer.isReverseDirection() ? -1.0f : 1.0f;
    const Rect box{0, 0, content.width, content.height};
    // Follows a ray from the centre to the nearest side of the box. In a 100 x 100 box with a
    // central midpoint, angle 0 meets the top at (50, 100) and a quarter turn meets the right side
    // at (100, 50). Directions almost parallel to a side skip it, which avoids dividing by nearly
    // zero.
    auto edgePoint = [&](float angle) {
        const float dx = std::sin(angle) * direction, dy = std::cos(angle);
        float t = std::numeric_limits<float>::max();
        if (dx > 1e-6f) t = std::min(t, (box.maxX() - centre.x) / dx);
        if (dx < -1e-6f) t = std::min(t, (box.minX() - centre.x) / dx);
        if (dy > 1e-6f) t = std::min(t, (box.maxY() - centre.y) / dy);
        if (dy < -1e-6f) t = std::min(t, (box.minY() - centre.y) / dy);
        return Vec2{centre.x + dx * t, centre.y + dy * t};
    };
    auto uvOf = [&](Vec2 p) {
        float u = p.x / content.width, v = 1 - p.y / content.height;
        return SDL_FPoint{flipX ? 1 - u : u, flipY ? 1 - v : v};
    };
    constexpr int kSteps = 90;
    // A full turn has 90 steps of 4 degrees, and a quarter needs 22.5, rounded up to 23. At least
    // one step is kept, so a tiny percentage still yields a triangle.
    const int steps = std::max(1, static_cast<int>(std::ceil(kSteps * sweep / (2 * std::numbers::pi_v<float>))));
    std::vector<SDL_Vertex> fan;
    fan.reserve(static_cast<size_t>(steps) + 2);
    fan.push_back(vertex(toPixels, centre, colour, uvOf(centre).x, uvOf(centre).y));
    // Runs through `steps` itself: that many triangles need one more rim point, and with the
    // centre the fan has steps + 2 points.
    for (int i = 0; i <= steps; ++i) {
        const Vec2 p = edgePoint(sweep * static_cast<float>(i) / static_cast<float>(steps));
        const SDL_FPoint uv = uvOf(p);
        fan.push_back(vertex(toPixels, p, colour, uv.x, uv.y));
    }
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(steps) * 3);
    for (int i = 1; i <= steps; ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    SDL_RenderGeometry(renderer_, texture, fan.data(), static_cast<int>(fan.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SceneRenderer::drawSkeleton(const skeleton::SkeletonAnimation& skeleton, const Affine& toPixels) {
    // No skeletal drawing: a box of the skeleton's bounds, with the animation it plays written low
    // in it, so a player sees the puppy change its mood.
    const Size content = skeleton.getContentSize();
    if (content.width == 0 || content.height == 0 || skeleton.getOpacity() == 0) return;
    const SDL_Color colour = tint(skeleton.getColor(), skeleton.getOpacity());
    if (SDL_Texture* box = textures_.box(skeleton.getJsonFile(), content)) {
        drawQuad(box, content, Rect{0, 0, content.width, content.height}, toPixels, colour, false, false);
        drawPlaceholderLabel(placeholderLabel(skeleton.getJsonFile()), content, toPixels, skeleton.getOpacity(), true);
    }
    const std::string animation = skeleton.getCurrentAnimation(0);
    const float pixelsPerPoint = std::hypot(toPixels.c, toPixels.d);
    // One twelfth of the height, held between 10 and 28 points and then scaled: a height of 240
    // gives 20 points, or 10 pixels at half scale.
    const int pointSize = static_cast<int>(std::lround(std::clamp(content.height / 12, 10.0f, 28.0f) * pixelsPerPoint));
    if (animation.empty() || pointSize < 1) return;
    TextRenderer::Text text = text_.render("", pointSize, animation);
    if (text.texture)
        drawCentred(text.texture, text.width, text.height, Vec2{content.width / 2, content.height / 4}, toPixels,
                    SDL_Color{40, 40, 40, skeleton.getOpacity()});
}

// Keeps no particles between frames. Particle i is born at i / 40 seconds, and its place, size and
// colour follow from its number and the elapsed time, so drawing the same moment again gives the
// same dots.
void SceneRenderer::drawParticles(const engine::ParticleSystem& system, const Affine& toPixels) {
    if (!system.isActive()) return;
    // The plist's look is not modelled: a steady spray of dots from the emitter, each living a
    // short while and fading from the start colour to the end colour.
    constexpr int kPerSecond = 40;
    constexpr float kLife = 0.9f;
    constexpr float kSpeed = 160;  // design points a second
    constexpr float kDot = 6;
    const float elapsed = static_cast<float>(system.getElapsed());
    // Only numbers that can still be alive are visited: at 2.5 seconds, from about 64 to 100. The
    // age test in the loop drops those that rounding lets in at either end.
    const int newest = static_cast<int>(elapsed * kPerSecond);
    const int oldest = std::max(0, static_cast<int>((elapsed - kLife) * kPerSecond));
    // The name sets the pattern, so two systems with the same plist spray alike.
    const std::uint32_t seed = static_cast<std::uint32_t>(std::hash<std::string>{}(system.getPlistName()));
    const engine::Color4F from = system.getStartColor(), to = system.getEndColor();
    const Size content = system.getContentSize();
    const Vec2 origin{content.width * system.getAnchorPoint().x, content.height * system.getAnchorPoint().y};

    std::vector<SDL_Vertex> dots;
    std::vector<int> indices;
    for (int i = oldest; i <= newest; ++i) {
        const float age = elapsed - static_cast<float>(i) / kPerSecond;
        if (age < 0 || age > kLife) continue;
        const float life = age / kLife;
        const float angle =
            unitNoise(seed + static_cast<std::uint32_t>(i) * 2654435761u) * 2 * std::numbers::pi_v<float>;
        // Between 64 and 160 points a second, drawn from a different seed than the angle so that
        // speed and direction are not tied. Within its life a dot gets less than 144 points away.
        const float speed = kSpeed * (0.4f + 0.6f * unitNoise(seed ^ static_cast<std::uint32_t>(i * 40503)));
        const Vec2 centre = origin + Vec2{std::cos(angle), std::sin(angle)} * (speed * age);
        // The clamp comes before the conversion, since a float outside the range of a byte has no
        // defined result there.
        auto channel = [&](float a, float b) { return static_cast<std::uint8_t>(clamp01(a + (b - a) * life) * 255); };
        const SDL_Color colour{channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
                               static_cast<std::uint8_t>(channel(from.a, to.a) * system.getOpacity() / 255)};
        const int base = static_cast<int>(dots.size());
        // The half side shrinks from 3 points at birth to 1.5 at the end.
        const float r = kDot / 2 * (1 - 0.5f * life);
        for (Vec2 corner : {Vec2{-r, -r}, Vec2{r, -r}, Vec2{r, r}, Vec2{-r, r}})
            dots.push_back(vertex(toPixels, centre + corner, colour, 0, 0));
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    if (!dots.empty())
        SDL_RenderGeometry(renderer_, nullptr, dots.data(), static_cast<int>(dots.size()), indices.data(),
                           static_cast<int>(indices.size()));
}

// The blend mode has to be set, as SDL's default for filled rectangles ignores alpha and would
// paint solid black over a half-faded scene.
void SceneRenderer::fillRect(int w, int h, SDL_Color colour) {
    if (colour.a == 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_Rect all{0, 0, w, h};
    SDL_RenderFillRect(renderer_, &all);
}

}  // namespace desktop
