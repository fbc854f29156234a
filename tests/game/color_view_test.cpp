#include <algorithm>
#include <cmath>

#include "colouring_fixture.h"
#include "engine/audio_engine.h"

namespace {

using engine::Color4B;
using engine::Rect;
using engine::RenderTexture;
using engine::Vec2;

class ColourTest : public ColouringTest {
protected:
    void SetUp() override {
        ColouringTest::SetUp();
        ASSERT_NE(openPicker(), nullptr);
    }
    // Page 1 open, the tray in, input on.
    Color_View* open() {
        view = openPage(1);
        return view;
    }
    // The part of a pencil that shows above the tray's front, where a child touches it.
    Vec2 pencilTip(int n) const {
        const engine::Button* pencil = view->Pencil_Btn[n];
        return pencil->getParent()->convertToWorldSpace(pencil->getPosition() + Vec2{0, 60});
    }
    Vec2 raised(int n) const { return view->Pencil_Rest[n] + Vec2{0, 40}; }
    size_t praises(size_t since) const {
        const auto sounds = h->soundsPlayed(since);
        return static_cast<size_t>(std::count_if(
            sounds.begin(), sounds.end(), [](const std::string& s) { return s.rfind("Appriciation_", 0) == 0; }));
    }
    // The finger held down at `at` for `seconds`, wiggling a little every frame.
    void scribble(Vec2 at, double seconds) {
        h->down(at.x, at.y);
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            const float dx = i % 2 ? 4.0f : -4.0f;
            h->move(at.x + dx, at.y);
            h->frames(1);
        }
    }
    const RenderTexture& paint() const { return *view->Paint_Texture; }

    Color_View* view = nullptr;
};

TEST_F(ColourTest, PaintsInThePencilsColourTheEraserPaintsWhiteAndResetTurnsThePageClean) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(Selected_Pic, 1);
    EXPECT_EQ(CV_STN->getParent(), view->UI_Layer);
    EXPECT_EQ(CV_Hand->getParent(), view->UI_Layer);
    EXPECT_EQ(view->Page_Clip->getStencil(), view->Page_Stencil);

    stroke({150, 600}, {450, 600});
    EXPECT_GT(paint().paintedFraction(Rect{180, 592, 240, 16}), 0.99f);
    EXPECT_EQ(paint().colorAt({300, 600}), (Color4B{241, 0, 0, 255}));
    EXPECT_EQ(paint().cellAt({300, 680}), RenderTexture::Cell::Empty);
    EXPECT_TRUE(h->played("Pencil_Drawing_sfx.mp3", mark));

    tapAt(worldOf(view->Eraser_Btn));
    EXPECT_EQ(view->Colour_Index, 0);
    EXPECT_TRUE(view->Eraser_Mark->isVisible());
    EXPECT_EQ(view->Pencil_Btn[1]->getPosition(), view->Pencil_Rest[1]);
    stroke({300, 660}, {300, 540});
    EXPECT_EQ(paint().colorAt({300, 600}), (Color4B{255, 255, 255, 255}));  // white, not cleared
    EXPECT_EQ(paint().colorAt({200, 600}), (Color4B{241, 0, 0, 255}));

    h->wait(0.7);  // the eraser's pulse
    const size_t at = h->mark();
    tapAt(worldOf(view->Reset_Btn));
    EXPECT_EQ(view->Colour_Index, 1);
    EXPECT_TRUE(h->played("Reset_Data.mp3", at));
    h->wait(0.35);  // the page has turned over
    EXPECT_EQ(paint().paintedFraction(Rect{0, 0, 640, 1136}), 0.0f);
    EXPECT_EQ(paint().clearCount(), 1);
    h->wait(0.35);
    EXPECT_FLOAT_EQ(view->Paper->getScaleX(), 0.88f);
    EXPECT_FALSE(view->Reset_Mark->isVisible());
    EXPECT_EQ(view->Pencil_Btn[1]->getPosition(), raised(1));
}

TEST_F(ColourTest, TouchesInTheFirstThreeSecondsPaintNothingEvenOnceTheToolsAreIn) {
    tapPage(1);
    h->wait(2 + 2.5);  // chosen, and 2.5 s of the scene, its 1 s fade-in included
    view = colouring();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->Eraser_Btn->getScale(), 1);
    stroke({150, 600}, {450, 600});
    tapAt(worldOf(view->Eraser_Btn));
    EXPECT_EQ(paint().drawCount(), 0);
    EXPECT_EQ(view->Colour_Index, 1);
    h->wait(0.2);
    stroke({150, 600}, {450, 600});
    EXPECT_GT(paint().drawCount(), 0);
}

