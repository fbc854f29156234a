#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "app/platform_entry.h"
#include "app/replace_level.h"
#include "engine/director.h"
#include "harness/harness.h"
#include "java/bridge.h"
#include "java/in_process_java_side.h"
#include "services/game_state.h"
#include "services/java_side_setup.h"
#include "shell/main_screen.h"

namespace {

// A frame in which nothing new happens (the game waits for a touch) makes no heap allocation when no
// one reads the trace, as on the desktop and the phone: a steady frame costs the same every time.
class SteadyFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        auto side = std::make_unique<java::InProcessJavaSide>();
        Declare_Bridge_Methods(*side);
        java::setJavaSide(std::move(side));
        headless::Options options = harness::defaultOptions();
        options.keepTrace = false;
        h = std::make_unique<harness::Harness>(options);
        Platform_Entry(nullptr);
        ASSERT_TRUE(h->boot(App_Launch_Handle()));
    }
    void TearDown() override {
        h.reset();
        java::setJavaSide(nullptr);
    }

    long allocationsOver(int frames) {
        alloc_count::Scope scope;
        h->frames(frames);
        return scope.allocations();
    }

    std::unique_ptr<harness::Harness> h;
};

TEST_F(SteadyFrameTest, TheBathWaitingForTheFirstTapAllocatesNothing) {
    Selected_Level = 1;
    Replace_Level();
    h->wait(3);
    ASSERT_EQ(h->sceneName(), "Bath_View");
    EXPECT_EQ(allocationsOver(240), 0);
}

TEST_F(SteadyFrameTest, TheIdleTitleScreenAllocatesNothing) {
    h->engine().director().replaceScene(MainScreen::createScene());
    h->wait(8);
    ASSERT_EQ(h->sceneName(), "MainScreen");
    EXPECT_EQ(allocationsOver(240), 0);
}

}  // namespace
