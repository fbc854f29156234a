/*
 * Builds small scenes, draws them with the desktop renderer and checks the colour of chosen points
 * in the picture. A test adds its nodes in the callback given to start, reads points with at or
 * shows, then changes a node and calls redraw before reading again, because the probes look at the
 * last picture drawn. The catalog written in SetUp gives images a size without any file, so they
 * appear as placeholder boxes; tests that need known pixels write a PNG under a catalog name
 * before start. Points are in design units, and expected colours come from placeholderColour,
 * passed through seeThrough for screen-sized boxes.
 */
#include "desktop_fixture.h"

#include "desktop/placeholder.h"
#include "engine/actions.h"
#include "engine/clipping_node.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/node_grid.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "skeleton/skeleton_animation.h"

namespace {

using desktop::placeholderColour;
using engine::RefPtr;
using engine::Sprite;

// What a probe reads where nothing is drawn.
constexpr std::uint32_t kBlack = 0x000000;

// Catalog sizes are in design points; the window shows one pixel for two.
const char* kCatalog = R"({
    "images": {"Box_A.png": [200, 100], "Box_B.png": [200, 100], "Bar.png": [400, 40],
               "Split.png": [100, 100], "White.png": [100, 100], "Full_A.png": [640, 1136],
               "Full_B.png": [640, 1136]},
    "particles": {"Spark.plist": 0.5},
    "skeletons": {"Dog_9.json": {"atlas": "Dog_9.atlas", "size": [300, 400], "animations": {"idle_happy": 1.0}}},
    "files": ["Missing_Font.ttf", "Dog_9.atlas"]
})";

// A real image file: left half red, right half blue.
void writeSplitImage(const std::filesystem::path& file) {
    desktop::Image image;
    image.width = image.height = 100;
    // Pixels are packed as 0xRRGGBBAA, so 0xFF0000FF is opaque red, while the colours given to
    // shows are 0xRRGGBB without alpha.
    image.pixels.resize(100 * 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) image.pixels[y * 100 + x] = x < 50 ? 0xFF0000FFu : 0x0000FFFFu;
    std::string error;
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(desktop::savePng(image, file, error)) << error;
}

void writeWhiteImage(const std::filesystem::path& file) {
    desktop::Image image;
    image.width = image.height = 100;
    // White, so that a tint shows as exactly the tint's own colour.
    image.pixels.assign(100 * 100, 0xFFFFFFFFu);
    std::string error;
    ASSERT_TRUE(desktop::savePng(image, file, error)) << error;
}

class RendererTest : public DesktopTest {
protected:
    void SetUp() override { writeCatalog(kCatalog); }
    // Places the sprite's centre at (x, y): a 200 x 100 box at (320, 568) covers 220..420 x
    // 518..618.
    Sprite* add(engine::Node* layer, const char* image, float x, float y, int z = 0) {
        Sprite* s = Sprite::create(image);
        s->setPosition(x, y);
        layer->addChild(s, z);
        return s;
    }
};

TEST_F(RendererTest, PlaceholderIsABoxOfCatalogSizeInTheNameColourWithBlackAround) {
    start([&](engine::Layer* layer) { add(layer, "Box_A.png", 320, 568); });
    const std::uint32_t colour = rgb(placeholderColour("Box_A.png"));
    // Inside, away from the name written across the middle; the box spans 220..420 x 518..618.
    EXPECT_TRUE(shows(240, 530, colour));
    EXPECT_TRUE(shows(400, 605, colour));
    // One point beyond each side: 20 left of 220, 20 right of 420, 18 below 518 and 22 above 618.
    // A box that is too large or out of place covers one of them.
    EXPECT_TRUE(shows(200, 568, kBlack));
    EXPECT_TRUE(shows(440, 568, kBlack));
    EXPECT_TRUE(shows(320, 500, kBlack));
    EXPECT_TRUE(shows(320, 640, kBlack));
    // The name in the middle shows as dark text.
    int dark = 0;
    // Takes 70 samples, one per window pixel, and counts whatever differs from the box colour. The
    // low threshold keeps the test independent of the exact letter shapes.
    for (float x = 250; x < 390; x += 2) dark += at(x, 568) != colour;
    EXPECT_GT(dark, 3);
    // Other tests tell these two boxes apart by colour alone, so the two names must not share one.
    EXPECT_NE(rgb(placeholderColour("Box_A.png")), rgb(placeholderColour("Box_B.png")));
}

