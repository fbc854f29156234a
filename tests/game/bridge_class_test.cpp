/*
 * Checks what the game's bridge and ad functions send to Java and what they make of the answers.
 * The fixture's Java side gives scripted replies, and the harness logs each call as an event with
 * its class, method, signature, arguments and result. A test sets an answer or one of the global
 * flags, makes a call, and then compares the events logged since its mark, in order. The flags and
 * Check_Height are globals shared with the game code, so a test sets the ones it depends on first.
 */
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "java_side_fixture.h"
#include "services/bridge_class.h"
#include "services/game_state.h"

namespace {

using Calls = std::vector<std::string>;

class BridgeClassTest : public JavaSideTest {};

constexpr const char* kActivity = "org/gamehost/cpp/AppActivity";
constexpr const char* kAdSdk = "com/sdk/promohub/PromoHubGameHost";

// One wrapper call and the single Java call expected from it. Leaving args as {} makes a null
// Json, which the comparison below reads as an empty argument list.
struct CallCase {
    const char* what;
    std::function<void()> call;
    const char* className;
    const char* method;
    const char* sig;
    engine::Json args;
};

TEST_F(BridgeClassTest, EveryJavaCallNamesItsClassMethodSignatureAndArguments) {
    // The icon ad rows show the change from a centre point to a top left corner: a 640 by 1136 box
    // centred on (320, 568) starts at (0, 0). Hiding the icon uses the same Java method with an
    // empty rectangle whose top is the window's height, 1136.
    const CallCase cases[] = {
        {"AppOpenMethod", [] { BridgeClass::AppOpenMethod(); }, kActivity, "AppOpenMethod", "()V", {}},
        {"RateGame", [] { BridgeClass::RateGame(); }, kActivity, "Review_Popup", "()V", {}},
        {"Show_Level_No",
         [] { BridgeClass::Show_Level_No(3); },
         kActivity,
         "Show_Level_call",
         "(I)Ljava/lang/String;",
         {3}},
        {"Vibrate", [] { BridgeClass::Vibrate(35); }, kActivity, "vibrate", "(I)V", {35}},
        {"setFirebaseEvent",
         [] { PromoHub::setFirebaseEvent("Below60"); },
         kActivity,
         "firebaseEvent",
         "(Ljava/lang/String;)V",
         {"Below60"}},
        {"isIconADLoaded", [] { PromoHub::isIconADLoaded(); }, kAdSdk, "isIconLoaded", "()Ljava/lang/String;", {}},
        {"isInterstitalADLoaded",
         [] { PromoHub::isInterstitalADLoaded(); },
         kAdSdk,
         "isLoadinterstitialAd",
         "()Ljava/lang/String;",
         {}},
        {"ShowOverlayAD", [] { PromoHub::ShowOverlayAD(); }, kAdSdk, "ShowAlertAD", "()V", {}},
        {"showMoreApps", [] { PromoHub::showMoreApps(); }, kAdSdk, "moreApps", "()V", {}},
        {"showRewardAds", [] { PromoHub::showRewardAds(); }, kAdSdk, "RewardVideoAD", "()V", {}},
        {"showBannerAdsTop", [] { PromoHub::showBannerAdsTop(); }, kAdSdk, "bannerAdTop", "()V", {}},
        {"getBannerHeight", [] { PromoHub::getBannerHeight(); }, kAdSdk, "bannerHeight", "()Ljava/lang/String;", {}},
        {"hideBannerAds", [] { PromoHub::hideBannerAds(); }, kAdSdk, "hideBanner", "()V", {}},
        {"showInterstitialAds", [] { PromoHub::showInterstitialAds(); }, kAdSdk, "interstitialAd", "()V", {}},
        {"showRectangleBanner",
         [] { PromoHub::showRectangleBanner(PromoHub::Position_1); },
         kAdSdk,
         "showRectangleBanner",
         "(I)V",
         {1}},
        {"hideRectangleBanner", [] { PromoHub::hideRectangleBanner(); }, kAdSdk, "rectangleBannerHide", "()V", {}},
        {"showIconAd",
         [] { PromoHub::showIconAd(320, 568, 640, 1136); },
         kAdSdk,
         "showIconAd",
         "(IIII)V",
         {0, 0, 640, 1136}},
        {"hideIconAd", [] { PromoHub::hideIconAd(); }, kAdSdk, "showIconAd", "(IIII)V", {0, 1136, 0, 0}},
    };
    harness::Harness h(options());
    runFixtureScene(h);
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh mark for each row keeps the calls of earlier rows out of this row's events.
        size_t mark = h.mark();
        c.call();
        auto events = h.events("java", mark);
        // Must stop the test when it fails, because the lines below read the first event.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["class"], c.className);
        EXPECT_EQ(events[0]["method"], c.method);
        EXPECT_EQ(events[0]["sig"], c.sig);
        // The log holds an empty array for a call without arguments, so a null from the table is
        // turned into one before comparing.
        EXPECT_EQ(events[0]["args"], c.args.is_null() ? engine::Json::array() : c.args);
        EXPECT_EQ(events[0]["found"], true) << "the runner's Java side lacks it";
    }
}

