/*
 * Estimates the box a text needs from character counts, without reading any font data. The
 * constructor leaves the size alone because createWithTTF sets the text right after it; setString
 * and both outline setters end in refreshSize, which works the size out afresh.
 */
#include "engine/label.h"

#include <algorithm>

#include "engine/asset_catalog.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

namespace {

constexpr float kAdvance = 0.55f;
constexpr float kLineHeight = 1.2f;

// Characters, not bytes: continuation bytes of UTF-8 start with the bits 10.
size_t characterCount(const std::string& text, size_t from, size_t to) {
    // "é" is the two bytes C3 A9, and only C3 is counted, so it adds 1.
    size_t n = 0;
    for (size_t i = from; i < to; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    if (!Engine::current().assets().requireFile(fontFile)) log("font file not found: %s", fontFile.c_str());
    Label* label = autoreleased(new Label(fontFile, fontSize));
    label->setString(text);
    return label;
}

Label::Label(const std::string& fontFile, float fontSize)
    : fontFile_(fontFile), fontSize_(fontSize > 0 ? fontSize : 0) {
    anchor_ = {0.5f, 0.5f};
}

void Label::setString(const std::string& text) {
    text_ = text;
    refreshSize();
}

void Label::enableOutline(Color4B color, int width) {
    outlineColor_ = color;
    outlineWidth_ = std::max(0, width);
    refreshSize();
}

void Label::refreshSize() {
    size_t lines = 0, widest = 0, start = 0;
    // The <= gives a final '\n' its own empty line: "a\n" counts as two.
    while (start <= text_.size()) {
        size_t end = text_.find('\n', start);
        if (end == std::string::npos) end = text_.size();
        widest = std::max(widest, characterCount(text_, start, end));
        ++lines;
        start = end + 1;
    }
    // Empty text has no box at all, not even the outline's padding.
    if (text_.empty()) {
        contentSize_ = {0, 0};
        return;
    }
    // "Hi\nyou" at size 20 with outline 2: 3 x 0.55 x 20 + 4 = 37 wide, 2 x 1.2 x 20 + 4 = 52
    // high.
    const float pad = 2.0f * static_cast<float>(outlineWidth_);
    contentSize_ = {static_cast<float>(widest) * kAdvance * fontSize_ + pad,
                    static_cast<float>(lines) * kLineHeight * fontSize_ + pad};
}

void Label::describe(NodeFields& out) const {
    out.set("text", text_);
    out.set("font", fontFile_);
    out.set("size", fontSize_);
}

}  // namespace engine