TEST_F(RendererTest, OrderVisibilityAndOpacityDecideWhatShowsWhereSpritesOverlap) {
    Sprite* a = nullptr;
    Sprite* b = nullptr;
    // Both boxes cover the same area, so a probe shows whichever is on top.
    start([&](engine::Layer* layer) {
        a = add(layer, "Box_A.png", 320, 568, 0);
        b = add(layer, "Box_B.png", 320, 568, 1);
    });
    const std::uint32_t colourA = rgb(placeholderColour("Box_A.png"));
    const std::uint32_t colourB = rgb(placeholderColour("Box_B.png"));
    struct Case {
        const char* what;
        std::function<void()> change;
        std::uint32_t expected;
    };
    // The cases build on each other, so their order matters: each starts from the state the one
    // before it left. Hiding the parent comes last because nothing afterwards shows it again.
    const Case cases[] = {
        {"higher z-order on top", [] {}, colourB},
        {"z-order changed", [&] { b->setLocalZOrder(-1); }, colourA},
        {"back on top", [&] { b->setLocalZOrder(2); }, colourB},
        {"hidden", [&] { b->setVisible(false); }, colourA},
        {"shown, but fully transparent",
         [&] {
             // Made visible first, so that opacity alone is what hides the box.
             b->setVisible(true);
             b->setOpacity(0);
         },
         colourA},
        {"opaque again", [&] { b->setOpacity(255); }, colourB},
        {"its parent hidden", [&] { b->getParent()->setVisible(false); }, kBlack},
    };
    for (const Case& c : cases) {
        c.change();
        redraw();
        EXPECT_TRUE(shows(240, 530, c.expected)) << c.what;
    }
}

TEST_F(RendererTest, RotationAndScaleTurnTheBoxAboutItsAnchor) {
    Sprite* bar = nullptr;
    start([&](engine::Layer* layer) { bar = add(layer, "Bar.png", 320, 568); });
    const std::uint32_t colour = rgb(placeholderColour("Bar.png"));
    // The bar lies flat over 120..520 x 548..588: the first point is near its left end, the second
    // well above it.
    EXPECT_TRUE(shows(150, 568, colour));
    EXPECT_TRUE(shows(320, 720, kBlack));

    bar->setRotation(90);  // upright now: 40 wide, 400 high
    redraw();
    EXPECT_TRUE(shows(150, 568, kBlack));
    // Turned, the bar covers 300..340 x 368..768, so this point, 172 above the centre, is now
    // inside and the old left end is bare.
    EXPECT_TRUE(shows(328, 740, colour));

    // The rotation is undone first, so the half-size bar lies flat again over 220..420 x 558..578.
    // The probe at 226 is then just inside its left edge, and 150 is outside.
    bar->setRotation(0);
    bar->setScale(0.5f);  // 200 x 20 about the centre
    redraw();
    EXPECT_TRUE(shows(150, 568, kBlack));
    EXPECT_TRUE(shows(226, 568, colour));
}

TEST_F(RendererTest, RealImageFileIsDrawnInsteadOfThePlaceholderAndFlips) {
    writeSplitImage(assets.path() / "Split.png");
    Sprite* split = nullptr;
    start([&](engine::Layer* layer) {
        split = add(layer, "Split.png", 320, 568);
        split->setScale(2);  // 200 x 200: 220..420
    });
    // The halves meet at x = 320, so 250 lies in the left one and 390 in the right one.
    EXPECT_TRUE(shows(250, 568, 0xFF0000));
    EXPECT_TRUE(shows(390, 568, 0x0000FF));

    split->setFlippedX(true);
    redraw();
    EXPECT_TRUE(shows(250, 568, 0x0000FF));
    EXPECT_TRUE(shows(390, 568, 0xFF0000));

    // Mirrored by a negative scale instead, then flipped back: two mirrors cancel.
    split->setScaleX(-2);
    // The flip set above is still on, which is why red returns to the left.
    redraw();
    EXPECT_TRUE(shows(250, 568, 0xFF0000));
}

TEST_F(RendererTest, ColourAndOpacityTintTheImage) {
    writeWhiteImage(assets.path() / "White.png");
    Sprite* white = nullptr;
    start([&](engine::Layer* layer) { white = add(layer, "White.png", 320, 568); });
    EXPECT_TRUE(shows(320, 568, 0xFFFFFF));
    white->setColor({255, 0, 0});
    redraw();
    EXPECT_TRUE(shows(320, 568, 0xFF0000));
    // The tint goes back to white so that the grey comes from opacity alone: 255 * 128 / 255 is
    // 128, or 0x80, over black. The tolerance of 4 leaves room for rounding.
    white->setColor({255, 255, 255});
    white->setOpacity(128);
    redraw();
    EXPECT_TRUE(shows(320, 568, 0x808080, 4));
    // A fade moves it along with the frames.
    white->setOpacity(255);
    // Starts from full opacity and lasts one second, which the 60 frames below play to the end.
    white->runAction(engine::FadeTo::create(1.0f, 0));
    redraw(60);
    EXPECT_TRUE(shows(320, 568, kBlack));
}

