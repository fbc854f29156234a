#include <algorithm>
#include <functional>

#include "app/first_run.h"
#include "level_fixture.h"
#include "scenes/care/dressup_view.h"
#include "services/promo_hub_callbacks.h"
#include "services/promo_hub_reward_listener.h"

namespace {

using engine::Vec2;

// The dress-up with the clothing locks a first run leaves (items 4, 6, 8 and 10 of every category
// locked), in a data folder of its own that a second launch can read again.
class DressupTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        launchAgain();
        Write_First_Run_Defaults();
    }
    // A new engine on the same data folder, as the phone starts the app again; the globals as a new
    // process has them.
    void launchAgain() {
        player.reset();
        driver.reset();
        h.reset();
        Reset_Game_State();
        Total_Show_Lvl = 9;
        for (int k = 1; k <= 9; ++k) Show_Lvl_Thumb[k] = k;
        Full_AD_Delay = Banner_AD_Delay = 1000;
        h = std::make_unique<harness::Harness>(options(data));
        h->engine().store().setBoolForKey("SoundOn", true);
        h->engine().store().setBoolForKey("MusicOn", true);
        analytics::Client::start();
        runFixtureScene(*h);
        Compute_Layout_Globals({640, 1136});
        driver = std::make_unique<harness::Harness_Driver>(*h);
        player = std::make_unique<harness::Level_Player>(*driver);
    }
    void start() {
        Start_Level(5);
        view = Running<Dressup_View>();
        ASSERT_NE(view, nullptr);
    }
    // Started the way the overlay's replay starts it, and waited until the main panel is in.
    void startDirect() {
        Start_Direct(5);
        view = Running<Dressup_View>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(settle());
    }
    bool settle() {
        return waitFor([&] { return !view->Guide_Settling(); }, 5);
    }
    void tap(const engine::Node* n) {
        ASSERT_TRUE(settle());
        tapNode(n);
        h->frames(1);
    }
    // Opens a category's items, turning the main panel's page if need be.
    void openCategory(int c) {
        ASSERT_TRUE(settle());
        if ((c <= 4) != (view->Main_Page == 1)) tap(c <= 4 ? view->Main_Prev_Btn : view->Main_Next_Btn);
        tap(view->Category_Thumb[c]);
        ASSERT_TRUE(settle());
        ASSERT_EQ(view->Side_Category, c);
    }
    // An item of the open category, turning the side panel's page if need be.
    void tapItem(int i) {
        ASSERT_TRUE(settle());
        if ((i <= 5) != (view->Side_Page == 1)) tap(i <= 5 ? view->Side_Up_Btn : view->Side_Down_Btn);
        tap(view->Item_Thumb[i]);
    }
    void earnReward() {
        ASSERT_TRUE(Send_Reward_Callback("earned"));
        h->frames(2);  // the callback's task, then the frame that applies it
    }
    bool stored(int c, int i) { return h->engine().store().getBoolForKey(Dressup_View::Lock_Key(c, i)); }
    bool looksLocked(int i) const {
        return view->Lock_Badge[i]->isVisible() && view->Item_Thumb[i]->getColor() == Dressup_View::kLockedTint;
    }
    int writesOf(const std::string& key, size_t since = 0) {
        int n = 0;
        for (const auto& e : h->events("setting", since)) n += e["key"] == key;
        return n;
    }
    bool calledJavaMethod(const std::string& method, size_t since) {
        for (const auto& e : h->events("java", since))
            if (e["method"] == method) return true;
        return false;
    }

    harness::TempDir data;
    Dressup_View* view = nullptr;
};

TEST_F(DressupTest, AllSevenCategoriesDressedWithOneBoughtByARewardAndTheItemIsFreeOnTheNextLaunch) {
    start();
    // Three categories the way the hints go, then the cap that is still locked.
    ASSERT_TRUE(player->Play_Until(3)) << player->Stuck();
    openCategory(4);
    ASSERT_TRUE(looksLocked(4));
    size_t at = h->mark();
    tapItem(4);
    EXPECT_TRUE(calledJavaMethod("RewardVideoAD", at));
    EXPECT_FALSE(view->Category_Dressed[4]);
    at = h->mark();
    earnReward();
    EXPECT_FALSE(looksLocked(4));
    EXPECT_TRUE(view->Category_Dressed[4]);
    EXPECT_EQ(writesOf("Dress_Item_Lock_4_4", at), 1);
    EXPECT_FALSE(h->events("flush", at).empty());
    EXPECT_EQ(promoHubRewardListener, nullptr);

    ASSERT_TRUE(player->Play_To_The_End()) << player->Stuck();
    for (int c = 1; c <= Dressup_View::kCategories; ++c) EXPECT_TRUE(view->Category_Dressed[c]) << c;
    EXPECT_EQ(view->Outfit_Holder[4]->getImageName(), "DV_Cap_Use_4.png");
    EXPECT_EQ(view->Outfit_Holder[6]->getImageName(), "DV_Toy_Use_1.png");
    EXPECT_TRUE(PopupOpen);
    for (const auto& e : h->events("analytics", mark)) EXPECT_NE(e["name"], "Dressup_View_End");
    EXPECT_TRUE(h->missingAssets().empty());

    launchAgain();
    start();
    openCategory(4);
    EXPECT_FALSE(looksLocked(4));
    EXPECT_TRUE(looksLocked(6));
    at = h->mark();
    tapItem(4);
    EXPECT_FALSE(calledJavaMethod("RewardVideoAD", at));
    EXPECT_TRUE(view->Category_Dressed[4]);
}

