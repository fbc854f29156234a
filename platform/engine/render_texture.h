#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"

namespace engine {

class RenderTexture;

// Where a platform paints render textures for real (the desktop player); headless there is none.
// It hears every clear and every draw as it happens, and when a texture goes away.
class RenderTextureOutput {
public:
    virtual ~RenderTextureOutput() = default;
    virtual void cleared(const RenderTexture& texture, Color4B colour) = 0;
    virtual void drawn(const RenderTexture& texture, const Node& node) = 0;
    virtual void destroyed(const RenderTexture& texture) = 0;
};

// An offscreen picture that nodes are drawn into on demand (begin, draw, end), shown like a sprite
// of its size. Drawing maps design space onto the texture, so a node lands where it appears on the
// screen. A node drawn with the erasing blend (Sprite::setBlendMode(BlendMode::Erase)) clears the
// texture under it instead of painting.
//
// Headless the picture is a coarse grid of kCell x kCell point cells: each cell is empty, painted
// (with the colour of the last node painted over it) or erased, decided by whether the cell's
// centre lies in a drawn node's box. Tests ask how much of an area is painted or erased; the
// desktop player draws the real thing.
class RenderTexture : public Node {
public:
    static constexpr float kCell = 8;
    enum class Cell : std::uint8_t { Empty, Painted, Erased };

    static RenderTexture* create(int width, int height);

    // Starts drawing; keeps what is already there.
    void begin();
    // Starts drawing on a texture cleared to the colour (a colour with alpha 0 clears to empty).
    void beginWithClear(float r, float g, float b, float a);
    // Draws the node and its visible descendants, as they stand now, into the texture.
    void draw(Node* node);
    void end();
    // Clears outside drawing as well (transparent black empties the texture).
    void clear(float r, float g, float b, float a);
    // Brings what was drawn onto the screen within this frame. Headless drawing takes effect at
    // once, so this only counts the request.
    void renderNow() { ++renders_; }

    bool isDrawing() const { return drawing_; }
    int drawCount() const { return draws_; }
    int clearCount() const { return clears_; }
    int renderCount() const { return renders_; }

    // Share of the cells in `area` (texture points, origin bottom left) that are painted / erased;
    // a cell belongs to an area when its centre lies in it, the far edges excluded.
    float paintedFraction(const Rect& area) const;
    float erasedFraction(const Rect& area) const;
    Cell cellAt(Vec2 texturePoint) const;
    // The colour a painted cell was last painted with (opacity in a).
    Color4B colorAt(Vec2 texturePoint) const;

    const char* typeName() const override { return "RenderTexture"; }
    void describe(NodeFields& out) const override;

    // One output for every render texture; null detaches it.
    static void setOutput(RenderTextureOutput* output);

protected:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

private:
    void fill(Cell state, Color4B color);
    void drawTree(const Node& node, const Affine& toTexture);
    void stamp(const Rect& box, bool erase, Color4B color);
    float fraction(const Rect& area, Cell state) const;
    size_t indexOf(int cx, int cy) const {
        return static_cast<size_t>(cy) * static_cast<size_t>(cols_) + static_cast<size_t>(cx);
    }

    int cols_ = 0, rows_ = 0;
    std::vector<Cell> cells_;
    std::vector<Color4B> colors_;
    bool drawing_ = false;
    int draws_ = 0, clears_ = 0, renders_ = 0;
};

}  // namespace engine