TEST_F(RendererTest, ProgressTimersShowTheirPercentage) {
    writeWhiteImage(assets.path() / "White.png");
    engine::ProgressTimer* bar = nullptr;
    engine::ProgressTimer* radial = nullptr;
    start([&](engine::Layer* layer) {
        bar = engine::ProgressTimer::create(Sprite::create("White.png"));
        bar->setType(engine::ProgressTimer::Type::Bar);
        // A midpoint at x = 0 ties the bar to its left edge, and the change rate lets only its
        // width vary. At 50 percent it fills 150..200 of 150..250, so 160 is lit and 240 is not.
        bar->setMidpoint({0, 0.5f});
        bar->setBarChangeRate({1, 0});
        bar->setPercentage(50);
        bar->setPosition(200, 800);  // 150..250 x 750..850
        layer->addChild(bar);
        // No type is set here: the test relies on radial being the default.
        radial = engine::ProgressTimer::create(Sprite::create("White.png"));
        radial->setPercentage(25);      // the quarter clockwise from straight up: the top right
        radial->setPosition(440, 300);  // 390..490 x 250..350
        layer->addChild(radial);
    });
    EXPECT_TRUE(shows(160, 800, 0xFFFFFF));
    EXPECT_TRUE(shows(240, 800, kBlack));
    // Relative to the centre (440, 300) these are the top right, top left and bottom right
    // quarters; only the first is filled at 25 percent.
    EXPECT_TRUE(shows(470, 330, 0xFFFFFF));
    EXPECT_TRUE(shows(410, 330, kBlack));
    EXPECT_TRUE(shows(470, 270, kBlack));

    bar->setPercentage(100);
    radial->setPercentage(0);
    redraw();
    EXPECT_TRUE(shows(240, 800, 0xFFFFFF));
    EXPECT_TRUE(shows(470, 330, kBlack));
}

TEST_F(RendererTest, LabelsAreDrawnInTheirColourEvenWithoutTheirFontFile) {
    start([&](engine::Layer* layer) {
        engine::Label* label = engine::Label::createWithTTF("HELLO", "Missing_Font.ttf", 60);
        label->setTextColor({255, 255, 0, 255});
        label->setPosition(320, 568);
        layer->addChild(label);
    });
    int yellow = 0, other = 0;
    for (float y = 540; y < 600; y += 2) {
        for (float x = 200; x < 440; x += 2) {
            const std::uint32_t c = at(x, y);
            // Yellow blended with black at a letter's edge still has no blue, whatever the
            // coverage. A clear amount of blue therefore means some other colour was drawn.
            if (near(c, 0xFFFF00, 8))
                ++yellow;
            else if (c != kBlack && (c & 0x0000FF) > 0x40)
                ++other;  // anything not yellow or its edge
        }
    }
    EXPECT_GT(yellow, 40);
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(shows(320, 700, kBlack));
}

TEST_F(RendererTest, SkeletonIsABoxOfItsBoundsStandingOnItsOriginNamingItsAnimation) {
    start([&](engine::Layer* layer) {
        // The scale of 0.5 halves the catalog's 300 x 400.
        auto* dog = skeleton::SkeletonAnimation::createWithJsonFile("Dog_9.json", "Dog_9.atlas", 0.5f);
        dog->setPosition(320, 300);  // 150 x 200, standing on (320, 300): 245..395 x 300..500
        dog->setAnimation(0, "idle_happy", true);
        layer->addChild(dog);
    });
    const std::uint32_t colour = rgb(placeholderColour("Dog_9.json"));
    EXPECT_TRUE(shows(260, 480, colour));
    // A box centred on its position would cover 200..400 and include this point; standing on it,
    // the box begins at 300.
    EXPECT_TRUE(shows(320, 290, kBlack));
    EXPECT_TRUE(shows(320, 510, kBlack));
    int text = 0;  // the animation's name, low in the box
    // Counts pixels that differ from the box colour along one row. It shows that something is
    // written there, not which words.
    for (float x = 250; x < 390; x += 2) text += at(x, 350) != colour;
    EXPECT_GT(text, 3);
}

