// How images without a file are drawn: boxes a player can see through and read, and the hint's
// images as bright shapes above everything.
#include "desktop_fixture.h"

#include "desktop/placeholder.h"
#include "engine/sprite.h"

namespace {

using desktop::placeholderColour;
using desktop::PlaceholderShape;
using engine::Sprite;

constexpr std::uint32_t kBlack = 0x000000, kYellow = 0xFFDD00;

const char* kCatalog = R"({
    "images": {"Small.png": [200, 100], "Tub.png": [600, 400], "Hand.png": [90, 110], "Arrow.png": [60, 90],
               "Ring.png": [120, 120]}
})";

// A real image file of one colour.
void writeImage(const std::filesystem::path& file, std::uint32_t rgba) {
    desktop::Image image;
    image.width = image.height = 100;
    image.pixels.assign(100 * 100, rgba);
    std::string error;
    ASSERT_TRUE(desktop::savePng(image, file, error)) << error;
}

class PlaceholderTest : public DesktopTest {
protected:
    void SetUp() override {
        writeCatalog(kCatalog);
        options.shapes = {{"Hand.png", PlaceholderShape::Pointer},
                          {"Arrow.png", PlaceholderShape::Arrow},
                          {"Ring.png", PlaceholderShape::Ring}};
    }
    static Sprite* add(engine::Node* layer, const char* image, float x, float y, int z = 0) {
        Sprite* s = Sprite::create(image);
        s->setPosition(x, y);
        layer->addChild(s, z);
        return s;
    }
    // Pixels of a label's white letters inside a design-space rectangle: brighter on every channel
    // than any box colour is on its weakest.
    int letters(float x0, float y0, float x1, float y1) const {
        int n = 0;
        for (float y = y0; y < y1; y += 2) {
            for (float x = x0; x < x1; x += 2) {
                const std::uint32_t c = at(x, y);
                n += (c >> 16 & 0xFF) > 200 && (c >> 8 & 0xFF) > 200 && (c & 0xFF) > 200;
            }
        }
        return n;
    }
};

TEST(PlaceholderLabelTest, IsTheFileNameAsShortWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"BV_Bath_Tub_Up.png", "Bath Tub Up"},
        {"BT_privacy_policy.png", "privacy policy"},
        {"MS_Character_1.png", "Character 1"},
        {"BTV_Shmpoo_Bubbls.png", "Shmpoo Bubbls"},
        {"BV_FLOWER_IN_TUB_1.png", "FLOWER IN TUB 1"},
        {"Common_Progress_Back.png", "Common Progress Back"},
        {"ui/LS_Thumb_9.png", "Thumb 9"},
        {"Hand_indication.png", "Hand indication"},
        {"BT_SETTING.png", "SETTING"},  // a prefix alone is the name itself
        {"Dog_9.json", "Dog 9"},
        {"Kennel Garden Song.mp3", "Kennel Garden Song"},
        {"NoExtension", "NoExtension"},
        {".hidden", ".hidden"},
        {"__", "__"},
        {"", ""},
    };
    for (const auto& [name, label] : cases) EXPECT_EQ(desktop::placeholderLabel(name), label) << name;
}

TEST_F(PlaceholderTest, LargeBoxesShowWhatLiesBehindThemInsideASolidEdgeAndSmallOnesAreSolid) {
    start([&](engine::Layer* layer) {
        add(layer, "Small.png", 320, 500);   // 220..420 x 450..550, behind the tub
        add(layer, "Tub.png", 320, 568, 1);  // 20..620 x 368..768
    });
    const engine::Color3B small = placeholderColour("Small.png"), tub = placeholderColour("Tub.png");
    EXPECT_TRUE(shows(240, 460, seeThrough(tub, rgb(small))));  // the small box, through the tub
    EXPECT_TRUE(shows(100, 460, seeThrough(tub)));              // only the tub, over black
    EXPECT_TRUE(shows(21, 460, rgb(tub)));                      // the tub's edge
    EXPECT_TRUE(shows(10, 460, kBlack));
    // The tub is labelled along its top edge, clear of what shows through it.
    EXPECT_GT(letters(240, 730, 400, 765), 20);
    EXPECT_EQ(letters(240, 600, 400, 700), 0);
}