TEST_F(DressupTest, ALockedItemIsSelectedAndAsksForAnAdButDressesNothingUntilItsReward) {
    startDirect();
    openCategory(1);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(looksLocked(i), i == 4) << i;
    tapItem(7);
    for (int i = 6; i <= 10; ++i) EXPECT_EQ(looksLocked(i), i % 2 == 0) << i;
    ASSERT_TRUE(settle());
    const size_t at = h->mark();
    tapItem(8);
    EXPECT_TRUE(view->Item_Frame[8]->isVisible());
    EXPECT_FALSE(view->Item_Frame[7]->isVisible());
    std::vector<std::string> calls;
    for (const std::string& call : javaCalls(*h, at))
        if (call != "bannerHeight()") calls.push_back(call);
    EXPECT_EQ(calls, (std::vector<std::string>{"vibrate(25)", "RewardVideoAD()"}));
    EXPECT_EQ(promoHubRewardListener, view);
    h->wait(1);
    // Item 7 went on before; the locked item put nothing on.
    EXPECT_EQ(view->Outfit_Holder[1]->getImageName(), "DV_Top_Use_7.png");
    EXPECT_EQ(view->Chosen_Item[1], 8);

    // An ad that fails or loads changes nothing, and the scene keeps listening.
    ASSERT_TRUE(Send_Reward_Callback("failed"));
    ASSERT_TRUE(Send_Reward_Callback("loaded"));
    h->frames(2);
    EXPECT_TRUE(looksLocked(8));
    EXPECT_EQ(promoHubRewardListener, view);
    EXPECT_EQ(writesOf("Dress_Item_Lock_1_8", at), 0);
}

// The reward belongs to the item that asked for the ad, whatever the child taps while it runs.
TEST_F(DressupTest, TheRewardUnlocksTheItemThatAskedForTheAd) {
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        bool panelShowsIt;
    };
    const Case cases[] = {
        {"nothing tapped", [] {}, true},
        {"a free item of the same category", [this] { tapItem(1); }, true},
        {"another category opened", [this] { openCategory(2); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h->engine().store().setBoolForKey("Dress_Item_Lock_1_4", false);
        startDirect();
        openCategory(1);
        tapItem(4);
        c.meanwhile();
        ASSERT_TRUE(settle());
        const size_t at = h->mark();
        earnReward();
        EXPECT_EQ(writesOf("Dress_Item_Lock_1_4", at), 1);
        EXPECT_EQ(writesOf("Dress_Item_Lock_2_4", at), 0);
        EXPECT_FALSE(h->events("flush", at).empty());
        EXPECT_TRUE(view->Item_Unlocked[1][4]);
        EXPECT_TRUE(view->Category_Dressed[1]);
        // The panel's item 4 changes its look only if it is the one that was bought.
        EXPECT_EQ(looksLocked(4), !c.panelShowsIt);
        EXPECT_EQ(promoHubRewardListener, nullptr);
        h->wait(0.5);
        EXPECT_EQ(view->Outfit_Holder[1]->getImageName(), "DV_Top_Use_4.png");
    }
}

TEST_F(DressupTest, ARewardFlagThatNoItemOfThisVisitAskedForChangesNothing) {
    // Left over from before the scene started.
    Unlock_Item = true;
    size_t at = h->mark();
    startDirect();
    EXPECT_FALSE(Unlock_Item);

    // A listener with no item waiting.
    PromoHub::setPromoHubRewardListener(view);
    earnReward();
    EXPECT_FALSE(Unlock_Item);

    // Earned while the scene that asked is being replaced: the next visit hears it instead.
    openCategory(3);
    tapItem(4);
    ASSERT_EQ(promoHubRewardListener, view);
    Selected_Level = 5;
    Replace_Level();
    earnReward();
    h->wait(1.5);
    view = Running<Dressup_View>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Unlock_Item);
    for (int c = 1; c <= Dressup_View::kCategories; ++c) EXPECT_FALSE(view->Category_Dressed[c]) << c;
    for (const auto& e : h->events("setting", at))
        EXPECT_EQ(e["key"].get<std::string>().rfind("Dress_Item_Lock_", 0), std::string::npos) << e.dump();
    int ignored = 0;
    for (const auto& line : h->logLines(at)) ignored += line.find("no item was waiting") != std::string::npos;
    EXPECT_EQ(ignored, 2);
}