TEST_F(RendererTest, ClippingNodeShowsItsChildrenOnlyInsideItsStencilsBox) {
    engine::ClippingNode* clip = nullptr;
    start([&](engine::Layer* layer) {
        Sprite* stencil = Sprite::create("Box_A.png");
        stencil->setPosition(320, 568);  // the window 220..420 x 518..618
        clip = engine::ClippingNode::create(stencil);
        layer->addChild(clip);
        // Larger than the window on every side, so only the clipping can limit what shows.
        Sprite* content = Sprite::create("Full_B.png");
        content->setPosition(320, 568);
        clip->addChild(content, -1);  // below the clipping node itself: clipped all the same
    });
    // The content is a large box, hence its see-through colour over black. The stencil only sets
    // the window: its own colour must not appear.
    const std::uint32_t colour = seeThrough(placeholderColour("Full_B.png"));
    EXPECT_TRUE(shows(240, 530, colour));
    EXPECT_TRUE(shows(400, 605, colour));
    EXPECT_TRUE(shows(200, 568, kBlack));
    EXPECT_TRUE(shows(320, 640, kBlack));
    // Inverted, a rectangle cannot cut the hole: everything shows rather than nothing.
    clip->setInverted(true);
    redraw();
    // This point is left of the window's edge at 220 and was black before the inversion.
    EXPECT_TRUE(shows(200, 568, colour));
}

TEST_F(RendererTest, RenderTextureKeepsWhatWasPaintedIntoItAndErasing) {
    writeWhiteImage(assets.path() / "White.png");
    engine::RenderTexture* canvas = nullptr;
    start([&](engine::Layer* layer) {
        // As large as the screen and centred on it, so a brush painted at (200, 800) shows at
        // (200, 800).
        canvas = engine::RenderTexture::create(640, 1136);
        canvas->setPosition(320, 568);
        layer->addChild(canvas);
    });
    RefPtr<Sprite> brush = Sprite::create("White.png");  // never in the scene: only painted with
    brush->setColor({0, 255, 0});
    // Starts from a fully transparent canvas; draws go into it until end is called.
    canvas->beginWithClear(0, 0, 0, 0);
    for (float x : {200.0f, 440.0f}) {
        brush->setPosition(x, 800);
        canvas->draw(brush.get());
    }
    canvas->end();
    // Several frames pass without painting again, so what shows must have been kept by the canvas.
    redraw(3);
    EXPECT_TRUE(shows(200, 800, 0x00FF00));
    EXPECT_TRUE(shows(440, 800, 0x00FF00));
    EXPECT_TRUE(shows(320, 800, kBlack));

    brush->setBlendMode(engine::BlendMode::Erase);
    brush->setPosition(200, 800);
    // Plain begin keeps the earlier painting. Clearing here would also remove the spot at 440,
    // which has to survive the erasing.
    canvas->begin();
    canvas->draw(brush.get());
    canvas->end();
    redraw();
    EXPECT_TRUE(shows(200, 800, kBlack));
    EXPECT_TRUE(shows(440, 800, 0x00FF00));

    // Channels run from 0 to 1, so this fills the canvas with opaque blue, with no begin or end
    // around it.
    canvas->clear(0, 0, 1, 1);
    redraw();
    EXPECT_TRUE(shows(320, 300, 0x0000FF));
}

TEST_F(RendererTest, WavesRippleAGridNodesPictureWhileTheyRun) {
    engine::NodeGrid* grid = nullptr;
    start([&](engine::Layer* layer) {
        grid = engine::NodeGrid::create();
        layer->addChild(grid);
        add(grid, "Box_A.png", 320, 568);
    });
    // A copy, because redraw replaces shot.
    const desktop::Image flat = shot;
    grid->runAction(engine::Waves::create(1, {16, 12}, 2, 30, true, true));
    redraw(20);
    size_t moved = 0;
    // The box covers 100 x 50 window pixels, so the 500 asked for below is a tenth of its area.
    for (size_t i = 0; i < flat.pixels.size(); ++i) moved += flat.pixels[i] != shot.pixels[i];
    EXPECT_GT(moved, 500u);
    redraw(45);  // the effect is over: the picture lies flat again
    EXPECT_EQ(flat.pixels, shot.pixels);
}

