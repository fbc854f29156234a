#pragma once

#include <map>
#include <string>
#include <tuple>

#include "desktop/asset_files.h"
#include "desktop/sdl_handles.h"

namespace desktop {

struct TextStyle {
    bool bold = false;
    int outline = 0;       // pixels; the text is drawn as its outline only
    bool centred = false;  // wrapped lines centred on each other rather than left-aligned
    bool operator<(const TextStyle& o) const {
        return std::tie(bold, outline, centred) < std::tie(o.bold, o.outline, o.centred);
    }
};

// TrueType text for labels and placeholder boxes. Text comes out white, so the colour a node
// asks for is applied when it is drawn.
class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, const AssetFiles& files) : renderer_(renderer), files_(files) {}

    struct Text {
        SDL_Texture* texture = nullptr;  // owned by the renderer's cache; valid until the next render()
        int width = 0;
        int height = 0;
    };
    // The text as a texture; wrapWidth 0 keeps it on its lines. Empty when no font can be had.
    Text render(const std::string& fontFile, int pointSize, const std::string& text, int wrapWidth = 0,
                TextStyle style = {});
    // The same as a surface of its own, for drawing onto other surfaces.
    SurfacePtr renderSurface(const std::string& fontFile, int pointSize, const std::string& text, int wrapWidth,
                             SDL_Color colour, TextStyle style = {});

    // The width in pixels of the text's widest word (0 when no font can be had).
    int widestWord(const std::string& fontFile, int pointSize, const std::string& text, TextStyle style = {});

    // The font at that size, opened once; null (logged once) when no font file can be found.
    TTF_Font* font(const std::string& fontFile, int pointSize, TextStyle style = {});

private:
    SDL_Renderer* renderer_;
    const AssetFiles& files_;
    std::map<std::tuple<std::string, int, TextStyle>, FontPtr> fonts_;
    std::map<std::string, bool> reported_;

    struct Cached {
        TexturePtr texture;
        int width = 0, height = 0;
    };
    using Key = std::tuple<std::string, int, std::string, int, TextStyle>;
    std::map<Key, Cached> texts_;
};

}  // namespace desktop
