/*
 * Turns calls about a render texture into SDL drawing on a target texture kept in a map under the
 * render texture's address. A clear or a draw first fetches that texture, making it at need, then
 * paints with the renderer aimed at it for the length of a scope. Lookups by pictureOf create
 * nothing, so a render texture never painted has no picture.
 */
#include "desktop/render_texture_canvas.h"

#include <algorithm>
#include <cmath>

#include "desktop/scene_renderer.h"
#include "engine/director.h"
#include "engine/log.h"

namespace desktop {

namespace {
constexpr int kMaxSide = 4096;

// Points the drawing calls and restores the renderer's target around them.
class TargetScope {
public:
    TargetScope(SDL_Renderer* renderer, SDL_Texture* target)
        : renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)) {
        SDL_SetRenderTarget(renderer_, target);
    }
    // Runs on each way out of the scope, so drawing in progress on another target goes on where it
    // was.
    ~TargetScope() { SDL_SetRenderTarget(renderer_, previous_); }
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

private:
    SDL_Renderer* renderer_;
    SDL_Texture* previous_;
};
}  // namespace

SDL_Texture* RenderTextureCanvas::pictureOf(const engine::RenderTexture& texture) const {
    auto it = pictures_.find(&texture);
    return it == pictures_.end() ? nullptr : it->second.get();
}

SDL_Texture* RenderTextureCanvas::picture(const engine::RenderTexture& texture) {
    if (SDL_Texture* existing = pictureOf(texture)) return existing;
    const engine::Size size = texture.getContentSize();
    const int w = std::clamp(static_cast<int>(std::ceil(size.width)), 0, kMaxSide);
    const int h = std::clamp(static_cast<int>(std::ceil(size.height)), 0, kMaxSide);
    // SDL cannot make a texture without an area; callers take the null as "paint nothing".
    if (w == 0 || h == 0) return nullptr;
    TexturePtr made(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!made) {
        engine::log("render texture of %d x %d: %s", w, h, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
    {
        TargetScope scope(renderer_, made.get());
        // A new target texture holds undefined pixels, so it starts wholly transparent.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
    }
    SDL_Texture* raw = made.get();
    pictures_[&texture] = std::move(made);
    return raw;
}

void RenderTextureCanvas::cleared(const engine::RenderTexture& texture, engine::Color4B colour) {
    SDL_Texture* target = picture(texture);
    if (!target) return;
    TargetScope scope(renderer_, target);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(renderer_);
}

void RenderTextureCanvas::drawn(const engine::RenderTexture& texture, const engine::Node& node) {
    SDL_Texture* target = picture(texture);
    if (!target) return;
    int w = 0, h = 0;
    // The size is asked of the texture itself, since kMaxSide may have made it smaller than the
    // render texture.
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    TargetScope scope(renderer_, target);
    // The design size stands for the texture's size, so a node lands where it shows on screen.
    const engine::Affine toTexture = SceneRenderer::designToPixels(engine::Director::getInstance()->getWinSize(), w, h);
    scenes_.drawTree(node, toTexture);
}

// Without this, a later render texture at the same address would find the old picture.
void RenderTextureCanvas::destroyed(const engine::RenderTexture& texture) { pictures_.erase(&texture); }

}  // namespace desktop
