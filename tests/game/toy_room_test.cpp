#include <algorithm>

#include "engine/engine.h"
#include "engine/event_dispatcher.h"
#include "level_fixture.h"
#include "scenes/play/drag_and_match.h"
#include "scenes/play/piano_view.h"
#include "scenes/play/popit_view.h"
#include "scenes/play/toy_room_view.h"
#include "services/hand_indication.h"
#include "skeleton/skeleton_animation.h"

namespace {

using engine::Vec2;

class ToyRoomTest : public LevelTest {
protected:
    ToyRoom_View* room = nullptr;
};

TEST_F(ToyRoomTest, PlayedFromTheLevelScreenThroughAllSixToysToTheLevelCompletePopup) {
    Start_Level(8);
    room = Running<ToyRoom_View>();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(player->Play_To_The_End()) << player->Stuck() << " in " << h->sceneName();
    EXPECT_TRUE(PopupOpen);
    EXPECT_GE(room->Guide_Step(), 6);
    EXPECT_TRUE(h->missingAssets().empty());
    for (const char* scene : {"Popit_View", "Drag_and_Match", "Piano_View"}) {
        const auto pushes = h->events("scene", mark);
        EXPECT_TRUE(std::any_of(pushes.begin(), pushes.end(), [&](const engine::Json& e) {
            return e["op"] == "push" && e["name"] == scene;
        })) << scene;
    }
}

}  // namespace