TEST_F(PlaceholderTest, LabelsStayReadableWhenABoxIsShrunkAndAreLeftOffWhenItIsTiny) {
    Sprite* box = nullptr;
    start([&](engine::Layer* layer) { box = add(layer, "Small.png", 320, 568); });
    box->setScale(0.5f);  // 100 x 50 design points, 50 x 25 pixels
    redraw();
    EXPECT_GT(letters(270, 543, 370, 593), 8);
    box->setScale(0.1f);
    redraw();
    EXPECT_EQ(letters(300, 558, 340, 578), 0);
}

TEST_F(PlaceholderTest, ABoxWhollyOffThePictureLeavesNoLabelAtItsEdge) {
    start([&](engine::Layer* layer) {
        add(layer, "Small.png", 150, -200);  // 50..250 x -250..-150
        add(layer, "Small.png", 480, -40);   // 380..580 x -90..10: its top reaches in
    });
    EXPECT_EQ(letters(40, 2, 260, 40), 0);
    EXPECT_GT(letters(380, 2, 580, 40), 0);
}

TEST_F(PlaceholderTest, HintImagesAreBrightShapesAboveEverythingDrawnLater) {
    struct Case {
        const char* image;
        engine::Vec2 anchor;
        engine::Vec2 probe;  // a point inside the shape, from the node's position
    };
    const Case cases[] = {
        {"Hand.png", {0.6f, 1.0f}, {0, -50}},   // the pointer's head, just below the tip
        {"Arrow.png", {0.5f, 0.0f}, {0, -20}},  // the arrow's stem: its tip is at the top
        {"Ring.png", {0.5f, 0.5f}, {49, 0}},    // the ring, right of the middle
    };
    for (const Case& c : cases) {
        Sprite* hint = nullptr;
        start([&](engine::Layer* layer) {
            hint = add(layer, c.image, 320, 568);
            hint->setAnchorPoint(c.anchor);
            // A solid box drawn after it, over it; the probe is left of its label.
            add(layer, "Small.png", 380 + c.probe.x, 568 + c.probe.y, 5);
        });
        EXPECT_TRUE(shows(320 + c.probe.x, 568 + c.probe.y, kYellow)) << c.image;
        // Faded out, it is gone.
        hint->setOpacity(0);
        redraw();
        EXPECT_TRUE(shows(320 + c.probe.x, 568 + c.probe.y, rgb(placeholderColour("Small.png")))) << c.image;
    }
}

TEST_F(PlaceholderTest, PointerTipStaysOnItsPointWhenTurned) {
    Sprite* hand = nullptr;
    start([&](engine::Layer* layer) {
        hand = add(layer, "Hand.png", 320, 568);
        hand->setAnchorPoint({0.6f, 1.0f});
    });
    EXPECT_TRUE(shows(320, 540, kYellow));
    EXPECT_TRUE(shows(320, 592, kBlack));
    hand->setRotation(180);  // pointing down now: the body above the tip
    redraw();
    EXPECT_TRUE(shows(320, 596, kYellow));
    EXPECT_TRUE(shows(320, 544, kBlack));
}

TEST_F(PlaceholderTest, ImageFilesBesideTheCatalogAreDrawnAsTheyAre) {
    writeImage(assets.path() / "Hand.png", 0x00FF00FF);
    writeImage(assets.path() / "Tub.png", 0xFF0000FF);
    start([&](engine::Layer* layer) {
        add(layer, "Hand.png", 320, 900);      // 275..365 x 845..955
        add(layer, "Tub.png", 320, 400);       // 20..620 x 200..600
        add(layer, "Small.png", 320, 930, 5);  // 220..420 x 880..980
    });
    // The hand is a plain picture in its place, under what is drawn after it.
    EXPECT_TRUE(shows(280, 860, 0x00FF00));
    EXPECT_TRUE(shows(240, 900, rgb(placeholderColour("Small.png"))));
    // A large picture is solid and unlabelled.
    EXPECT_TRUE(shows(320, 580, 0xFF0000));
    EXPECT_TRUE(shows(100, 300, 0xFF0000));
}

}  // namespace
