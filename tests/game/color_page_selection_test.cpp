#include <algorithm>

#include "colouring_fixture.h"
#include "engine/key_value_store.h"
#include "services/promo_hub_reward_listener.h"

namespace {

using engine::Vec2;

class PickerTest : public ColouringTest {
protected:
    // The calls to the Java side since `since`, but the banner-height query every frame makes.
    std::vector<std::string> adCalls(size_t since) const {
        std::vector<std::string> calls = javaCalls(*h, since);
        std::erase(calls, std::string("bannerHeight()"));
        return calls;
    }
    static std::vector<int> lockedPages(const ColorPage_Selection* p) {
        std::vector<int> locked;
        for (int page = 1; page <= ColorPage_Selection::kPages; ++page)
            if (p->Page_Thumb[page]->getTag() == -1) locked.push_back(page);
        return locked;
    }
    // The lock and its cover show exactly on the locked pages, and every shown lock wobbles.
    static void expectLocksDrawnAsStored(const ColorPage_Selection* p) {
        for (int page = 1; page <= ColorPage_Selection::kPages; ++page) {
            const bool locked = p->Page_Thumb[page]->getTag() == -1;
            EXPECT_EQ(p->Lock_Icon[page]->isVisible(), locked) << page;
            EXPECT_EQ(p->Lock_Cover[page]->isVisible(), locked) << page;
            EXPECT_EQ(p->Lock_Icon[page]->getNumberOfRunningActions() > 0, locked) << page;
        }
    }
};

const std::vector<int> kFirstRunLocked{2, 4, 6, 8, 11, 13, 15, 16};

TEST_F(PickerTest, ReachedThroughTheBathsPreviousLevelControlItStoresTheFirstRunLocksOnce) {
    Start_Level(1);
    h->wait(1.5);  // the bath has come in
    const size_t at = h->mark();
    tapNode(BV_STN->Previous_Btn);
    h->wait(0.6);
    EXPECT_EQ(lastSwitch(at), "ColorPage_Selection fade-tiled-bottom-left 1");
    ColorPage_Selection* p = picker();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Direction, 3);
    EXPECT_EQ(CPS_STN, p->Guide_Overlay());
    ASSERT_NE(CPS_STN, nullptr);
    EXPECT_EQ(CPS_STN->getParent(), p);

    // The marker first, then the sixteen locks in page order; every write is flushed.
    std::vector<std::string> expected{"Page_Lock=true"};
    for (int page = 1; page <= 16; ++page)
        expected.push_back("Color_Page_Lock_" + std::to_string(page) + "=" +
                           std::to_string(ColorPage_Selection::First_Run_Lock(page)));
    EXPECT_EQ(settingsWritten(at), expected);
    EXPECT_EQ(h->events("flush", at).size(), 17u);
    EXPECT_EQ(lockedPages(p), kFirstRunLocked);
    expectLocksDrawnAsStored(p);

    const size_t again = h->mark();
    ASSERT_NE(openPicker(), nullptr);
    EXPECT_TRUE(settingsWritten(again).empty());
    EXPECT_EQ(lockedPages(picker()), kFirstRunLocked);
}

TEST_F(PickerTest, ALockedPageAsksForAnAdWhoseRewardUnlocksItForGoodAndOpensIt) {
    harness::TempDir data;
    restart({640, 1136}, &data);
    ColorPage_Selection* p = openPicker();
    ASSERT_NE(p, nullptr);

    size_t at = h->mark();
    tapPage(2);
    EXPECT_EQ(Selected_Pic, 2);
    EXPECT_EQ(adCalls(at), (std::vector<std::string>{"vibrate(30)", "RewardVideoAD()"}));
    EXPECT_EQ(promoHubRewardListener, p);
    EXPECT_EQ(p->Page_Thumb[2]->getTag(), -1);
    // An ad that loads or fails changes nothing.
    Send_Reward_Callback("loaded");
    Send_Reward_Callback("failed");
    h->wait(1);
    EXPECT_TRUE(settingsWritten(at).empty());
    EXPECT_EQ(promoHubRewardListener, p);
    EXPECT_EQ(h->sceneName(), "ColorPage_Selection");

    at = h->mark();
    earnReward();
    EXPECT_EQ(settingsWritten(at), std::vector<std::string>{"Color_Page_Lock_2=1"});
    EXPECT_EQ(h->events("flush", at).size(), 1u);
    EXPECT_EQ(promoHubRewardListener, nullptr);
    EXPECT_FALSE(Unlock_Item);
    EXPECT_FALSE(h->engine().events().isEnabled());
    EXPECT_TRUE(h->played("Lock_Action_1.mp3", at));
    h->wait(1.2);  // three wobbles, a swell, and the cover fades
    EXPECT_FALSE(p->Lock_Icon[2]->isVisible());
    EXPECT_EQ(p->Lock_Cover[2]->getOpacity(), 0);
    EXPECT_TRUE(h->played("Unlock_Level_SFX.mp3", at));
    earnReward();  // a second reward finds no listener
    EXPECT_EQ(settingsWritten(at).size(), 1u);

    h->wait(0.85);  // 2 s after the reward the page is chosen
    EXPECT_TRUE(h->played("Sparkle.mp3", at));
    EXPECT_TRUE(p->Page_Frame->isVisible());
    EXPECT_EQ(p->Page_Frame->getPosition(), p->Page_Thumb[2]->getPosition());
    h->wait(2);
    EXPECT_EQ(lastSwitch(at), "Color_View fade-tiled-down 1");

    // The phone starts the game again later: the page is still open, and nothing is written.
    Reset_Game_State();
    restart({640, 1136}, &data);
    at = h->mark();
    p = openPicker();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(settingsWritten(at).empty());
    std::vector<int> stillLocked = kFirstRunLocked;
    std::erase(stillLocked, 2);
    EXPECT_EQ(lockedPages(p), stillLocked);
    expectLocksDrawnAsStored(p);
}