// Each move stamps the brush once a point from the current point back towards the previous one; a
// move of a point or less stamps nothing and keeps the last move's stamps.
TEST_F(ColourTest, AMoveStampsOneBrushAPointAlongTheWay) {
    ASSERT_NE(open(), nullptr);
    const Vec2 start{300, 600};
    h->down(start.x, start.y);
    h->move(start.x + 5.5f, start.y);
    ASSERT_EQ(view->Brush_Stamps.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const engine::Sprite* stamp = view->Brush_Stamps[i].get();
        EXPECT_FLOAT_EQ(stamp->getPositionX(), 305.5f - static_cast<float>(i)) << i;
        EXPECT_EQ(stamp->getImageName(), "CV_Dummy.png");
        EXPECT_EQ(stamp->getColor(), view->Palette[1]);
        EXPECT_FLOAT_EQ(stamp->getScale(), 1.2f);
    }
    struct Case {
        float dx;
        size_t stamps;
        int draws;
    } cases[] = {{0.7f, 5, 0}, {1.0f, 5, 0}, {-40, 40, 40}};
    for (const auto& c : cases) {
        const int drawn = paint().drawCount();
        const Vec2 was = view->Touch_Point;
        h->move(was.x + c.dx, was.y);
        EXPECT_EQ(view->Brush_Stamps.size(), c.stamps) << c.dx;
        EXPECT_EQ(paint().drawCount() - drawn, c.draws) << c.dx;
        EXPECT_FALSE(paint().isDrawing());
    }
    h->up(view->Touch_Point.x, view->Touch_Point.y);
}

TEST_F(ColourTest, TheStrokesSoundPlaysAtMostOncePerItsLengthAndOnlyAnEightSecondStrokeIsPraised) {
    ASSERT_NE(open(), nullptr);
    // A very short first move still starts the sound and the praise.
    h->down(300, 600);
    h->move(300.5f, 600);
    EXPECT_TRUE(h->played("Pencil_Drawing_sfx.mp3", mark));
    EXPECT_EQ(view->Praise_Timer->getNumberOfRunningActions(), 1);
    h->up(300.5f, 600);
    const auto stops = h->events("sound-stop", mark);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]["id"], view->Tool_Sound_Id);

    size_t at = h->mark();
    scribble({300, 600}, 7.9);
    const auto plays = h->events("sound", at);
    std::vector<double> times;
    for (const auto& e : plays)
        if (e["file"] == "Pencil_Drawing_sfx.mp3") times.push_back(e["t"].get<double>());
    ASSERT_GE(times.size(), 8u);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.97 - 1e-3) << i;
    EXPECT_EQ(praises(at), 0u);
    for (int i = 0; i < 12; ++i) {  // past 8 s of the one stroke
        h->move(300 + (i % 2 ? 4.0f : -4.0f), 600);
        h->frames(1);
    }
    EXPECT_EQ(praises(at), 1u);
    h->up(300, 600);

    // The eraser's sound is long: once in a stroke, and again at the next stroke.
    tapAt(worldOf(view->Eraser_Btn));
    at = h->mark();
    scribble({300, 600}, 2);
    h->up(300, 600);
    scribble({300, 600}, 0.2);
    h->up(300, 600);
    const auto sounds = h->soundsPlayed(at);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Eraser_sfx.mp3"), 2);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Pencil_Drawing_sfx.mp3"), 0);
}

// With a banner on top the scene's layer is squeezed from the top; the paint still lands under the
// finger.
TEST_F(ColourTest, WithABannerShownThePaintLandsUnderTheFinger) {
    ASSERT_NE(open(), nullptr);
    side->answer("bannerHeight", "100");
    h->frames(2);
    const float squeeze = 1 - 100.0f / 1136;
    ASSERT_FLOAT_EQ(view->getScaleY(), squeeze);
    stroke({350, 1000}, {450, 1000});
    const Vec2 under = view->Paint_Texture->convertToNodeSpace({400, 1000});
    EXPECT_NEAR(under.y, 1000 / squeeze, 0.01);
    EXPECT_EQ(paint().cellAt(under), RenderTexture::Cell::Painted);
    EXPECT_EQ(paint().cellAt({400, 1000}), RenderTexture::Cell::Empty);
}

// A pencil still rising when another tool is chosen goes all the way back down.
TEST_F(ColourTest, APencilChosenAMomentAgoGoesBackToItsRestingPlace) {
    ASSERT_NE(open(), nullptr);
    struct Case {
        const char* then;
        int chosen;
    } cases[] = {{"the eraser", 0}, {"pencil 3", 3}};
    for (const auto& c : cases) {
        tapAt(pencilTip(2));
        ASSERT_EQ(view->Colour_Index, 2) << c.then;
        h->frames(1);
        tapAt(c.chosen == 0 ? worldOf(view->Eraser_Btn) : pencilTip(c.chosen));
        EXPECT_EQ(view->Colour_Index, c.chosen) << c.then;
        h->wait(0.7);
        EXPECT_EQ(view->Pencil_Btn[2]->getPosition(), view->Pencil_Rest[2]) << c.then;
        if (c.chosen) {
            EXPECT_EQ(view->Pencil_Btn[c.chosen]->getPosition(), raised(c.chosen)) << c.then;
        }
    }
}

