#pragma once

#include <map>
#include <string>

#include "desktop/asset_files.h"
#include "desktop/sdl_handles.h"
#include "engine/geometry.h"

namespace desktop {

// Textures for image names: the image file when it lies in the asset folder, otherwise a
// placeholder box of the catalog size in a colour taken from the name (its label is drawn by the
// scene renderer, at the size it shows on screen). Each name is made once.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, const AssetFiles& files) : renderer_(renderer), files_(files) {}

    // Null for an image-less sprite or a zero-sized placeholder.
    SDL_Texture* image(const std::string& name, engine::Size catalogSize);
    // Always the placeholder box, for assets that are not images (skeletons).
    SDL_Texture* box(const std::string& name, engine::Size size);
    // Whether the texture of that name came from a real file.
    bool isRealImage(const std::string& name) const;

private:
    SDL_Texture* placeholder(const std::string& name, engine::Size size);

    SDL_Renderer* renderer_;
    const AssetFiles& files_;
    struct Entry {
        TexturePtr texture;
        bool real = false;
    };
    std::map<std::string, Entry> entries_;
    std::map<std::string, TexturePtr> boxes_;
};

}  // namespace desktop