TEST_F(DressupTest, PanelsOpenAtOnceThenSwapWithAPauseAndInactivePageButtonsDoNothing) {
    startDirect();
    // On the first page only the next button reacts.
    size_t at = h->mark();
    tap(view->Main_Prev_Btn);
    EXPECT_FALSE(h->played("Button_Press.mp3", at));
    EXPECT_EQ(view->Main_Page, 1);
    tap(view->Main_Next_Btn);
    EXPECT_EQ(view->Main_Page, 2);
    ASSERT_TRUE(settle());
    for (int c = 1; c <= Dressup_View::kCategories; ++c) EXPECT_EQ(view->Category_Thumb[c]->isVisible(), c >= 5) << c;
    at = h->mark();
    tap(view->Main_Next_Btn);
    EXPECT_FALSE(h->played("Button_Press.mp3", at));
    tap(view->Main_Prev_Btn);

    // The first category opens the side panel at once.
    ASSERT_TRUE(settle());
    tapNode(view->Category_Thumb[1]);
    h->frames(1);
    EXPECT_GT(view->Side_Panel->getNumberOfRunningActions(), 0);
    h->wait(0.55);
    EXPECT_EQ(view->Side_Panel->getPosition(), Vec2(562, 520));
    EXPECT_EQ(view->Background->getTag(), 2);
    ASSERT_TRUE(settle());
    at = h->mark();
    tap(view->Side_Up_Btn);
    EXPECT_FALSE(h->played("Button_Press.mp3", at));

    // A later one takes the panel out and back; touches wait until it is in again.
    tapNode(view->Category_Thumb[2]);
    h->wait(1.2);
    EXPECT_EQ(view->Side_Category, 2);
    at = h->mark();
    tapNode(view->Item_Thumb[1]);
    EXPECT_FALSE(h->played("Button_Press.mp3", at));
    h->wait(0.35);
    EXPECT_EQ(view->Side_Panel->getNumberOfRunningActions(), 0);
    EXPECT_EQ(view->Side_Panel->getPosition(), Vec2(562, 520));
    tap(view->Item_Thumb[1]);  // once its picture has popped up
    EXPECT_TRUE(view->Category_Dressed[2]);
}

TEST_F(DressupTest, TheDoneButtonIsEnabledOnceWhenTheSeventhCategoryIsDressed) {
    startDirect();
    const size_t at = h->mark();
    ASSERT_TRUE(player->Play_Until(6)) << player->Stuck();
    EXPECT_FALSE(view->Dress_Done);
    EXPECT_FALSE(h->played("Button_Scale.mp3", at));
    ASSERT_TRUE(player->Play_Until(7)) << player->Stuck();
    EXPECT_TRUE(view->Dress_Done);
    h->wait(1.5);
    EXPECT_EQ(view->Overlay()->Done_Btn->getOpacity(), 255);
    // Dressed again in any category: no second burst, no second enabling.
    openCategory(1);
    tapItem(2);
    h->wait(1.5);
    auto count = [&](const std::string& file) {
        const auto sounds = h->soundsPlayed(at);
        return std::count(sounds.begin(), sounds.end(), file);
    };
    EXPECT_EQ(count("Button_Scale.mp3"), 1);
    EXPECT_EQ(count("Phase_complete.mp3"), 1);
    EXPECT_EQ(view->Outfit_Holder[1]->getImageName(), "DV_Top_Use_2.png");
}

TEST_F(DressupTest, AnItemLandsOnItsOwnHolderEvenIfTheCategoryChangesInFlight) {
    startDirect();
    openCategory(4);
    tapItem(1);
    // At once, in the flight: the cap's holder hops once; a second cap landing in the hop adds none.
    tapNode(view->Category_Thumb[2]);
    h->wait(0.35);
    EXPECT_EQ(view->Outfit_Holder[4]->getImageName(), "DV_Cap_Use_1.png");
    EXPECT_EQ(view->Outfit_Holder[2]->getImageName(), "");
    EXPECT_EQ(view->Outfit_Holder[4]->getNumberOfRunningActions(), 1);
}