TEST_F(ColourTest, APencilIsChosenAsTheFingerLiftsADragScrollsTheTrayAndSizesChangeTheBrush) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(view->Pencil_Btn[1]->getPosition(), raised(1));
    EXPECT_FLOAT_EQ(view->Pencil_Scroll->getScrolledPercentHorizontal(), 0);

    const Vec2 tip = pencilTip(5);
    h->down(tip.x, tip.y);
    h->frames(1);
    EXPECT_EQ(view->Colour_Index, 1);
    size_t at = h->mark();
    h->up(tip.x, tip.y);
    EXPECT_EQ(view->Colour_Index, 5);
    EXPECT_EQ(javaCalls(*h, at).back(), "vibrate(25)");
    h->wait(0.2);
    EXPECT_EQ(view->Pencil_Btn[5]->getPosition(), raised(5));
    EXPECT_EQ(view->Pencil_Btn[1]->getPosition(), view->Pencil_Rest[1]);
    at = h->mark();
    tapAt(pencilTip(5));  // the chosen pencil
    EXPECT_TRUE(h->soundsPlayed(at).empty());

    // A drag along the tray scrolls it: no pencil is chosen and nothing is painted.
    const Vec2 from = pencilTip(7);
    stroke(from, from - Vec2{200, 0}, 0.5);
    EXPECT_EQ(view->Colour_Index, 5);
    EXPECT_GT(view->Pencil_Scroll->getScrolledPercentHorizontal(), 10);
    EXPECT_EQ(paint().drawCount(), 0);

    // The current size does nothing; a hidden icon answers.
    const auto icon = [&](int k) { return view->Size_Btn->convertToWorldSpace(view->Size_Icon[k]->getPosition()); };
    at = h->mark();
    tapAt(icon(3));
    EXPECT_TRUE(h->soundsPlayed(at).empty());
    ASSERT_FALSE(view->Size_Icon[1]->isVisible());
    tapAt(icon(1));
    EXPECT_EQ(view->Size_Index, 1);
    EXPECT_TRUE(view->Size_Icon[1]->isVisible());
    EXPECT_FALSE(view->Size_Icon[3]->isVisible());
    EXPECT_TRUE(h->played("Button_Press.mp3", at));
    stroke({200, 500}, {260, 500});
    ASSERT_FALSE(view->Brush_Stamps.empty());
    EXPECT_FLOAT_EQ(view->Brush_Stamps.front()->getScale(), 0.5f);
    EXPECT_EQ(view->Brush_Stamps.front()->getColor(), view->Palette[5]);
}

TEST_F(ColourTest, TheBackArrowWaitsWhileAPopupIsOpenAndThenReturnsToThePicker) {
    ASSERT_NE(open(), nullptr);
    const Vec2 back = worldOf(view->Back_Btn);
    EXPECT_EQ(back, (Vec2{200, 970}));
    tapNode(CV_STN->Setting_Btn);
    h->wait(0.6);
    ASSERT_TRUE(PopupOpen);
    size_t at = h->mark();
    tapAt(back);
    h->wait(1);
    EXPECT_EQ(h->sceneName(), "Color_View");
    EXPECT_TRUE(h->engine().events().isEnabled());
    EXPECT_FALSE(h->played("Button_Press.mp3", at));
    stroke({150, 600}, {450, 600});  // nor does the finger paint under the popup
    EXPECT_EQ(paint().drawCount(), 0);

    tapNode(CV_STN->Close_Btn);
    h->wait(1);
    ASSERT_FALSE(PopupOpen);
    at = h->mark();
    tapAt(back);
    EXPECT_FALSE(h->engine().events().isEnabled());
    h->wait(0.38);
    EXPECT_EQ(lastSwitch(at), "none");
    h->wait(0.05);
    EXPECT_EQ(lastSwitch(at), "ColorPage_Selection fade 0.3");
}

// The overlay's previous-level control leaves for the playground half a second after its tap; the
// back arrow tapped in that half second must not take the child to the picker instead, with the game
// believing it is in level 9.
TEST_F(ColourTest, TheBackArrowRightAfterThePreviousLevelControlLeavesTheLevelChangeAlone) {
    ASSERT_NE(open(), nullptr);
    tapNode(CV_STN->Previous_Btn);
    EXPECT_EQ(Selected_Level, 9);
    h->frames(2);
    tapAt(worldOf(view->Back_Btn));
    h->wait(2);
    EXPECT_EQ(h->sceneName(), "Play_View");
    EXPECT_EQ(Selected_Level, 9);
}

}  // namespace
