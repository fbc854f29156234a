/*
 * Models a render texture as a coarse grid of cells, each with a state and a colour, instead of
 * real pixels. Between begin and end, draw walks a node tree and stamps each node's box onto the
 * grid, a later stamp replacing an earlier one. The fraction and point queries read the same cells
 * back. An output, if one is set, is told of clears, draws and destruction after the grid has been
 * updated.
 */
#include "engine/render_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/sprite.h"

namespace engine {

namespace {
// Shared by all render textures and not owned: an output must stay alive until it is replaced or
// set to null, as even a destructor calls it.
RenderTextureOutput* g_output = nullptr;

// Maps 0..1 to 0..255, rounding to nearest: 0.5 gives 127.5 and so 128. Channels that are not
// finite become 0.
std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(
        std::lround(std::clamp(std::isfinite(channel) ? channel : 0.0f, 0.0f, 1.0f) * 255));
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("render texture of %d x %d points holds nothing", width, height);
        // A negative side becomes 0, which leaves a grid without cells; the cell loops then do
        // nothing and the point queries find every point outside.
        width = std::max(width, 0);
        height = std::max(height, 0);
    }
    return autoreleased(new RenderTexture(width, height));
}

RenderTexture::RenderTexture(int width, int height) {
    anchor_ = {0.5f, 0.5f};
    contentSize_ = {static_cast<float>(width), static_cast<float>(height)};
    // Rounded up, so a last strip narrower than a cell still gets a cell of its own.
    cols_ = static_cast<int>(std::ceil(static_cast<float>(width) / kCell));
    rows_ = static_cast<int>(std::ceil(static_cast<float>(height) / kCell));
    cells_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), Cell::Empty);
    colors_.assign(cells_.size(), Color4B{0, 0, 0, 0});
}

RenderTexture::~RenderTexture() {
    if (g_output) g_output->destroyed(*this);
}

void RenderTexture::setOutput(RenderTextureOutput* output) { g_output = output; }

void RenderTexture::begin() {
    if (drawing_) log("render texture: begin while already drawing");
    // A flag and not a depth count: one end closes the drawing however often begin was called.
    drawing_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::end() {
    if (!drawing_) log("render texture: end without begin");
    drawing_ = false;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    ++clears_;
    const Color4B c{toByte(r), toByte(g), toByte(b), toByte(a)};
    // Decided on the rounded byte, so an alpha of 0.001 also leaves the cells Empty. Clearing also
    // wipes Erased marks.
    fill(c.a == 0 ? Cell::Empty : Cell::Painted, c);
    if (g_output) g_output->cleared(*this, c);
}

void RenderTexture::fill(Cell state, Color4B color) {
    std::fill(cells_.begin(), cells_.end(), state);
    std::fill(colors_.begin(), colors_.end(), color);
}

void RenderTexture::draw(Node* node) {
    if (!node) return;
    if (!drawing_) {
        log("render texture: a draw outside begin and end is ignored");
        return;
    }
    // Counts accepted draw calls, not the nodes stamped by them.
    ++draws_;
    // Design space onto the texture: the texture's size stands for the design size.
    const Size win = Director::getInstance()->getWinSize();
    Affine toTexture;
    // A 512-point-wide texture in a 1024-point-wide design gets a scale of 0.5, so world x = 600
    // lands at 300.
    toTexture.a = win.width > 0 ? contentSize_.width / win.width : 1;
    toTexture.d = win.height > 0 ? contentSize_.height / win.height : 1;
    drawTree(*node, toTexture);
    if (g_output) g_output->drawn(*this, *node);
}

void RenderTexture::drawTree(const Node& node, const Affine& toTexture) {
    // An invisible node hides its whole subtree, while an empty size or zero opacity below skips
    // only the node's own stamp.
    if (!node.isVisible()) return;
    const Size s = node.getContentSize();
    if (s.width > 0 && s.height > 0 && node.getOpacity() > 0) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const bool erase = sprite && sprite->getBlendMode() == BlendMode::Erase;
        const Color3B c = node.getColor();
        const Rect box = transformRect(Rect{0, 0, s.width, s.height}, toTexture * node.nodeToWorldTransform());
        stamp(box, erase, Color4B{c.r, c.g, c.b, node.getOpacity()});
    }
    for (const Node* child : node.sortedChildren()) drawTree(*child, toTexture);
}