TEST_F(PickerTest, ArrowsAnswerAsTheFingerComesDownAndPagesAsItLifts) {
    ColorPage_Selection* p = openPicker();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Page_Strip->getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(p->Next_Arrow->getPosition(), (Vec2{432, 48}));
    EXPECT_EQ(p->Previous_Arrow->getPosition(), (Vec2{221, 48}));

    // The current screen's arrow is dim and does nothing.
    tapAt(worldOf(p->Previous_Arrow));
    EXPECT_EQ(p->Page_Strip->getNumberOfRunningActions(), 0);

    const Vec2 next = worldOf(p->Next_Arrow);
    size_t at = h->mark();
    h->down(next.x, next.y);
    EXPECT_EQ(p->Page_Strip->getNumberOfRunningActions(), 1);
    EXPECT_EQ(p->Next_Arrow->getOpacity(), 150);
    EXPECT_EQ(p->Previous_Arrow->getOpacity(), 255);
    EXPECT_EQ(h->soundsPlayed(at), (std::vector<std::string>{"Button_Press.mp3", "Tool_Exit.mp3"}));
    h->up(next.x, next.y);
    // Nothing answers while the strip slides.
    at = h->mark();
    tapAt(worldOf(p->Previous_Arrow));
    tapPage(1);
    EXPECT_TRUE(h->soundsPlayed(at).empty());
    h->wait(1);
    EXPECT_EQ(p->Page_Strip->getPosition(), (Vec2{-645, 0}));

    // Page 10 opens on the second screen, when the finger lifts.
    const Vec2 page = pageAt(10);
    EXPECT_EQ(page, (Vec2{104, 677}));
    at = h->mark();
    h->down(page.x, page.y);
    h->frames(1);
    EXPECT_FALSE(h->played("Sparkle.mp3", at));
    h->up(page.x, page.y);
    EXPECT_EQ(Selected_Pic, 10);
    EXPECT_TRUE(h->played("Sparkle.mp3", at));
    EXPECT_FALSE(h->engine().events().isEnabled());
    h->wait(2.05);
    EXPECT_EQ(lastSwitch(at), "Color_View fade-tiled-down 1");
}

// A first visit cut short after the marker was stored leaves lock values missing; a settings file
// damaged by hand may hold others. Each such page keeps the lock it has on a first visit.
TEST_F(PickerTest, APageLockMissingOrMalformedReadsAsThatPagesFirstRunLock) {
    engine::KeyValueStore& store = h->engine().store();
    store.setBoolForKey("Page_Lock", true);
    store.setIntegerForKey("Color_Page_Lock_1", -1);  // a page a reward could not open, kept as stored
    store.setIntegerForKey("Color_Page_Lock_5", 0);
    store.setIntegerForKey("Color_Page_Lock_6", 7);
    const size_t at = h->mark();
    ColorPage_Selection* p = openPicker();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(settingsWritten(at).empty());
    for (int page = 1; page <= ColorPage_Selection::kPages; ++page) {
        const int expected = page == 1 ? -1 : ColorPage_Selection::First_Run_Lock(page);
        EXPECT_EQ(p->Page_Thumb[page]->getTag(), expected) << page;
    }
    expectLocksDrawnAsStored(p);
    const auto logs = h->logLines(at);
    const auto mentions = [&](const std::string& text) {
        return std::any_of(logs.begin(), logs.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
    };
    EXPECT_TRUE(mentions("no Color_Page_Lock_2 stored"));
    EXPECT_TRUE(mentions("Color_Page_Lock_6 holds 7"));

    // A page read as open opens without an ad.
    tapPage(5);
    EXPECT_TRUE(h->played("Sparkle.mp3", at));
}

TEST_F(PickerTest, ARewardThatComesAfterThePickerIsGoneReachesNothing) {
    ASSERT_NE(openPicker(), nullptr);
    tapPage(2);  // asks for an ad that never pays
    tapPage(1);
    h->wait(3.1);
    ASSERT_NE(colouring(), nullptr);
    EXPECT_EQ(promoHubRewardListener, nullptr);
    const size_t at = h->mark();
    earnReward();
    h->wait(4);
    EXPECT_TRUE(settingsWritten(at).empty());
    EXPECT_EQ(h->sceneName(), "Color_View");
}

TEST_F(PickerTest, TheLevelPlayerOpensTheFirstOpenPage) {
    ASSERT_NE(openPicker(), nullptr);
    ASSERT_TRUE(player->Play_Step()) << player->Stuck();
    EXPECT_EQ(Selected_Pic, 1);
    EXPECT_TRUE(waitFor([&] { return colouring() != nullptr; }, 3.1));
}

}  // namespace