// The answer is compared as a whole, with no trimming and no folding of case, so "YES " and "yes"
// both count as not ready. An empty answer does too.
TEST_F(BridgeClassTest, OnlyTheExactYesCountsAsReady) {
    struct Case {
        const char* answer;
        bool ready;
    };
    const Case cases[] = {{"YES", true},  {"YES ", false}, {" YES", false}, {"yes", false},
                          {"Yes", false}, {"NO", false},   {"", false}};
    harness::Harness h(options());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.answer + "\"");
        // The two queries use different Java methods, so both are given the same answer and both
        // are checked in each row.
        side->answer("isIconLoaded", c.answer);
        side->answer("isLoadinterstitialAd", c.answer);
        EXPECT_EQ(PromoHub::isIconADLoaded(), c.ready);
        EXPECT_EQ(PromoHub::isInterstitalADLoaded(), c.ready);
    }
}

// Reading skips leading blanks, takes an optional sign and stops at the first character that is
// not a digit: "50px" gives 50, while "x12" gives 0 because no number stands at the front. Values
// beyond an int stop at its limits, so 2147483648, one more than INT_MAX, still gives INT_MAX.
TEST_F(BridgeClassTest, BannerHeightReadsALeadingDecimalNumberAndSaturates) {
    struct Case {
        const char* answer;
        int height;
    };
    const Case cases[] = {
        {"21", 21},
        {"  90", 90},
        {"\t7", 7},
        {"50px", 50},
        {"-3", -3},
        {"+4", 4},
        {"abc", 0},
        {"", 0},
        {"x12", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    harness::Harness h(options());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.answer + "\"");
        side->answer("bannerHeight", c.answer);
        EXPECT_EQ(PromoHub::getBannerHeight(), c.height);
    }
}

// Heights up to 20 leave the scale at 1 after a single query. Above that the height is asked for
// again and the scale becomes 1 - height / 1136, but not less than 0.5: 568 gives exactly 0.5, and
// 800 would give about 0.296 and is raised to 0.5.
TEST_F(BridgeClassTest, LayerScaleLeavesRoomForTheBannerWithinHalfAndOne) {
    struct Case {
        const char* answer;
        float scale;
        size_t queries;
    };
    const Case cases[] = {
        {"20", 1, 1},     {"21", 1 - 21.0f / 1136, 2}, {"abc", 1, 1}, {"", 1, 1}, {"-50", 1, 1}, {"568", 0.5f, 2},
        {"800", 0.5f, 2}, {"99999999999", 0.5f, 2},
    };
    harness::Harness h(options());
    runFixtureScene(h);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.answer + "\"");
        side->answer("bannerHeight", c.answer);
        // A value the function cannot return, so the check on Check_Height proves that this call
        // stored its result there.
        Check_Height = 7;
        size_t mark = h.mark();
        float scale = BridgeClass::scaleMyView();
        EXPECT_FLOAT_EQ(scale, c.scale);
        EXPECT_FLOAT_EQ(Check_Height, c.scale);
        // Builds a list of the same text repeated once per expected query, so the number of
        // queries is checked along with their name.
        EXPECT_EQ(javaCalls(h, mark), Calls(c.queries, "bannerHeight()"));
    }
    side->answer("bannerHeight", "21");
    EXPECT_NEAR(BridgeClass::scaleMyView(), 0.98151, 1e-5);
}