void RenderTexture::stamp(const Rect& box, bool erase, Color4B color) {
    // Converting a value that is not finite to int is undefined, so such a box is dropped before
    // the cell indices are computed.
    if (!std::isfinite(box.minX()) || !std::isfinite(box.minY()) || !std::isfinite(box.maxX()) ||
        !std::isfinite(box.maxY()))
        return;
    // Cells whose centre lies in the box, its far edges excluded, so that stamps side by side
    // cover each cell once.
    const auto first = [](float edge) { return static_cast<int>(std::ceil(edge / kCell - 0.5f)); };
    // In cell units, a box from 1 to 3 gives first values of 1 and 3 and so covers cells 1 and 2;
    // a neighbour starting at 3 begins with cell 3. Clamping to the grid keeps the loops inside
    // the arrays.
    const int x0 = std::max(0, first(box.minX())), x1 = std::min(cols_ - 1, first(box.maxX()) - 1);
    const int y0 = std::max(0, first(box.minY())), y1 = std::min(rows_ - 1, first(box.maxY()) - 1);
    for (int cy = y0; cy <= y1; ++cy) {
        for (int cx = x0; cx <= x1; ++cx) {
            cells_[indexOf(cx, cy)] = erase ? Cell::Erased : Cell::Painted;
            colors_[indexOf(cx, cy)] = erase ? Color4B{0, 0, 0, 0} : color;
        }
    }
}

float RenderTexture::fraction(const Rect& area, Cell state) const {
    int total = 0, hits = 0;
    for (int cy = 0; cy < rows_; ++cy) {
        for (int cx = 0; cx < cols_; ++cx) {
            const Vec2 centre{(static_cast<float>(cx) + 0.5f) * kCell, (static_cast<float>(cy) + 0.5f) * kCell};
            // The same half-open rule as for stamps: an area exactly over a stamp is all of it.
            if (centre.x < area.minX() || centre.x >= area.maxX() || centre.y < area.minY() || centre.y >= area.maxY())
                continue;
            ++total;
            if (cells_[indexOf(cx, cy)] == state) ++hits;
        }
    }
    // An area that contains no cell centre, such as one thinner than a cell or off the texture,
    // yields 0 instead of dividing by zero.
    return total == 0 ? 0.0f : static_cast<float>(hits) / static_cast<float>(total);
}

float RenderTexture::paintedFraction(const Rect& area) const { return fraction(area, Cell::Painted); }
float RenderTexture::erasedFraction(const Rect& area) const { return fraction(area, Cell::Erased); }

RenderTexture::Cell RenderTexture::cellAt(Vec2 p) const {
    // Floor, not a plain cast: a point just left of the texture must give -1 and be rejected,
    // where a cast would give cell 0.
    const int cx = static_cast<int>(std::floor(p.x / kCell)), cy = static_cast<int>(std::floor(p.y / kCell));
    if (cx < 0 || cy < 0 || cx >= cols_ || cy >= rows_) return Cell::Empty;
    return cells_[indexOf(cx, cy)];
}

Color4B RenderTexture::colorAt(Vec2 p) const {
    const int cx = static_cast<int>(std::floor(p.x / kCell)), cy = static_cast<int>(std::floor(p.y / kCell));
    if (cx < 0 || cy < 0 || cx >= cols_ || cy >= rows_) return {0, 0, 0, 0};
    return colors_[indexOf(cx, cy)];
}

void RenderTexture::describe(NodeFields& out) const {
    // Erased cells count in the total but not as painted, so erasing lowers this figure.
    const float painted = paintedFraction(Rect{0, 0, contentSize_.width, contentSize_.height});
    out.set("painted", std::round(static_cast<double>(painted) * 1000.0) / 1000.0);
    out.set("draws", draws_);
}

}  // namespace engine
