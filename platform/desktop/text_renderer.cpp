/*
 * Turns strings into textures through two caches: opened fonts, and finished texts with their
 * pixel sizes. A text that is not cached passes from render() to renderSurface(), which asks
 * font() for the font. Failures are cached like successes, so a missing font costs one lookup per
 * key and not one per frame.
 */
#include "desktop/text_renderer.h"

#include <algorithm>

#include "engine/log.h"

namespace desktop {

namespace {
// A counter label makes a new text every frame; beyond this many the cache starts afresh.
constexpr size_t kMaxCachedTexts = 512;
constexpr int kMaxPointSize = 512;
}  // namespace

TTF_Font* TextRenderer::font(const std::string& fontFile, int pointSize, TextStyle style) {
    // Clamped before the key is built, so sizes out of range share one font: 600 and 900 both
    // become 512.
    pointSize = std::clamp(pointSize, 1, kMaxPointSize);
    style.outline = std::clamp(style.outline, 0, pointSize);
    auto key = std::make_tuple(fontFile, pointSize, style);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    FontPtr opened;
    if (auto path = files_.font(fontFile)) {
        opened.reset(TTF_OpenFont(path->string().c_str(), pointSize));
        if (!opened && !reported_[fontFile])
            engine::log("cannot open font %s: %s", path->string().c_str(), TTF_GetError());
    } else if (!reported_[fontFile]) {
        engine::log("no font file for %s and no fallback font installed; text is not drawn", fontFile.c_str());
    }
    reported_[fontFile] = true;
    if (opened) {
        // Style is set on the font handle itself, so each style needs its own handle and is part
        // of the key.
        if (style.bold) TTF_SetFontStyle(opened.get(), TTF_STYLE_BOLD);
        if (style.outline > 0) TTF_SetFontOutline(opened.get(), style.outline);
        if (style.centred) TTF_SetFontWrappedAlign(opened.get(), TTF_WRAPPED_ALIGN_CENTER);
    }
    TTF_Font* raw = opened.get();
    // A null is stored as well, and later calls with this key return it without trying the file
    // again.
    fonts_[key] = std::move(opened);
    return raw;
}

int TextRenderer::widestWord(const std::string& fontFile, int pointSize, const std::string& text, TextStyle style) {
    TTF_Font* f = font(fontFile, pointSize, style);
    if (!f) return 0;
    int widest = 0;
    size_t start = 0;
    while (start < text.size()) {
        // Two separators in a row give an empty word, which is skipped: in "ab  cd" the words
        // tried are 0 to 2, 3 to 3 (empty) and 4 to 6.
        size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        int w = 0, h = 0;
        if (end > start && TTF_SizeUTF8(f, text.substr(start, end - start).c_str(), &w, &h) == 0)
            widest = std::max(widest, w);
        start = end + 1;
    }
    return widest;
}

SurfacePtr TextRenderer::renderSurface(const std::string& fontFile, int pointSize, const std::string& text,
                                       int wrapWidth, SDL_Color colour, TextStyle style) {
    if (text.empty()) return nullptr;
    TTF_Font* f = font(fontFile, pointSize, style);
    if (!f) return nullptr;
    // A wrap width of 0 breaks lines only at '\n'.
    return SurfacePtr(
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), colour, static_cast<Uint32>(std::max(0, wrapWidth))));
}

TextRenderer::Text TextRenderer::render(const std::string& fontFile, int pointSize, const std::string& text,
                                        int wrapWidth, TextStyle style) {
    Key key{fontFile, pointSize, text, wrapWidth, style};
    if (auto it = texts_.find(key); it != texts_.end())
        return {it->second.texture.get(), it->second.width, it->second.height};
    // Checked only on a miss: with 512 texts held, the next new one destroys every cached texture,
    // including those handed out earlier. A caller must therefore draw its Text before asking for
    // another.
    if (texts_.size() >= kMaxCachedTexts) texts_.clear();
    Cached cached;
    // Rendered in white because colour modulation multiplies: white times the node's colour is
    // that colour.
    if (SurfacePtr s = renderSurface(fontFile, pointSize, text, wrapWidth, SDL_Color{255, 255, 255, 255}, style)) {
        cached.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
        if (cached.texture) {
            SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
            cached.width = s->w;
            cached.height = s->h;
        }
    }
    // The raw pointer is taken before the move below, which leaves cached.texture empty.
    Text out{cached.texture.get(), cached.width, cached.height};
    texts_[key] = std::move(cached);
    return out;
}

}  // namespace desktop