TEST_F(BridgeClassTest, LayerScaleIsOneWhenTheBannerShrinksBetweenTheTwoQueries) {
    harness::Harness h(options());
    runFixtureScene(h);
    side->answer("bannerHeight", "100");
    // Changes the scripted answer when the height is asked for, so the second query sees 10
    // instead of 100. As 10 is within the limit of 20, the result must be exactly 1. The first
    // height would give about 0.912, and the formula applied to the second about 0.991.
    side->setObserver([this](const java::Call& call) {
        if (call.method == "bannerHeight") side->answer("bannerHeight", "10");
    });
    EXPECT_FLOAT_EQ(BridgeClass::scaleMyView(), 1);
    EXPECT_FLOAT_EQ(Check_Height, 1);
}

TEST_F(BridgeClassTest, FullScreenAdOnlyWhenItsFlagIsSet) {
    harness::Harness h(options());
    IS_FULL_AD = false;
    // A counter that is not zero shows that the refused call leaves it alone. The same 12 is still
    // there for the second half, where showing the ad must reset it.
    Full_Ad_CNT = 12;
    BridgeClass::Show_Admob_FullAd();
    EXPECT_TRUE(javaCalls(h).empty());
    EXPECT_EQ(Full_Ad_CNT, 12);

    IS_FULL_AD = true;
    BridgeClass::Show_Admob_FullAd();
    EXPECT_EQ(javaCalls(h), Calls{"interstitialAd()"});
    // Showing the ad uses the flag up, so another ad needs the flag to be set again.
    EXPECT_FALSE(IS_FULL_AD);
    EXPECT_EQ(Full_Ad_CNT, 0);
}

// The rectangle banner is hidden first in each row. With banners off nothing follows, not even a
// call to hide the top banner. With them on, level 1 and above show the top banner, while 0 and -1
// hide it.
TEST_F(BridgeClassTest, TopBannerShowsOnlyInALevelWithBannersOn) {
    struct Case {
        bool bannerAd;
        int level;
        Calls calls;
    };
    const Case cases[] = {
        {false, 3, {"rectangleBannerHide()"}},
        {false, 0, {"rectangleBannerHide()"}},
        {true, -1, {"rectangleBannerHide()", "hideBanner()"}},
        {true, 0, {"rectangleBannerHide()", "hideBanner()"}},
        {true, 1, {"rectangleBannerHide()", "bannerAdTop()"}},
        {true, 10, {"rectangleBannerHide()", "bannerAdTop()"}},
    };
    harness::Harness h(options());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bannerAd) + " level " + std::to_string(c.level));
        IS_BANNER_AD = c.bannerAd;
        Selected_Level = c.level;
        size_t mark = h.mark();
        BridgeClass::Show_Top_Banner_Ad();
        EXPECT_EQ(javaCalls(h, mark), c.calls);
    }
}

