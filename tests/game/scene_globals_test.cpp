#include "level_fixture.h"
#include "scenes/care/bath_view.h"
#include "services/hand_indication.h"
#include "shell/main_screen.h"

namespace {

using SceneGlobalsTest = LevelTest;

// A replaced scene's hint layer and overlay are freed with it: the globals that pointed at them must
// not point into freed memory afterwards, while a newer scene of the same kind keeps its own.
TEST_F(SceneGlobalsTest, AReplacedSceneLeavesNoGlobalPointingIntoIt) {
    Start_Direct(1);
    h->wait(1.5);
    ASSERT_NE(BV_Hand, nullptr);
    ASSERT_NE(BV_STN, nullptr);
    const Setting_Panel* first = BV_STN;

    // The replay builds a second bath before the first one goes: the newer one keeps the globals.
    Start_Direct(1);
    h->wait(1.5);
    ASSERT_NE(BV_STN, nullptr);
    EXPECT_NE(BV_STN, first);
    EXPECT_EQ(BV_STN, Running<Bath_View>()->Overlay());

    show(LevelScreen::createScene());
    h->frames(2);
    EXPECT_EQ(BV_Hand, nullptr);
    EXPECT_EQ(BV_STN, nullptr);

    show(MainScreen::createScene());
    ASSERT_NE(MS_STN, nullptr);
    show(LevelScreen::createScene());
    h->frames(2);
    EXPECT_EQ(MS_STN, nullptr);
}

}  // namespace
