/*
 * Pins down the edge rules of rectangles: bounds are inclusive on all four sides, touching
 * rectangles overlap, and a negative size is kept as given.
 */
#include "engine/geometry.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vec2;

TEST(RectTest, EdgesCountAsInside) {
    // Spans x 10 to 40 and y 20 to 60. The first two cases are opposite corners, and those
    // expected outside miss one edge by 0.01.
    const Rect r{10, 20, 30, 40};
    struct Case {
        Vec2 p;
        bool inside;
    } cases[] = {
        {{10, 20}, true},      {{40, 60}, true},      {{25, 40}, true},      {{9.99f, 30}, false},
        {{40.01f, 30}, false}, {{20, 60.01f}, false}, {{20, 19.99f}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(RectTest, NegativeSizeIsUsedAsWrittenAndContainsNothing) {
    // x <= px <= x + w cannot hold when w < 0: such a rectangle holds no point, not even its origin.
    const Rect r{100, 100, -50, 20};
    EXPECT_FALSE(r.containsPoint({75, 110}));
    EXPECT_FALSE(r.containsPoint({100, 110}));
    EXPECT_EQ(r.size.width, -50);
}

TEST(RectTest, TouchingRectanglesOverlap) {
    const Rect a{0, 0, 10, 10};
    EXPECT_TRUE(a.intersectsRect({10, 0, 5, 5}));
    EXPECT_TRUE(a.intersectsRect({0, 10, 5, 5}));
    EXPECT_FALSE(a.intersectsRect({10.5f, 0, 5, 5}));
    EXPECT_TRUE(a.intersectsRect({2, 2, 1, 1}));
}

}  // namespace
