#include "kitchen_fixture.h"
#include "scenes/massage/massage_oil_making2_view2.h"

namespace {

using engine::Vec2;

// The second massage oil's three scenes, each pushed over a small parent as the massage pushes the
// first of them: the mixer, the stove and the straining.
class OilRecipe2Test : public KitchenTest {
protected:
    template <class L>
    L* Push() {
        Push_Over_Parent(&L::createScene);
        return Play_Until_Running<L>();
    }
    bool playUntil(int step) { return player->Play_Until(step) || (ADD_FAILURE() << player->Stuck(), false); }
    // When the scene came in (the push at the start, or the replace that brought it).
    double cameAt(const std::string& scene) const { return lastTime("scene", scene); }
    // How long from now until the first hint shows.
    double untilHint(double seconds) {
        const double from = now();
        return waitForHint(seconds) ? now() - from : -1;
    }
    int count(const std::string& file, size_t since) const {
        int n = 0;
        for (const auto& played : h->soundsPlayed(since)) n += played == file;
        return n;
    }
    // Presses where the current hint starts: the step's thing is picked up.
    void pickUpAtHint(const Kitchen_View* view) {
        ASSERT_TRUE(waitForHint());
        const Vec2 p = hint().points.front();
        h->down(p.x, p.y);
        h->frames(1);
        ASSERT_TRUE(view->Tool_Busy);
        finger = p;
    }
    // Moves the finger in one move so that the centre of `held`'s box comes to `centre`.
    void bringCentreTo(const engine::Node* held, Vec2 centre) {
        const engine::Rect box = held->getBoundingBox();
        finger = finger + (centre - Vec2{box.midX(), box.midY()});
        h->move(finger.x, finger.y);
        h->frames(1);
    }
    void lift() {
        h->up(finger.x, finger.y);
        h->frames(1);
    }

    Vec2 finger{0, 0};
};

// --- the straining

TEST_F(OilRecipe2Test, StrainingPlayedThroughItPopsBackToTheParent4sAfterTheTabletIsIn) {
    auto* view = Push<MassageOilMaking2_View2>();
    ASSERT_NE(view, nullptr);
    const double pushed = cameAt("MassageOilMaking2_View2");
    ASSERT_TRUE(waitForHint(4));
    EXPECT_NEAR(now() - pushed, 3.2, 0.02);
    ASSERT_TRUE(playUntil(4));
    EXPECT_FALSE(view->Bowl_Net->isVisible());
    for (const engine::Sprite* layer : {view->Bowl_Green_Mixture, view->Bowl_Custer_Mixture, view->Bowl_Tablet_Oil})
        EXPECT_EQ(layer->getScale(), 1);
    EXPECT_EQ(view->Pan_Mixture->getScale(), 0);
    EXPECT_EQ(view->Big_Bowl->getLocalZOrder(), 1);
    const double lastCall = lastTime("sound", "Tool_Exit.mp3", mark);
    ASSERT_TRUE(Play_Back_To_Parent());
    const double pop = lastTime("scene", "Kitchen_Parent", mark);
    EXPECT_NEAR(pop - lastCall, 4.0, 0.02);
    h->wait(1.35);
    EXPECT_NEAR(resumedAt - pop, 1.3, 0.02);
    EXPECT_TRUE(h->events("analytics", mark).empty());
    EXPECT_TRUE(h->missingAssets().empty());
}

// Each drop counts where its square, from the middle of what is held, meets the bowl's opening:
// the net's square lies 30 points further left, the pan's and the tablet's are 100 points wide,
// and squares that only touch the opening count.
TEST_F(OilRecipe2Test, StrainingDropsCountWhereTheirSquaresMeetTheBowl) {
    auto* view = Push<MassageOilMaking2_View2>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(playUntil(0));
    pickUpAtHint(view);
    bringCentreTo(view->Active_Tool, {310, 490});
    EXPECT_EQ(view->Net_Thumb->getTag(), -1);
    bringCentreTo(view->Active_Tool, {260, 490});
    EXPECT_EQ(view->Net_Thumb->getTag(), 1);
    EXPECT_TRUE(view->Bowl_Net->isVisible());
    lift();

    ASSERT_TRUE(playUntil(1));
    pickUpAtHint(view);
    // The pan itself snaps to the finger by its anchor and passes under its stream.
    EXPECT_EQ(view->Pan_Back->getPosition(), finger);
    EXPECT_EQ(view->Pan_Back->getLocalZOrder(), 2);
    EXPECT_EQ(view->Pan_Flow->getLocalZOrder(), 3);
    bringCentreTo(view->Pan_Back, {330, 540});
    EXPECT_EQ(view->Pan_Back->getTag(), -1);
    bringCentreTo(view->Pan_Back, {150, 400});
    EXPECT_EQ(view->Pan_Back->getTag(), 1);
    lift();

    ASSERT_TRUE(playUntil(2));
    pickUpAtHint(view);
    bringCentreTo(view->Active_Tool, {175, 437});
    EXPECT_EQ(view->Bowl_Custer_Mixture->getTag(), 1);
    EXPECT_EQ(view->Custer_Oil_Thumb->getTag(), 1);
    lift();

    // The pack stays while a tablet is carried; one let go beside the bowl goes back onto it.
    ASSERT_TRUE(playUntil(3));
    pickUpAtHint(view);
    EXPECT_TRUE(view->Tablet_Thumb->isVisible());
    bringCentreTo(view->Active_Tool, {400, 600});
    lift();
    EXPECT_EQ(view->Tablet_Thumb->getTag(), -1);
    h->wait(0.55);
    EXPECT_FALSE(view->Active_Tool->isVisible());
    EXPECT_TRUE(view->Tablet_Thumb->isVisible());
    pickUpAtHint(view);
    bringCentreTo(view->Active_Tool, {130, 390});
    EXPECT_EQ(view->Tablet_Thumb->getTag(), 1);
    lift();
    ASSERT_TRUE(Play_Back_To_Parent());
}

}  // namespace
