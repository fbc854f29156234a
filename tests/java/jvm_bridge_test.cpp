// The bridge against real Java classes of the Java side's names, in a Java VM started in-process.
#include <gtest/gtest.h>

#if PUPPY_HAVE_JDK

#include <jni.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../game/game_fixture.h"
#include "engine/scene.h"
#include "harness/harness.h"
#include "java/bridge.h"
#include "java/jni_java_side.h"
#include "services/bridge_class.h"
#include "services/game_state.h"
#include "services/promo_hub.h"
#include "services/promo_hub_callbacks.h"
#include "services/promo_hub_reward_listener.h"

namespace {

using Calls = std::vector<std::string>;

// What the VM prints (checked-JNI warnings among it), kept for the tests to read.
std::mutex g_vmOutputMutex;
// Guarded by g_vmOutputMutex. It only grows and is never cleared between tests, so a search for a
// warning sees everything the VM has printed since it started.
std::string g_vmOutput;

// The VM calls this in place of vfprintf, possibly from its own threads, hence the lock. A message
// longer than the buffer is cut to 2047 characters, but the return value is still the full
// formatted length, as vfprintf would report it.
jint JNICALL captureVmOutput(FILE*, const char* format, va_list args) {
    char buffer[2048];
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    std::lock_guard lock(g_vmOutputMutex);
    g_vmOutput += buffer;
    return n;
}

// Returns a copy made under the lock, so a test can search it while the VM goes on printing.
std::string vmOutput() {
    std::lock_guard lock(g_vmOutputMutex);
    return g_vmOutput;
}

// Binds the Java class's native methods straight to the functions linked into this test program,
// so the VM need not look them up in a loaded library. The ASSERT macros need a void function and
// return only from this one, not from the caller.
void registerRewardNatives(JNIEnv* env) {
    jclass cls = env->FindClass("com/sdk/promohub/PromoHubRewardedAdmob");
    ASSERT_NE(cls, nullptr);
    JNINativeMethod natives[] = {
        {const_cast<char*>("PromoHubOnRewardADLoaded"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnRewardADLoaded)},
        {const_cast<char*>("PromoHubOnRewardAdFailedToLoad"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnRewardAdFailedToLoad)},
        {const_cast<char*>("PromoHubOnUserEarnedReward"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnUserEarnedReward)},
    };
    // The count must match the number of entries in `natives`.
    ASSERT_EQ(env->RegisterNatives(cls, natives, 3), JNI_OK);
    env->DeleteLocalRef(cls);
}

// One VM for the whole process: a VM cannot be started again once destroyed. Checked JNI makes the
// VM report misuse, such as local references piling up or a call made with an exception pending.
JavaVM* theVm() {
    // The lambda runs once, on first use. A failed start is remembered as null too, so every later
    // SetUp stops at its own assertion instead of trying again.
    static JavaVM* vm = [] {
        // The option keeps only a pointer into this string, so it has to stay alive until
        // JNI_CreateJavaVM returns.
        std::string classPath = "-Djava.class.path=" PUPPY_TEST_JAR;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureVmOutput)},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 3;
        args.options = options;
        // An option the VM does not know makes the start fail. Otherwise the tests could run
        // without checked JNI and the leak test would have nothing to read.
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            return static_cast<JavaVM*>(nullptr);
        // Creating the VM attaches the calling thread, so `env` can be used here at once.
        registerRewardNatives(env);
        return created;
    }();
    return vm;
}

// A scene node that is also the reward listener. It keeps what it hears in order of arrival, so a
// test can check both the content and the frame in which it came.
class RewardLayer : public engine::Layer, public PromoHubRewardListener {
public:
    static RewardLayer* create() { return engine::autoreleased(new RewardLayer()); }
    void onRewardAdLoaded() override { heard.push_back("loaded"); }
    void onRewardAdFailedToLoad() override { heard.push_back("failed"); }
    void onUserEarnedReward() override { heard.push_back("earned"); }
    std::vector<std::string> heard;
};

