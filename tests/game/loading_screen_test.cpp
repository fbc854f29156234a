/*
 * Launches the game in the test harness and checks the loading screen's two modes: a first launch,
 * where a percent counter climbs while the interstitial is polled, and a later launch, where ads
 * stand for five seconds before a scene picked by Selected_Level. A test prepares the Java answers
 * first and then calls boot, so that the launch finds them in place. It then advances simulated
 * time and compares scene events, Java calls and node states, often from a mark taken beforehand.
 * The Java answers outlast a single harness, so the table-driven tests set them again for each row
 * where they matter.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_engine.h"
#include "java_side_fixture.h"
#include "services/promo_hub_reward_listener.h"
#include "shell/loading_screen.h"

namespace {

class LoadingTest : public JavaSideTest {
protected:
    // Launches the game; with `later`, as a launch in a process that already showed the loading screen.
    void boot(bool later, int level = 1, engine::Size window = {640, 1136}) {
        // Despite its name, the flag is false for the first pass and true for a later launch. Both
        // globals must be set before the launch, because the screen takes its mode and its way out
        // from them.
        First_Time_Enter = later;
        Selected_Level = level;
        h = std::make_unique<harness::Harness>(options(window));
        ASSERT_TRUE(launch(*h));
        // Borrowed from the running scene, which owns it; each boot replaces the pointer.
        screen = dynamic_cast<Loading_Screen*>(h->runningScene()->getChildren().front().get());
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        // The harness goes before the base fixture takes down what the game was running on.
        h.reset();
        JavaSideTest::TearDown();
    }
    // Answers "YES" to the interstitial query from its n-th call on (0: never).
    void interstitialReadyAtPoll(int n) {
        if (n == 1) side->answer("isLoadinterstitialAd", "YES");
        if (n <= 1) return;
        // The answer flips during call n-1 and so serves the next one: with n = 10 the ninth poll
        // still gets NO and the tenth gets YES. The counter lives in the lambda, so a new observer
        // starts from zero.
        side->setObserver([this, n, polls = 0](const java::Call& call) mutable {
            if (call.method == "isLoadinterstitialAd" && ++polls == n - 1) side->answer("isLoadinterstitialAd", "YES");
        });
    }
    // A call given whole ("moreApps()", "showIconAd(0,1136,0,0)") or by its method name alone.
    bool calledJava(const std::string& call, size_t since = 0) const {
        // Searching backwards from position 0 is a prefix test, and the added bracket keeps a name
        // from matching a longer one that begins the same way.
        for (const auto& c : javaCalls(*h, since))
            if (call.back() == ')' ? c == call : c.rfind(call + "(", 0) == 0) return true;
        return false;
    }
    int count(const std::string& method, size_t since = 0) const {
        int n = 0;
        for (const auto& c : javaCalls(*h, since)) n += c.rfind(method + "(", 0) == 0;
        return n;
    }

    std::unique_ptr<harness::Harness> h;
    Loading_Screen* screen = nullptr;
};

TEST_F(LoadingTest, TheCounterClimbsUntilTheInterstitialIsReadyThenHurriesToTheTitle) {
    struct Case {
        int readyAtPoll;  // 0: never
        double endsAt;    // when the title is asked for
        const char* event;
    };
    // 2 s of waiting, 0.6 s a step while the ad is polled every second, 0.05 s a step once it is ready.
    const Case cases[] = {
        {0, 2 + 101 * 0.6, "Above60"}, {1, 3 + 100 * 0.05, "Below60"}, {10, 12 + 85 * 0.05, "Below60"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readyAtPoll);
        // Puts NO back, since the row before may have left YES behind.
        side->answer("isLoadinterstitialAd", "NO");
        interstitialReadyAtPoll(c.readyAtPoll);
        boot(false);
        EXPECT_TRUE(First_Time_Enter);
        EXPECT_FALSE(screen->More_Btn->isVisible());

        std::vector<std::string> shown;
        std::vector<double> stepTimes;
        // The 70 s cap ends the loop if no switch comes; the slowest row needs 62.6 s.
        while (h->sceneName() == "Loading_Screen" && h->engine().now() < 70) {
            h->frames(1);
            if (h->sceneName() != "Loading_Screen") break;
            const std::string text = screen->Percent_Label->getString();
            // The initial 0% is skipped and after that only changes are kept, so 1% to 100% make
            // exactly 100 entries, each with the time it was first seen.
            if (shown.empty() ? text != "0%" : text != shown.back()) {
                shown.push_back(text);
                stepTimes.push_back(h->engine().now());
            }
        }
        ASSERT_EQ(shown.size(), 100u);
        for (int i = 1; i <= 100; ++i) EXPECT_EQ(shown[i - 1], std::to_string(i) + "%");
        // The first step comes at 2 + 0.6 s in every row, because the first poll is only at 3 s
        // and cannot hurry it.
        EXPECT_NEAR(stepTimes.front(), 2.6, 0.02);
        const double lastStep = c.readyAtPoll == 0 ? 0.6 : 0.05;
        EXPECT_NEAR(stepTimes[99] - stepTimes[98], lastStep, 0.02);

        const auto scenes = h->events("scene");
        ASSERT_EQ(scenes.size(), 2u);
        // One more step follows 100%, hence 101 in all. With the ad ready at the tenth poll, at 12
        // s, 16 slow steps fit into (12 - 2) / 0.6, which leaves 85 at 0.05 s and an end at 16.25
        // s.
        EXPECT_NEAR(scenes[1]["t"].get<double>(), c.endsAt, 0.1);
        EXPECT_EQ(scenes[1]["name"], "MainScreen");
        EXPECT_EQ(scenes[1]["transition"], "fade-tiled-down");
        EXPECT_EQ(scenes[1]["duration"], 1.0);
        EXPECT_FALSE(screen->Percent_Label->isVisible());
        EXPECT_EQ(screen->Loading_Spinner->getNumberOfRunningActions(), 0);
        EXPECT_EQ(screen->Loading_Anim->getNumberOfRunningActions(), 0);

        EXPECT_EQ(count("AppOpenMethod"), 1);
        EXPECT_EQ(count("firebaseEvent"), 1);
        EXPECT_TRUE(calledJava("firebaseEvent(" + std::string(c.event) + ")"));
        // The ad is not asked about again once it is ready.
        const auto calls = javaCalls(*h);
        int polls = 0;
        for (const auto& call : calls) polls += call == "isLoadinterstitialAd()";
        // When the ad is never ready, the polls fall at 3, 4 and so on to 62 s, which makes 60
        // before the end at 62.6 s.
        EXPECT_EQ(polls, c.readyAtPoll == 0 ? 60 : c.readyAtPoll);

        // Released here because boot builds the next harness before its assignment would free the
        // old one.
        h.reset();
        side->setObserver(nullptr);
    }
}

TEST_F(LoadingTest, ALaterLaunchShowsTheAdsForFiveSecondsThenReturnsToTheLevel) {
    struct Case {
        int level;
        const char* scene;
    };
    const Case cases[] = {{0, "LevelScreen"},
                          {1, "Bath_View"},
                          {2, "Doctor_View"},
                          {3, "HairSalon"},
                          {4, "Massage_View"},
                          {5, "Dressup_View"},
                          {6, "PuppyEating_View"},
                          {7, "HomeMaking"},
                          {8, "ToyRoom_View"},
                          {9, "Play_View"},
                          {10, "ColorPage_Selection"},
                          // The title screen was up, or nothing sensible is set: back to the title.
                          {-1, "MainScreen"},
                          {11, "MainScreen"},
                          {-2, "MainScreen"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        boot(true, c.level);
        EXPECT_TRUE(calledJava("showRectangleBanner(1)"));
        EXPECT_TRUE(screen->More_Btn->isVisible());
        EXPECT_EQ(screen->Loading_Back->getPosition(), (engine::Vec2{320, 568}));
        // The waits of 4.9 s and 0.2 s bracket the five-second mark: the screen must still stand
        // before it and be left just after it, with the counter never started.
        h->wait(4.9);
        EXPECT_EQ(h->sceneName(), "Loading_Screen");
        EXPECT_EQ(screen->Percent_Label->getString(), "0%");
        const size_t since = h->mark();
        h->wait(0.2);
        EXPECT_EQ(h->events("scene", since).size(), 1u);
        EXPECT_EQ(h->events("scene", since).front()["name"], c.scene);
        EXPECT_EQ(h->events("scene", since).front()["transition"], "fade");
        EXPECT_EQ(h->events("scene", since).front()["duration"], 0.0);
        EXPECT_TRUE(calledJava("showIconAd(0,1136,0,0)", since));
        EXPECT_TRUE(calledJava("rectangleBannerHide", since));
        h.reset();
    }
}

TEST_F(LoadingTest, TheIconAdShowsOnlyWhenLoadedAndTheBannerIsTallEnough) {
    struct Case {
        const char* loaded;
        const char* height;
        bool shown;
        bool heightAsked;
    };
    // 21 and 20 lie on either side of the limit, so the height must be more than 20. In the last
    // row 100 would be enough, but without a loaded icon the height is not even asked for.
    const Case cases[] = {{"YES", "21", true, true}, {"YES", "20", false, true}, {"NO", "100", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.loaded) + " " + c.height);
        side->answer("isIconLoaded", c.loaded);
        side->answer("bannerHeight", c.height);
        boot(true, 0, {1080, 1920});
        const size_t since = h->mark();
        h->wait(0.2);
        EXPECT_EQ(calledJava("bannerHeight", since), c.heightAsked);
        EXPECT_EQ(calledJava("showIconAd(451,1551,177,185)", since), c.shown);
        EXPECT_EQ(screen->Loading_Icon->isVisible(), c.shown);
        h.reset();
    }
}

TEST_F(LoadingTest, TheMoreGamesButtonAnswersOnlyWhenShownAndIdle) {
    // First pass: the button is hidden and takes no tap.
    boot(false);
    h->wait(0.5);
    h->tap(60, 150);
    h->wait(0.5);
    EXPECT_FALSE(h->played("Tap_Button.mp3"));
    EXPECT_FALSE(calledJava("moreApps"));
    h.reset();

    // Later launch on a tall window: the button is tapped where it is drawn.
    boot(true, 0, {1080, 2340});
    // Taken from the node because the layout is stretched about its middle, 568. With a Max_ScaleY
    // of 1.2, for example, y = 150 would land at 568 - 418 * 1.2 = 66.4.
    const engine::Vec2 drawn = screen->More_Btn->getParent()->convertToWorldSpace(screen->More_Btn->getPosition());
    EXPECT_NEAR(drawn.y, 568 + (150 - 568) * Max_ScaleY, 0.01);
    size_t since = h->mark();
    h->tap(drawn.x, drawn.y);
    EXPECT_TRUE(h->played("Tap_Button.mp3", since));
    // The sound is immediate but the Java call follows about 0.3 s later: not yet at 0.25 s, done
    // by 0.35 s.
    h->wait(0.25);
    EXPECT_FALSE(calledJava("moreApps", since));
    h->wait(0.1);
    EXPECT_TRUE(calledJava("moreApps", since));

    // Busy for 1.3 s after a tap.
    h->wait(0.6);
    since = h->mark();
    h->tap(drawn.x, drawn.y);
    EXPECT_FALSE(h->played("Tap_Button.mp3", since));
    // The refused tap came about 0.95 s after the first; this brings the total to about 1.35 s,
    // just past the busy time.
    h->wait(0.4);
    h->tap(drawn.x, drawn.y);
    EXPECT_TRUE(h->played("Tap_Button.mp3", since));

    // Not while a popup is said to be open.
    h->wait(1.5);
    // The 1.5 s wait has outlasted the busy time, so only this flag can hold the tap back. All
    // waits since the launch add up to less than five seconds, so the screen is still up.
    PopupOpen = true;
    since = h->mark();
    h->tap(drawn.x, drawn.y);
    EXPECT_FALSE(h->played("Tap_Button.mp3", since));
}

// A scene that was waiting for a rewarded ad when the app was launched again.
class Waiting_For_Reward : public PromoHubRewardListener {
public:
    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override {}
};

TEST_F(LoadingTest, StartingDropsAnyRewardListenerAndIgnoresTheBackKey) {
    // Its callbacks are empty: it only gives the global pointer a value other than null to lose.
    Waiting_For_Reward waiting;
    PromoHub::setPromoHubRewardListener(&waiting);
    boot(true, 1);
    EXPECT_EQ(promoHubRewardListener, nullptr);

    const size_t since = h->mark();
    h->back();
    // One second is well inside the five the screen stands, so a scene event here could not be the
    // timed exit.
    h->wait(1);
    EXPECT_TRUE(h->events("scene", since).empty());
    EXPECT_TRUE(h->logLines(since).empty());
}

}  // namespace