TEST_F(BridgeClassTest, CompositeAdCallsRunInOrder) {
    // In a window 1920 pixels high the hidden icon's top becomes 1920 instead of 1136, which shows
    // that the value follows the window and is not fixed.
    harness::Harness h(options({1080, 1920}));
    runFixtureScene(h);
    struct Case {
        const char* what;
        std::function<void()> call;
        Calls calls;
    };
    // Showing the box ad also hides the banner and the icon. The lists are compared in order, so
    // swapping two calls inside a wrapper fails here.
    const Case cases[] = {
        {"Show_Box_Ad",
         [] { BridgeClass::Show_Box_Ad(); },
         {"showRectangleBanner(1)", "hideBanner()", "showIconAd(0,1920,0,0)"}},
        {"Hide_Banner_Box_Ad", [] { BridgeClass::Hide_Banner_Box_Ad(); }, {"rectangleBannerHide()", "hideBanner()"}},
        {"Hide_Box_Ad", [] { BridgeClass::Hide_Box_Ad(); }, {"rectangleBannerHide()"}},
        {"Hide_Icon_Ad", [] { BridgeClass::Hide_Icon_Ad(); }, {"showIconAd(0,1920,0,0)"}},
        {"Hide_Banner_Ad", [] { BridgeClass::Hide_Banner_Ad(); }, {"hideBanner()"}},
        {"Show_Reward_Ad", [] { BridgeClass::Show_Reward_Ad(); }, {"RewardVideoAD()"}},
        {"Show_Overlay_Ad", [] { BridgeClass::Show_Overlay_Ad(); }, {"ShowAlertAD()"}},
        {"MoreGame", [] { BridgeClass::MoreGame(); }, {"moreApps()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t mark = h.mark();
        c.call();
        EXPECT_EQ(javaCalls(h, mark), c.calls);
    }
}

TEST_F(BridgeClassTest, IconAdBoxBecomesAWindowPixelRectangleTruncatedTowardZero) {
    harness::Harness h(options({1080, 1920}));
    runFixtureScene(h);
    size_t mark = h.mark();
    // A point is 1080 / 640 = 1.6875 pixels wide and 1920 / 1136, about 1.690, high. The left edge
    // is (85 - 50) * 1.6875 = 59.06, giving 59, and the top is (1136 - 900 - 50) * 1.690 = 314.4,
    // giving 314. The two factors differ slightly, so a square of 100 points becomes 168 by 169
    // pixels.
    BridgeClass::Show_Icon_Ad(85, 900, 100, 100);
    BridgeClass::Show_Icon_Ad(10, 568, 100, 100);    // left edge 40 points off screen: -67.5 pixels
    BridgeClass::Show_Icon_Ad(320, 1150, 100, 100);  // top edge 64 points above the window
    // The negative edges tell truncation from rounding down: -67.5 must become -67, where rounding
    // down would give -68.
    EXPECT_EQ(javaCalls(h, mark),
              (Calls{"showIconAd(59,314,168,169)", "showIconAd(-67,875,168,169)", "showIconAd(455,-108,168,169)"}));
}

TEST_F(BridgeClassTest, RemoteValueIsTheTextJavaReturnsForTheKey) {
    harness::Harness h(options());
    // Before an answer has been set for a key, the result is empty text.
    EXPECT_EQ(BridgeClass::Show_Level_No(0), "");
    side->answer("Show_Level_call", 0, "3,1,2,4,5,6,7,8,9");
    // Holds a two-byte and a four-byte UTF-8 character. The four-byte one needs two UTF-16 units
    // in Java, and JNI's modified UTF-8 encodes such characters differently from standard UTF-8,
    // so plain letters alone would not test the conversion.
    side->answer("Show_Level_call", 2, "caf\xC3\xA9 \xF0\x9F\x90\xB6");
    EXPECT_EQ(BridgeClass::Show_Level_No(0), "3,1,2,4,5,6,7,8,9");
    EXPECT_EQ(BridgeClass::Show_Level_No(2), "caf\xC3\xA9 \xF0\x9F\x90\xB6");
    // Answers are kept per argument, so setting keys 0 and 2 leaves key 4 empty.
    EXPECT_EQ(BridgeClass::Show_Level_No(4), "");
}

// A Java side that lacks the ad SDK or the activity: nothing crashes, void calls are skipped, and
// queries answer not ready, 0 and empty text, so the layers keep their full height.
TEST_F(BridgeClassTest, MissingMethodsAreSkippedAndQueriesAnswerNotReady) {
    // Replaces the fixture's Java side with one that has nothing registered, before the harness
    // starts.
    java::setJavaSide(std::make_unique<java::InProcessJavaSide>());
    harness::Harness h(options());
    runFixtureScene(h);
    IS_FULL_AD = IS_BANNER_AD = true;
    Selected_Level = 4;
    BridgeClass::Show_Admob_FullAd();
    BridgeClass::Show_Top_Banner_Ad();
    BridgeClass::Show_Box_Ad();
    BridgeClass::Vibrate(20);
    PromoHub::setFirebaseEvent("Above60");
    EXPECT_FALSE(PromoHub::isIconADLoaded());
    EXPECT_FALSE(PromoHub::isInterstitalADLoaded());
    EXPECT_EQ(PromoHub::getBannerHeight(), 0);
    EXPECT_EQ(BridgeClass::Show_Level_No(0), "");
    EXPECT_FLOAT_EQ(BridgeClass::scaleMyView(), 1);
    auto events = h.events("java");
    // The full screen ad makes 1 call, the top banner 2 and the box ad 3. Vibrate, the analytics
    // event, the two ready queries, the banner height and the level text add 6. The layer scale
    // adds 1, since a height of 0 needs no second query.
    ASSERT_EQ(events.size(), 13u);
    for (const engine::Json& e : events) {
        // A missing method is still logged, with found false and no result, so skipped calls can
        // be counted here.
        EXPECT_EQ(e["found"], false) << e.dump();
        EXPECT_TRUE(e["ret"].is_null()) << e.dump();
    }
    EXPECT_FALSE(IS_FULL_AD);  // the pacing rule still ran
}

}  // namespace
