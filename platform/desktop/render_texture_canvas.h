#pragma once

#include <map>

#include "desktop/sdl_handles.h"
#include "engine/render_texture.h"

namespace desktop {

class SceneRenderer;

// The real pictures behind the game's render textures: each clear and each draw is painted, at
// once, into an SDL target texture of the render texture's size (a pixel a point), which the
// scene renderer then shows in place of the render texture.
class RenderTextureCanvas : public engine::RenderTextureOutput {
public:
    RenderTextureCanvas(SDL_Renderer* renderer, SceneRenderer& scenes) : renderer_(renderer), scenes_(scenes) {}

    // The picture of that render texture; null when nothing was painted into it yet.
    SDL_Texture* pictureOf(const engine::RenderTexture& texture) const;

    void cleared(const engine::RenderTexture& texture, engine::Color4B colour) override;
    void drawn(const engine::RenderTexture& texture, const engine::Node& node) override;
    void destroyed(const engine::RenderTexture& texture) override;

private:
    SDL_Texture* picture(const engine::RenderTexture& texture);

    SDL_Renderer* renderer_;
    SceneRenderer& scenes_;
    std::map<const engine::RenderTexture*, TexturePtr> pictures_;
};

}  // namespace desktop
