/*
 * Hands out one texture per image name, loaded from its file or, failing that, painted as a
 * placeholder box. image() and box() keep separate caches, and box() paints its box without
 * looking for a file. In both, the size counts only on the first request for a name; later calls
 * return the cached texture whatever size they pass.
 */
#include "desktop/texture_cache.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "desktop/placeholder.h"
#include "engine/log.h"

namespace desktop {

namespace {

// Large enough for a full-screen background, small enough that a wrong catalog size cannot
// exhaust memory.
constexpr int kMaxPlaceholderSide = 2048;

}  // namespace

// Answers from the cache alone, so it is false until image() has loaded the name, and stays false
// for a placeholder.
bool TextureCache::isRealImage(const std::string& name) const {
    auto it = entries_.find(name);
    return it != entries_.end() && it->second.real;
}

SDL_Texture* TextureCache::image(const std::string& name, engine::Size catalogSize) {
    if (name.empty()) return nullptr;
    if (auto it = entries_.find(name); it != entries_.end()) return it->second.texture.get();
    Entry entry;
    if (auto file = files_.find(name)) {
        entry.texture.reset(IMG_LoadTexture(renderer_, file->string().c_str()));
        if (entry.texture) {
            entry.real = true;
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        } else {
            engine::log("cannot load image %s: %s", file->string().c_str(), IMG_GetError());
        }
    }
    SDL_Texture* raw = entry.texture ? entry.texture.get() : placeholder(name, catalogSize);
    // The entry takes ownership of the placeholder, while `real` stays false.
    if (!entry.texture) entry.texture.reset(raw);
    entries_[name] = std::move(entry);
    return raw;
}

SDL_Texture* TextureCache::box(const std::string& name, engine::Size size) {
    if (auto it = boxes_.find(name); it != boxes_.end()) return it->second.get();
    SDL_Texture* made = placeholder(name, size);
    boxes_[name].reset(made);
    return made;
}

SDL_Texture* TextureCache::placeholder(const std::string& name, engine::Size size) {
    // Rounded up so a fraction of a point still gets a pixel: 0.3 becomes 1 and 10.2 becomes 11.
    // Zero and negative sizes end at 0 and give no texture; 5000 is cut to 2048.
    const int w = std::clamp(static_cast<int>(std::ceil(size.width)), 0, kMaxPlaceholderSide);
    const int h = std::clamp(static_cast<int>(std::ceil(size.height)), 0, kMaxPlaceholderSide);
    if (w == 0 || h == 0) return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const engine::Color3B fill = placeholderColour(name);
    const SDL_PixelFormat* format = surface->format;
    // A solid edge; inside it, a solid fill or, for a large box, a faint one.
    const bool seeThrough = isSeeThroughPlaceholder(size);
    // An opaque box gets an edge at half the fill's brightness (200 becomes 100) to stand out; a
    // see-through one keeps the full colour.
    const SDL_Color edge = seeThrough ? SDL_Color{fill.r, fill.g, fill.b, 255}
                                      : SDL_Color{static_cast<Uint8>(fill.r / 2), static_cast<Uint8>(fill.g / 2),
                                                  static_cast<Uint8>(fill.b / 2), 255};
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(format, edge.r, edge.g, edge.b, edge.a));
    // At most a quarter of either side, so the inside keeps at least half of each: an opaque box 6
    // wide and 100 high gets a border of 1, and one 3 wide gets none.
    const int border = std::min({seeThrough ? 4 : 2, w / 4, h / 4});
    SDL_Rect inner{border, border, w - 2 * border, h - 2 * border};
    // SDL_FillRect overwrites pixels without blending, so the faint alpha replaces the solid
    // colour laid down first.
    SDL_FillRect(surface.get(), &inner,
                 SDL_MapRGBA(format, fill.r, fill.g, fill.b, seeThrough ? kSeeThroughFillAlpha : 255));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace desktop