// Each test gets its own JniJavaSide, harness and scene, while the VM and the Java classes in it
// are shared. Whatever the Java recorder holds therefore has to be reset in SetUp, or one test's
// answers and calls would show up in the next.
class JvmBridgeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        JavaVM* vm = theVm();
        ASSERT_NE(vm, nullptr) << "the Java VM did not start";
        java::setJavaSide(std::make_unique<java::JniJavaSide>(vm));
        // The cast holds only because the side installed on the line above is a JniJavaSide. The
        // JNIEnv belongs to this thread and must not be used from another.
        env = static_cast<java::JniJavaSide*>(java::javaSide())->env();
        ASSERT_NE(env, nullptr);
        callRecorder("reset", "()V");
        // The pixel numbers expected for icon ads depend on this screen size.
        h = std::make_unique<harness::Harness>(options({1080, 1920}));
        root = runFixtureScene(*h);
    }
    void TearDown() override {
        // The harness goes first, while the Java side is still installed for anything it calls on
        // its way down. The listener is dropped last, so that no pointer to this test's layer
        // carries over into the next test.
        h.reset();
        java::setJavaSide(nullptr);
        PromoHub::removePromoHubRewardListener();
    }

    // Raw JNI, so the checks do not lean on the code under test.
    jclass recorder() {
        // Each call makes a new local reference, which the caller must delete. The leak test uses
        // these helpers inside its small local frame, where leftovers would count.
        jclass cls = env->FindClass("bridgetest/Recorder");
        EXPECT_NE(cls, nullptr);
        return cls;
    }
    // Fits only static void methods without parameters, since no arguments are passed on whatever
    // `sig` says.
    void callRecorder(const char* method, const char* sig) {
        jclass cls = recorder();
        env->CallStaticVoidMethod(cls, env->GetStaticMethodID(cls, method, sig));
        env->DeleteLocalRef(cls);
    }
    // `text` null sets a null Java answer.
    void setAnswer(const char* method, const char* text) {
        jclass cls = recorder();
        jmethodID m = env->GetStaticMethodID(cls, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V");
        jstring name = env->NewStringUTF(method);
        // Answers may hold characters such as the four-byte \xF0\x9F\x90\xB6. NewStringUTF expects
        // modified UTF-8, which has no four-byte form, so it is used only for the plain ASCII
        // method names.
        jstring value = text ? java::toJava(env, text) : nullptr;
        env->CallStaticVoidMethod(cls, m, name, value);
        if (value) env->DeleteLocalRef(value);
        env->DeleteLocalRef(name);
        env->DeleteLocalRef(cls);
    }
    // Makes the named Java method throw when the bridge calls it. The call is still recorded.
    void throwFrom(const char* method) {
        jclass cls = recorder();
        jstring name = env->NewStringUTF(method);
        env->CallStaticVoidMethod(cls, env->GetStaticMethodID(cls, "throwFrom", "(Ljava/lang/String;)V"), name);
        env->DeleteLocalRef(name);
        env->DeleteLocalRef(cls);
    }
    // Java hands over the calls as one text, a line per call, and forgets them, so each use sees
    // only what came since the last. An empty text gives an empty list, because the first getline
    // already fails.
    Calls takeCalls() {
        jclass cls = recorder();
        auto all = static_cast<jstring>(
            env->CallStaticObjectMethod(cls, env->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;")));
        std::string text = java::toUtf8(env, all);
        env->DeleteLocalRef(all);
        env->DeleteLocalRef(cls);
        Calls out;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) out.push_back(line);
        return out;
    }
    // Calls a static method of the rewarded-ad class taking a kind; returns its result, if an object.
    jobject report(const char* method, const char* sig, const char* kind) {
        jclass cls = env->FindClass("com/sdk/promohub/PromoHubRewardedAdmob");
        jstring k = env->NewStringUTF(kind);
        jobject result = nullptr;
        jmethodID m = env->GetStaticMethodID(cls, method, sig);
        // The last character of a JNI signature tells the return type here:
        // "(Ljava/lang/String;)V" is void, while one ending in ";" returns an object. A signature
        // with a primitive result must not be passed, as it would take the object branch.
        if (sig[std::string_view(sig).size() - 1] == 'V') {
            env->CallStaticVoidMethod(cls, m, k);
        } else {
            result = env->CallStaticObjectMethod(cls, m, k);
        }
        EXPECT_FALSE(env->ExceptionCheck());
        env->DeleteLocalRef(k);
        env->DeleteLocalRef(cls);
        // A non-null result is a local reference that the caller has to delete.
        return result;
    }

    JNIEnv* env = nullptr;
    std::unique_ptr<harness::Harness> h;
    engine::Layer* root = nullptr;
};

struct CallCase {
    const char* what;
    std::function<void()> call;
    Calls calls;
};

TEST_F(JvmBridgeTest, EveryBridgeCallReachesItsJavaMethodWithItsArguments) {
    IS_FULL_AD = IS_BANNER_AD = true;
    Selected_Level = 5;
    // Icon ads go from the 640x1136 design space to 1080x1920 pixels, from a centre measured
    // upwards to a top left corner measured downwards. For (85, 900, 100, 100) the left edge is
    // (85 - 50) * 1080 / 640 = 59.06 and the top is (1136 - 900 - 50) * 1920 / 1136 = 314.4,
    // giving 59 and 314. Fractions are cut towards zero, so -67.5 becomes -67. Hiding an icon
    // shows one of zero size at the bottom edge.
    const CallCase cases[] = {
        {"AppOpenMethod", [] { BridgeClass::AppOpenMethod(); }, {"AppOpenMethod()"}},
        {"RateGame", [] { BridgeClass::RateGame(); }, {"Review_Popup()"}},
        {"Show_Level_No", [] { BridgeClass::Show_Level_No(4); }, {"Show_Level_call(4)"}},
        {"Vibrate", [] { BridgeClass::Vibrate(30); }, {"vibrate(30)"}},
        {"setFirebaseEvent", [] { PromoHub::setFirebaseEvent("Below60"); }, {"firebaseEvent(Below60)"}},
        {"setFirebaseEvent, not ASCII",
         [] {
             PromoHub::setFirebaseEvent(
                 "\xC3\x9C"
                 "ber \xF0\x9F\x90\xB6");
         },
         {"firebaseEvent(\xC3\x9C"
          "ber \xF0\x9F\x90\xB6)"}},
        {"isIconADLoaded", [] { PromoHub::isIconADLoaded(); }, {"isIconLoaded()"}},
        {"isInterstitalADLoaded", [] { PromoHub::isInterstitalADLoaded(); }, {"isLoadinterstitialAd()"}},
        {"Show_Overlay_Ad", [] { BridgeClass::Show_Overlay_Ad(); }, {"ShowAlertAD()"}},
        {"MoreGame", [] { BridgeClass::MoreGame(); }, {"moreApps()"}},
        {"Show_Reward_Ad", [] { BridgeClass::Show_Reward_Ad(); }, {"RewardVideoAD()"}},
        {"Show_Top_Banner_Ad", [] { BridgeClass::Show_Top_Banner_Ad(); }, {"rectangleBannerHide()", "bannerAdTop()"}},
        {"getBannerHeight", [] { PromoHub::getBannerHeight(); }, {"bannerHeight()"}},
        {"Hide_Banner_Ad", [] { BridgeClass::Hide_Banner_Ad(); }, {"hideBanner()"}},
        {"Show_Admob_FullAd", [] { BridgeClass::Show_Admob_FullAd(); }, {"interstitialAd()"}},
        {"Show_Box_Ad",
         [] { BridgeClass::Show_Box_Ad(); },
         {"showRectangleBanner(1)", "hideBanner()", "showIconAd(0,1920,0,0)"}},
        {"Hide_Banner_Box_Ad", [] { BridgeClass::Hide_Banner_Box_Ad(); }, {"rectangleBannerHide()", "hideBanner()"}},
        {"Show_Icon_Ad", [] { BridgeClass::Show_Icon_Ad(85, 900, 100, 100); }, {"showIconAd(59,314,168,169)"}},
        {"Show_Icon_Ad, left edge off screen",
         [] { BridgeClass::Show_Icon_Ad(10, 568, 100, 100); },
         {"showIconAd(-67,875,168,169)"}},
        {"Hide_Icon_Ad", [] { BridgeClass::Hide_Icon_Ad(); }, {"showIconAd(0,1920,0,0)"}},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the call, so the loop below looks only at the Java events this case caused.
        size_t mark = h->mark();
        c.call();
        // Compares the whole list, so a missing call, an extra one or a wrong order fails.
        EXPECT_EQ(takeCalls(), c.calls);
        for (const engine::Json& e : h->events("java", mark)) EXPECT_EQ(e["found"], true) << e.dump();
    }
}

TEST_F(JvmBridgeTest, QueriesReadTheJavaAnswers) {
    // Only the exact text "YES" counts as ready; a trailing space, lower case, an empty text or
    // null does not.
    const struct {
        const char* answer;  // null: Java returns a null string
        bool ready;
    } readiness[] = {{"YES", true}, {"YES ", false}, {"yes", false}, {"", false}, {nullptr, false}};
    for (const auto& c : readiness) {
        SCOPED_TRACE(c.answer ? c.answer : "null");
        setAnswer("isIconLoaded", c.answer);
        setAnswer("isLoadinterstitialAd", c.answer);
        EXPECT_EQ(PromoHub::isIconADLoaded(), c.ready);
        EXPECT_EQ(PromoHub::isInterstitalADLoaded(), c.ready);
    }
    // Text that is no number and null both read as 0, leading blanks are skipped, and a number too
    // large for an int stops at INT_MAX. A height of 20 still leaves the scale at 1, while 21
    // gives 1 - 21 / 1136, about 0.98. The huge height shows the lower bound of 0.5, where the
    // formula alone would go far below zero.
    const struct {
        const char* answer;
        int height;
        float scale;
    } banners[] = {
        {"20", 20, 1},   {"21", 21, 1 - 21.0f / 1136},   {"  64", 64, 1 - 64.0f / 1136}, {"abc", 0, 1},
        {nullptr, 0, 1}, {"99999999999", INT_MAX, 0.5f},
    };
    for (const auto& c : banners) {
        SCOPED_TRACE(c.answer ? c.answer : "null");
        setAnswer("bannerHeight", c.answer);
        EXPECT_EQ(PromoHub::getBannerHeight(), c.height);
        EXPECT_FLOAT_EQ(BridgeClass::scaleMyView(), c.scale);
    }
    setAnswer("Show_Level_call", "3,1,2 \xE2\x80\x94 \xF0\x9F\x90\xB6");
    EXPECT_EQ(BridgeClass::Show_Level_No(0), "3,1,2 \xE2\x80\x94 \xF0\x9F\x90\xB6");
    // A null answer reads as an empty string, yet the event still says the method was found, which
    // keeps it apart from a missing method.
    setAnswer("Show_Level_call", nullptr);
    EXPECT_EQ(BridgeClass::Show_Level_No(0), "");
    auto shown = h->events("java");
    EXPECT_TRUE(shown.back()["found"].get<bool>());
    EXPECT_EQ(shown.back()["ret"], "");
}

TEST_F(JvmBridgeTest, AMissingClassOrMethodIsNotFoundAndLeavesNoExceptionPending) {
    const struct {
        const char* className;
        const char* method;
        const char* sig;
    } missing[] = {
        {"org/gamehost/cpp/NoSuchActivity", "AppOpenMethod", "()V"},
        {"org/gamehost/cpp/AppActivity", "NoSuchMethod", "()V"},
        {"org/gamehost/cpp/AppActivity", "vibrate", "()V"},  // right name, wrong signature
    };
    for (const auto& c : missing) {
        SCOPED_TRACE(std::string(c.className) + "." + c.method + c.sig);
        EXPECT_FALSE(java::callStaticVoid(c.className, c.method, c.sig));
        // A failed JNI lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        EXPECT_FALSE(env->ExceptionCheck());
    }
    EXPECT_EQ(java::callStaticString("com/sdk/promohub/PromoHubGameHost", "noSuchQuery", "()Ljava/lang/String;"),
              std::nullopt);
    EXPECT_FALSE(env->ExceptionCheck());
    // Shows that the wrong signature did not run the real vibrate method either.
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(JvmBridgeTest, AnExceptionJavaThrowsIsClearedAndTheNextCallWorks) {
    throwFrom("vibrate");
    throwFrom("bannerHeight");
    size_t mark = h->mark();
    BridgeClass::Vibrate(20);
    EXPECT_FALSE(env->ExceptionCheck());
    // The answer is lost when the method throws, so the height falls back to 0.
    EXPECT_EQ(PromoHub::getBannerHeight(), 0);
    EXPECT_FALSE(env->ExceptionCheck());
    BridgeClass::RateGame();
    // Both throwing methods were really entered, and the call after them got through.
    EXPECT_EQ(takeCalls(), (Calls{"vibrate(20)", "bannerHeight()", "Review_Popup()"}));
    auto logs = h->logLines(mark);
    // One log line for each exception and none for the call that worked.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].find("vibrate(I)V threw"), std::string::npos) << logs[0];
}

TEST_F(JvmBridgeTest, CallsLeaveNoLocalReferencesBehind) {
    // Checked JNI warns once a local frame holds more than its capacity plus a margin (16 + 32 here);
    // a call that left even one reference behind would get there well within these calls.
    ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
    setAnswer("bannerHeight", "64");
    setAnswer("Show_Level_call", "1,2,3");
    // One reference left per round would pass the limit of 48 by round 49. The last two calls
    // cover the early exits, where the class is not found and where the class is found but the
    // method is not.
    for (int i = 0; i < 200; ++i) {
        BridgeClass::scaleMyView();
        BridgeClass::Show_Level_No(i);
        PromoHub::setFirebaseEvent("Below60");
        BridgeClass::Show_Box_Ad();
        java::callStaticVoid("no/such/Class", "m", "()V");
        java::callStaticVoid("org/gamehost/cpp/AppActivity", "noSuchMethod", "()V");
    }
    env->PopLocalFrame(nullptr);
    takeCalls();
    // Must be read before the deliberate leak below, whose warning stays in the output for good.
    EXPECT_EQ(vmOutput().find("local refs"), std::string::npos) << vmOutput();

    // The check itself: references that are left behind are reported.
    ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
    for (int i = 0; i < 100; ++i) env->NewStringUTF("left behind");
    env->PopLocalFrame(nullptr);
    EXPECT_NE(vmOutput().find("local refs"), std::string::npos) << "checked JNI did not report a leak";
}

TEST_F(JvmBridgeTest, RewardCallbacksFromJavaReachTheListenerOnTheMainThread) {
    RewardLayer* scene = RewardLayer::create();
    root->addChild(scene);
    PromoHub::setPromoHubRewardListener(scene);

    report("report", "(Ljava/lang/String;)V", "earned");
    // The callback came on this very thread and still has not reached the listener: delivery waits
    // for the next frame.
    EXPECT_TRUE(scene->heard.empty());
    h->frames(1);
    EXPECT_EQ(scene->heard, (std::vector<std::string>{"earned"}));

    // From an SDK thread while frames run.
    jobject thread = report("reportFromThread", "(Ljava/lang/String;)Ljava/lang/Thread;", "loaded");
    ASSERT_NE(thread, nullptr);
    // Real time, not simulated: the Java thread runs on its own schedule, and a lost callback
    // should fail the test instead of hanging it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (scene->heard.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        h->frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    jclass threadClass = env->GetObjectClass(thread);
    // Waits for the Java thread to end, so it cannot run on into TearDown or the next test.
    env->CallVoidMethod(thread, env->GetMethodID(threadClass, "join", "()V"));
    env->DeleteLocalRef(threadClass);
    env->DeleteLocalRef(thread);
    EXPECT_EQ(scene->heard, (std::vector<std::string>{"earned", "loaded"}));

    PromoHub::removePromoHubRewardListener();
    report("report", "(Ljava/lang/String;)V", "failed");
    h->frames(1);
    // With the listener removed the report is dropped, even after a frame has run, so the count
    // stays at 2.
    EXPECT_EQ(scene->heard.size(), 2u);
}

}  // namespace

#else

// Stands in for the whole suite when there is no JDK, so the run reports a skipped test with the
// reason instead of silently having none.
TEST(JvmBridgeTest, NeedsAJdk) {
    GTEST_SKIP() << "no JDK was found when the build was configured (javac, jni.h and libjvm); the real-JVM "
                    "bridge tests need one, such as openjdk-17-jdk-headless";
}

#endif
