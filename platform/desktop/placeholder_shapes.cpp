/*
 * Draws the hint shapes as untextured triangles built from convex pieces. Arrow and Pointer pass
 * through arrow, which places the corners in target pixels, then grown for the black edge, then
 * fill; the ring lays out its own bands of small quads. Corners are transformed before they are
 * grown, so the arrows' edge keeps its pixel width whatever the node's scale.
 */
#include "desktop/placeholder_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace desktop {

using engine::Affine;
using engine::Size;
using engine::Vec2;

namespace {

// Pixels of black edge around the yellow.
constexpr float kEdge = 3;

// A convex piece of a shape, in pixels.
using Piece = std::vector<Vec2>;

SDL_Color faded(SDL_Color c, std::uint8_t opacity) {
    // The product is computed as int, so it cannot overflow: alpha 255 at opacity 128 gives 128.
    return SDL_Color{c.r, c.g, c.b, static_cast<Uint8>(c.a * opacity / 255)};
}

// The piece grown by `by` pixels on every side (mitred corners, kept short at sharp tips).
Piece grown(const Piece& piece, float by) {
    Vec2 centre{0, 0};
    for (Vec2 p : piece) centre = centre + p;
    centre = centre * (1.0f / static_cast<float>(piece.size()));
    // The unit normal of an edge, turned away from the centre. Testing against the centre makes it
    // work for either winding, which matters because toPixels may mirror the piece. An edge of no
    // length gives a zero vector.
    auto outward = [&](Vec2 a, Vec2 b) {
        Vec2 n{-(b.y - a.y), b.x - a.x};
        const float length = std::hypot(n.x, n.y);
        if (length <= 0) return Vec2{0, 0};
        n = n * (1 / length);
        const Vec2 toCentre = centre - a;
        return n.x * toCentre.x + n.y * toCentre.y > 0 ? n * -1.0f : n;
    };
    Piece out;
    const size_t n = piece.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 before = outward(piece[(i + n - 1) % n], piece[i]);
        const Vec2 after = outward(piece[i], piece[(i + 1) % n]);
        Vec2 miter = before + after;
        const float length = std::hypot(miter.x, miter.y);
        // The two normals cancel or are both zero, so there is no direction to share; the corner
        // moves along the first normal alone.
        if (length <= 1e-4f) {
            out.push_back(piece[i] + before * by);
            continue;
        }
        miter = miter * (1 / length);
        // Dividing by the cosine of half the turn moves both edges out by the full distance: at a
        // right angle it is 0.707, so a 3 pixel edge moves the corner 4.24. The floor of 0.34
        // limits any corner to about 8.8 pixels.
        const float cosHalf = std::max(miter.x * before.x + miter.y * before.y, 0.34f);
        out.push_back(piece[i] + miter * (by / cosHalf));
    }
    return out;
}

void fill(SDL_Renderer* renderer, const Piece& piece, SDL_Color colour) {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (Vec2 p : piece) vertices.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, colour, SDL_FPoint{0, 0}});
    // A fan from corner 0, which is correct only for convex pieces: four corners give triangles 0
    // 1 2 and 0 2 3.
    for (int i = 1; i + 1 < static_cast<int>(piece.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// An arrow over the unit square: its head from the tip to the barbs' height, its stem on to the end.
std::vector<Piece> arrow(Size content, const Affine& toPixels, Vec2 tip, float barbsAt, float stemEnd) {
    auto at = [&](float u, float v) { return toPixels.apply(Vec2{u * content.width, v * content.height}); };
    constexpr float kHalfHead = 0.4f, kHalfStem = 0.15f;
    // Head and stem are separate because an arrow as a whole is not convex, and both grown and
    // fill need convex pieces.
    return {
        {at(tip.x, tip.y), at(tip.x - kHalfHead, barbsAt), at(tip.x + kHalfHead, barbsAt)},
        {at(tip.x - kHalfStem, barbsAt), at(tip.x + kHalfStem, barbsAt), at(tip.x + kHalfStem, stemEnd),
         at(tip.x - kHalfStem, stemEnd)},
    };
}

// Half as large again as the image it stands for, about its tip, so the tip stays on the spot.
Affine enlarged(const Affine& toPixels, Size content, Vec2 tip) {
    constexpr float k = 1.5f;
    const Vec2 at{tip.x * content.width, tip.y * content.height};
    // The offset cancels the growth at the tip: with at.x 60, the point 60 maps to 90 - 30 = 60.
    return toPixels * Affine{k, 0, 0, k, at.x * (1 - k), at.y * (1 - k)};
}

void drawRing(SDL_Renderer* renderer, Size content, const Affine& toPixels, std::uint8_t opacity) {
    const float r = std::min(content.width, content.height) / 2;
    const Vec2 centre{content.width / 2, content.height / 2};
    constexpr int kSegments = 48;
    auto band = [&](float inner, float outer, SDL_Color colour) {
        for (int i = 0; i < kSegments; ++i) {
            const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
            const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kSegments;
            auto point = [&](float radius, float angle) {
                return toPixels.apply(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
            };
            fill(renderer, {point(inner, a0), point(outer, a0), point(outer, a1), point(inner, a1)}, colour);
        }
    };
    // The black band goes first and shows on both sides of the narrower yellow one. For r 50 black
    // spans 31 to 50 and yellow 35 to 46, so this edge scales with the ring and does not use
    // kEdge.
    band(r * 0.62f, r, faded(kShapeEdge, opacity));
    band(r * 0.7f, r * 0.92f, faded(kShapeFill, opacity));
}

}  // namespace

void drawPlaceholderShape(SDL_Renderer* renderer, PlaceholderShape shape, Size content, const Affine& toPixels,
                          std::uint8_t opacity) {
    if (opacity == 0 || content.width <= 0 || content.height <= 0) return;
    // Geometry without a texture uses the renderer's draw blend mode; without blending, a faded
    // shape would overwrite the scene behind it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::vector<Piece> pieces;
    switch (shape) {
        case PlaceholderShape::Ring:
            drawRing(renderer, content, toPixels, opacity);
            return;
        case PlaceholderShape::Pointer:
            pieces = arrow(content, enlarged(toPixels, content, {0.6f, 1.0f}), {0.6f, 1.0f}, 0.5f, 0.0f);
            break;
        case PlaceholderShape::Arrow:
            pieces = arrow(content, enlarged(toPixels, content, {0.5f, 1.0f}), {0.5f, 1.0f}, 0.5f, 0.0f);
            break;
    }
    // All edges come before all fills. Edge and fill piece by piece would let the stem's black
    // border cut across the yellow head.
    for (const Piece& piece : pieces) fill(renderer, grown(piece, kEdge), faded(kShapeEdge, opacity));
    for (const Piece& piece : pieces) fill(renderer, piece, faded(kShapeFill, opacity));
}

}  // namespace desktop
