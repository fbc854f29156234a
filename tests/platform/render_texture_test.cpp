/*
 * Checks what a RenderTexture records of the nodes drawn into it, and how a ClippingNode uses its
 * stencil. Drawing counts only between begin and end, and the result is kept as coarse cells that
 * are painted, erased or untouched, which the fraction, cell and colour queries read. The clipping
 * tests ask showsPoint about positions on and around the stencil.
 */
#include "engine/render_texture.h"

#include "engine/clipping_node.h"
#include "engine/sprite.h"
#include "extras_fixture.h"

namespace {

using engine::Rect;
using engine::RenderTexture;

class RenderTextureTest : public ExtrasTest {
protected:
    RenderTextureTest() {
        texture = RenderTexture::create(640, 1136);
        // Half of 640 x 1136, so a texture centred here has its lower-left corner at the layer's
        // (0, 0), and positions in the layer and in the texture are the same numbers.
        texture->setPosition(320, 568);
        layer->addChild(texture);
    }
    // A free 20 x 20 stamp with its lower-left corner on the point, as painting strokes use.
    static engine::Sprite* stampAt(engine::Vec2 p, engine::BlendMode blend = engine::BlendMode::Normal) {
        // The stamp gets no parent, so its position is used directly as the place to paint.
        engine::Sprite* s = engine::Sprite::create("Stamp.png");
        s->setAnchorPoint({0, 0});
        s->setPosition(p);
        s->setBlendMode(blend);
        return s;
    }
    RenderTexture* texture = nullptr;
};

TEST_F(RenderTextureTest, StampsPaintWhereTheyAreAndEraseStampsClear) {
    const Rect whole{0, 0, 640, 1136};
    texture->begin();
    // The stamps are 20 wide and 20 apart, so they join without gaps from x = 100 to 300. That is
    // the 200 x 20 stroke queried below.
    for (int i = 0; i < 10; ++i) texture->draw(stampAt({100.0f + 20 * i, 400}));
    texture->end();
    texture->renderNow();
    const Rect stroke{100, 400, 200, 20};
    EXPECT_FLOAT_EQ(texture->paintedFraction(stroke), 1);
    EXPECT_FLOAT_EQ(texture->paintedFraction(Rect{100, 500, 200, 100}), 0);
    // Cells are coarser than points, so the area is only approximate: 200 x 16 gives a share of
    // 0.0044 and the full 200 x 20 gives 0.0055, both within the tolerance.
    EXPECT_NEAR(texture->paintedFraction(whole), 200.0 * 16 / (640 * 1136), 0.002);
    EXPECT_EQ(texture->drawCount(), 10);

    // begin, unlike beginWithClear, keeps the earlier content: only the first stamp's square turns
    // erased, and the stroke from x = 120 on stays painted.
    texture->begin();
    texture->draw(stampAt({100, 400}, engine::BlendMode::Erase));
    texture->end();
    EXPECT_EQ(texture->cellAt({105, 405}), RenderTexture::Cell::Erased);
    EXPECT_FLOAT_EQ(texture->erasedFraction(Rect{100, 400, 20, 20}), 1);
    EXPECT_FLOAT_EQ(texture->paintedFraction(Rect{120, 400, 180, 20}), 1);

    texture->clear(0, 0, 0, 0);
    EXPECT_FLOAT_EQ(texture->paintedFraction(whole), 0);
    EXPECT_FLOAT_EQ(texture->erasedFraction(whole), 0);
}

TEST_F(RenderTextureTest, CaptureOfTheSceneThenSprayedHoles) {
    // A backdrop and a puppy drawn where they stand (through their parents), then erased in spots.
    engine::Sprite* backdrop = engine::Sprite::create("Page.png");
    backdrop->setPosition(320, 568);
    layer->addChild(backdrop);
    engine::Sprite* body = engine::Sprite::create("Stencil.png");
    body->setPosition(100, 100);
    backdrop->addChild(body);
    body->setColor({200, 100, 50});
    texture->beginWithClear(0, 0, 0, 0);
    // Drawing the backdrop also draws its child. The body's (100, 100) counts from the backdrop's
    // lower-left corner, which is the texture's (0, 0), so its colour is found at (100, 100).
    texture->draw(backdrop);
    texture->end();
    EXPECT_FLOAT_EQ(texture->paintedFraction(Rect{0, 0, 640, 1136}), 1);
    EXPECT_EQ(texture->colorAt({100, 100}), (engine::Color4B{200, 100, 50, 255}));
    // The 200 x 200 body ends before this point, and its tint must not spread to the white
    // backdrop.
    EXPECT_EQ(texture->colorAt({300, 300}), (engine::Color4B{255, 255, 255, 255}));

    texture->begin();
    texture->draw(stampAt({40, 40}, engine::BlendMode::Erase));
    texture->end();
    EXPECT_NEAR(texture->erasedFraction(Rect{0, 0, 200, 200}), 400.0 / 40000, 0.004);  // a coarse grid
}

TEST_F(RenderTextureTest, HiddenOrTransparentNodesAndStrayCallsPaintNothing) {
    engine::Sprite* hidden = stampAt({10, 10});
    hidden->setVisible(false);
    engine::Sprite* clear = stampAt({50, 10});
    clear->setOpacity(0);
    texture->draw(stampAt({90, 10}));  // outside begin/end
    texture->end();
    texture->begin();
    texture->draw(hidden);
    texture->draw(clear);
    texture->draw(nullptr);
    texture->draw(stampAt({-500, 5000}));  // off the texture
    texture->end();
    EXPECT_FLOAT_EQ(texture->paintedFraction(Rect{0, 0, 640, 1136}), 0);
    // Two calls came outside a begin/end pair, the first draw and the end after it, and two log
    // lines are expected in all.
    EXPECT_EQ(h.logLines().size(), 2u);
}

TEST_F(RenderTextureTest, ClippingNodeRecordsItsStencilAndShowsOnlyInsideIt) {
    engine::Sprite* page = engine::Sprite::create("Stencil.png");
    page->setPosition(320, 568);
    layer->addChild(page);
    engine::ClippingNode* clip = engine::ClippingNode::create(page);
    clip->setName("Page_Clip");
    clip->setAlphaThreshold(0.2f);
    // The texture has to leave the fixture's layer before the clip can become its parent.
    texture->removeFromParentAndCleanup(false);
    clip->addChild(texture);
    layer->addChild(clip);

    EXPECT_EQ(clip->getStencil(), page);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.2f);
    EXPECT_TRUE(clip->showsPoint({320, 568}));
    // The 200 x 200 stencil centred on (320, 568) reaches to exactly (420, 668). The corner still
    // shows, while x = 421 is outside.
    EXPECT_TRUE(clip->showsPoint({420, 668}));
    EXPECT_FALSE(clip->showsPoint({421, 568}));
    clip->setInverted(true);
    EXPECT_FALSE(clip->showsPoint({320, 568}));
    EXPECT_TRUE(clip->showsPoint({20, 20}));

    const engine::Json entry = dumpEntry("Page_Clip");
    EXPECT_EQ(entry["stencil"], "Stencil.png");
    // As a double, 0.2f differs slightly from 0.2, so this exact comparison holds only if the dump
    // rounds the value.
    EXPECT_EQ(entry["alphaThreshold"], 0.2);
    EXPECT_EQ(entry["inverted"], true);
}

TEST_F(RenderTextureTest, ParkedStencilShowsNothingNearby) {
    // A lens stencil outside the tree, placed in the clip's own space and parked far away.
    engine::ClippingNode* clip = engine::ClippingNode::create(engine::Sprite::create("Stamp.png"));
    clip->setPosition(349, 189);
    layer->addChild(clip);
    clip->getStencil()->setPosition(10, 10);
    // The stencil's position counts from the clip, so its centre is at 349 + 10 = 359 and 189 + 10
    // = 199.
    EXPECT_TRUE(clip->showsPoint({359, 199}));
    // Moving the stencil alone is enough: showsPoint has to use its current position, not the one
    // from the earlier call.
    clip->getStencil()->setPosition(1e8f, 1e8f);
    EXPECT_FALSE(clip->showsPoint({359, 199}));
}

}  // namespace