TEST_F(RendererTest, ButtonsAndMenuItemsShowTheImageOfTheirState) {
    engine::Button* button = nullptr;
    engine::MenuItemImage* item = nullptr;
    start([&](engine::Layer* layer) {
        // The last image is the one for the disabled state; for the menu item below, the second
        // image is the selected one.
        button = engine::Button::create("Box_A.png", "", "Box_B.png");
        button->setPosition({320, 800});
        layer->addChild(button);
        item = engine::MenuItemImage::create("Box_A.png", "Box_B.png", "Bar.png", [](engine::Ref*) {});
        item->setPosition(320, 300);
        layer->addChild(engine::Menu::create({item}));
    });
    const std::uint32_t a = rgb(placeholderColour("Box_A.png")), b = rgb(placeholderColour("Box_B.png"));
    // Both probes sit 20 in from the lower left corner of their box, clear of the name in the
    // middle.
    EXPECT_TRUE(shows(240, 770, a));
    EXPECT_TRUE(shows(240, 270, a));
    button->setEnabled(false);
    item->selected();
    redraw();
    // A disabled button shows its disabled image, dimmed.
    const engine::Color3B dim = placeholderColour("Box_B.png");
    // Each channel drops to three fifths in whole numbers, so 200 becomes 120. The product is
    // computed as int and cannot overflow a byte.
    EXPECT_TRUE(shows(240, 770,
                      rgb({static_cast<std::uint8_t>(dim.r * 3 / 5), static_cast<std::uint8_t>(dim.g * 3 / 5),
                           static_cast<std::uint8_t>(dim.b * 3 / 5)})));
    EXPECT_TRUE(shows(240, 270, b));
}

TEST_F(RendererTest, ParticlesAreDotsAroundTheEmitterWhileItEmits) {
    engine::ParticleSystem* spark = nullptr;
    start([&](engine::Layer* layer) {
        spark = engine::ParticleSystem::create("Spark.plist");
        spark->setPosition(320, 568);
        layer->addChild(spark);
    });
    // Samples a 400 x 400 square centred on the emitter every 4 units, 100 x 100 points in all,
    // and counts those that are not black.
    auto lit = [&] {
        int n = 0;
        for (float y = 368; y < 768; y += 4)
            for (float x = 120; x < 520; x += 4) n += at(x, y) != kBlack;
        return n;
    };
    redraw(12);
    EXPECT_GT(lit(), 5);
    EXPECT_TRUE(shows(40, 1100, kBlack));
    redraw(30);  // the half second of emission is over
    // Zero requires the last dots to have vanished too, not just that no new ones appear.
    EXPECT_EQ(lit(), 0);
}

TEST_F(RendererTest, TransitionsShowBothScenes) {
    start([&](engine::Layer* layer) { add(layer, "Full_A.png", 320, 568); });
    const std::uint32_t colourA = seeThrough(placeholderColour("Full_A.png"));
    const std::uint32_t colourB = seeThrough(placeholderColour("Full_B.png"));
    // start builds only the first scene; the later ones go to the director as finished trees, each
    // holding one screen-filling sprite.
    auto sceneOf = [](const char* image) {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        Sprite* s = Sprite::create(image);
        s->setPosition(320, 568);
        layer->addChild(s);
        scene->addChild(layer);
        return scene;
    };
    const float probeX = 100, probeY = 200;  // away from the names in the middle
    EXPECT_TRUE(shows(probeX, probeY, colourA));

    // A plain fade goes through black: the old scene darkens, then the new one lightens.
    engine::Director::getInstance()->replaceScene(sceneOf("Full_B.png"), engine::Transition::fade(1));
    redraw(15);
    const std::uint32_t quarter = at(probeX, probeY);
    // After 15 of 60 frames the old scene is about half dark. The red check is looser: a channel
    // of 160 has to read below 124.
    EXPECT_TRUE(near(quarter, 0, 255) && (quarter >> 16) < ((colourA >> 16) * 3 / 4) + 4) << std::hex << quarter;
    redraw(15);
    // Being one frame off the middle leaves about a thirtieth of the colour, at most 8 or 9 of
    // 255, which the tolerance of 12 admits.
    EXPECT_TRUE(shows(probeX, probeY, kBlack, 12));
    // Brings the total to 61 frames, one past the end of the one-second fade.
    redraw(31);
    EXPECT_TRUE(shows(probeX, probeY, colourB));

    // A tiled fade upward: half-way, the bottom already shows the new scene, the top the old one.
    engine::Director::getInstance()->replaceScene(sceneOf("Full_A.png"), engine::Transition::fadeTiledUp(1));
    // Probes at tile centres: a shrinking tile uncovers its edges first.
    redraw(30);
    // The roles are swapped from the fade above: Full_A is the incoming scene and Full_B the
    // outgoing one.
    EXPECT_TRUE(shows(80, 28, colourA));
    EXPECT_TRUE(shows(80, 1107, colourB));
    redraw(31);
    EXPECT_TRUE(shows(80, 1107, colourA));
}

}  // namespace