TEST_F(DressupTest, ThePuppyGlancesAtWhatItWasGiven) {
    struct Case {
        int puppy, category;
        Vec2 glance;
    };
    const Case cases[] = {
        {1, 4, {212, 172}},
        {3, 4, {212, 180}},
        {2, 1, {208, 142}},
        {1, 6, {198, 142}},
        // Goggles: the pupil stays where it rests.
        {2, 5, {209, 150}},
        {4, 5, {209, 158}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "puppy " << c.puppy << ", category " << c.category);
        Character_No = c.puppy;
        startDirect();
        openCategory(c.category);
        tapItem(1);
        h->wait(0.3 + 0.15);
        EXPECT_EQ(view->Rig.Character_Eyeball->getPosition(), c.glance);
        h->wait(1.2);
        EXPECT_EQ(view->Rig.Character_Eyeball->getPosition(), Character_Layout(c.puppy).eyeball);
    }
}

TEST_F(DressupTest, PraiseComesAtMostEveryFiveSecondsAndTheBarkEveryElevenWhileEveryLandingBursts) {
    startDirect();
    h->wait(12);  // the bark of the entry has rested
    openCategory(1);
    auto landing = [&](int item) {
        const size_t at = h->mark();
        tapItem(item);
        h->wait(0.5);
        const auto sounds = h->soundsPlayed(at);
        auto has = [&](const std::string& prefix) {
            return std::any_of(sounds.begin(), sounds.end(),
                               [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
        };
        return std::string(has("tool_particle") ? "burst" : "") + (has("Appriciation_") ? " praise" : "") +
               (has("DogSound_") ? " bark" : "");
    };
    EXPECT_EQ(landing(1), "burst praise bark");
    h->wait(1);
    EXPECT_EQ(landing(2), "burst");
    h->wait(4);
    EXPECT_EQ(landing(3), "burst praise");
    h->wait(5.5);
    EXPECT_EQ(landing(5), "burst praise bark");
}

TEST_F(DressupTest, TheOverlayIsLaidOutFromTheRightAndThePuppyJumpsInOverStars) {
    const size_t at = h->mark();
    Start_Direct(5);
    view = Running<Dressup_View>();
    ASSERT_NE(view, nullptr);
    Setting_Panel* stn = view->Overlay();
    ASSERT_EQ(stn, DV_STN);
    EXPECT_EQ(stn->Setting_Btn->getPosition(), Vec2(590, 1020));
    EXPECT_EQ(stn->Level_Btn->getPosition(), Vec2(500, 1020));
    EXPECT_EQ(stn->Done_Btn->getPosition(), Vec2(410, 1020));
    std::vector<std::string> names;
    for (const auto& e : h->events("analytics", at)) names.push_back(e["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"Dressup_View_Screen", "Dressup_View_Start"}));
    EXPECT_FALSE(view->Rig.Character_Body->isVisible());
    EXPECT_EQ(view->Rig.Character_Shadow->getParent(), view->Puppy_Holder);
    EXPECT_EQ(view->Rig.Character_Belt, nullptr);
    EXPECT_EQ(view->Rig.Character_Ear->getPosition(), Vec2(212, 171));
    // The face is drawn over what the body wears (the top).
    const std::vector<engine::Node*> onBody = view->Rig.Character_Body->sortedChildren();
    const auto place = [&](const engine::Node* n) {
        return std::find(onBody.begin(), onBody.end(), n) - onBody.begin();
    };
    EXPECT_GT(place(view->Rig.Character_Face), place(view->Outfit_Holder[1]));
    // Nothing is dressed or chosen yet.
    EXPECT_FALSE(view->Dress_Done);
    for (int c = 1; c <= Dressup_View::kCategories; ++c) {
        EXPECT_FALSE(view->Category_Dressed[c]) << c;
        EXPECT_EQ(view->Chosen_Item[c], 0) << c;
    }
    h->wait(0.95);
    EXPECT_TRUE(view->Rig.Character_Body->isVisible());
    EXPECT_TRUE(view->Rig.Character_Shadow->isVisible());
    EXPECT_TRUE(h->played("Sparkle.mp3", at));
    EXPECT_GT(view->Rig.Character_Body->getPosition().y, 232);  // in the air
    h->wait(1.5);
    EXPECT_EQ(view->Rig.Character_Body->getPosition(), Vec2(305, 232));
    EXPECT_EQ(view->Praise_Gate->getOpacity(), 0);
    EXPECT_EQ(view->Main_Panel->getPosition(), Vec2(320, 80));
    EXPECT_EQ(hint().kind, Hint_Gesture::Kind::TapEffect);
    EXPECT_EQ(hint().points.front(), worldOf(view->Category_Thumb[1]));
    // The face sways seven degrees each way, four seconds a swing.
    float left = 0, right = 0;
    for (int i = 0; i < 16 * 60; ++i) {
        h->frames(1);
        left = std::max(left, view->Rig.Character_Face->getRotation());
        right = std::min(right, view->Rig.Character_Face->getRotation());
    }
    EXPECT_NEAR(left, 7, 0.2);
    EXPECT_NEAR(right, -7, 0.2);
}

}  // namespace
