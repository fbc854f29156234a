#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"

namespace engine {

// A line (or lines, split at '\n') of text in a TrueType font from the assets. Headless, the
// content size is an estimate from the text and the font size, so layout and hit tests behave
// plausibly: each character advances 0.55 x size, each line is 1.2 x size high, and an outline
// widens the box by its width on every side.
class Label : public Node {
public:
    // The font file must be in the asset catalog's "files"; a missing one is reported and the
    // label still shows its text in the platform's fallback font.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }

    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }
    void enableBold() { bold_ = true; }
    bool isBold() const { return bold_; }
    void enableOutline(Color4B color, int width);
    void disableOutline() {
        outlineWidth_ = 0;
        refreshSize();
    }
    Color4B getOutlineColor() const { return outlineColor_; }
    int getOutlineWidth() const { return outlineWidth_; }

    const char* typeName() const override { return "Label"; }
    void describe(NodeFields& out) const override;

protected:
    Label(const std::string& fontFile, float fontSize);

private:
    void refreshSize();

    std::string text_;
    std::string fontFile_;
    float fontSize_;
    Color4B textColor_{};
    bool bold_ = false;
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineWidth_ = 0;
};

}  // namespace engine
