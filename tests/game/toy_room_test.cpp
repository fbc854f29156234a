#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/event_dispatcher.h"
#include "level_fixture.h"
#include "scenes/play/toy_room_view.h"
#include "services/hand_indication.h"
#include "shell/setting_panel.h"

namespace {

using engine::Vec2;

class ToyRoomTest : public LevelTest {
protected:
    // The level started afresh, once its transition is over.
    void startRoom() {
        Start_Direct(8);
        ASSERT_TRUE(
            waitFor([&] { return Running<ToyRoom_View>() && !h->engine().director().isTransitionRunning(); }, 2));
        room = Running<ToyRoom_View>();
    }
    // Waits until the row takes taps again and the hand suggests the next toy.
    void waitForTheRow() {
        ASSERT_TRUE(waitFor(
            [&] {
                return room->Toy_Thumb[1]->getOpacity() == 255 && rowStill() && inputOn() &&
                       hint().kind == Hint_Gesture::Kind::Blink;
            },
            30));
    }
    bool rowStill() const {
        for (int i = 1; i <= ToyRoom_View::kToys; ++i) {
            if (room->Toy_Thumb[i]->getNumberOfRunningActions() > 0) return false;
        }
        return true;
    }
    bool inputOn() const { return h->engine().events().isEnabled(); }
    void tapAt(Vec2 p) {
        h->tap(p.x, p.y);
        h->frames(1);
    }
    void pick(int thumb) { tapAt(worldOf(room->Toy_Thumb[thumb])); }
    int count(const std::string& file, size_t since) const {
        const auto sounds = h->soundsPlayed(since);
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), file));
    }
    int countPrefix(const std::string& prefix, size_t since) const {
        int n = 0;
        for (const auto& s : h->soundsPlayed(since)) n += s.rfind(prefix, 0) == 0;
        return n;
    }
    double now() const { return h->engine().now(); }
    // Whether the first play of `file` since `since` was stopped since.
    bool stoppedSince(const std::string& file, size_t since) const {
        for (const auto& e : h->events("sound", since)) {
            if (e["file"] != file) continue;
            for (const auto& s : h->events("sound-stop", since)) {
                if (s["id"] == e["id"]) return true;
            }
            return false;
        }
        return false;
    }
    // The phone played the shortest way: opened, then closed by its own Done.
    void playThePhone() {
        pick(4);
        ASSERT_TRUE(waitFor([&] { return room->Done_Btn->getOpacity() == 255 && inputOn(); }, 3));
        tapAt(worldOf(room->Done_Btn));
        waitForTheRow();
    }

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
    // Each mini-game came over the room by its own transition and went back to it.
    struct Push {
        const char* scene;
        const char* transition;
        double duration;
    };
    for (const Push& p : {Push{"Popit_View", "fade-tiled-top-right", 0.5}, Push{"Drag_and_Match", "fade", 0},
                          Push{"Piano_View", "fade-tiled-top-right", 0.5}}) {
        const auto scenes = h->events("scene", mark);
        const auto push = std::find_if(scenes.begin(), scenes.end(), [&](const engine::Json& e) {
            return e["op"] == "push" && e["name"] == p.scene;
        });
        ASSERT_NE(push, scenes.end()) << p.scene;
        EXPECT_EQ((*push)["transition"], p.transition);
        EXPECT_DOUBLE_EQ((*push)["duration"].get<double>(), p.duration);
        ASSERT_NE(push + 1, scenes.end());
        EXPECT_EQ((*(push + 1))["op"], "pop");
        EXPECT_EQ((*(push + 1))["name"], "ToyRoom_View");
    }
}

TEST_F(ToyRoomTest, TheRowTakesNoTapWhileItRisesAndAPickedToyHoldsTheOthersBackUntilItEnds) {
    startRoom();
    // The row starts rising a second after the room was made; halfway through, a tap on the first
    // thumbnail, already up, is not taken.
    ASSERT_TRUE(waitFor([&] { return !rowStill(); }, 2));
    ASSERT_TRUE(waitFor([&] { return room->Toy_Thumb[1]->getNumberOfRunningActions() == 0; }, 1));
    size_t before = h->mark();
    pick(1);
    EXPECT_EQ(count("Tap_Button.mp3", before), 0);
    EXPECT_EQ(room->Toy_Thumb[1]->getTag(), -1);
    waitForTheRow();
    EXPECT_EQ(hint().points.front(), worldOf(room->Toy_Thumb[1]) + Vec2(0, 10));

    // The ball: its thumbnail dims the row and stays unmarked; the others take no tap meanwhile.
    pick(2);
    for (int i = 1; i <= ToyRoom_View::kToys; ++i) EXPECT_EQ(room->Toy_Thumb[i]->getOpacity(), 254) << i;
    EXPECT_EQ(room->Toy_Thumb[2]->getTag(), -1);
    ASSERT_TRUE(waitFor([&] { return room->Ball_Toy->getNumberOfRunningActions() == 0; }, 1));
    EXPECT_EQ(room->Ball_Toy->getPosition(), Vec2(96, 206));
    before = h->mark();
    for (int i : {3, 4, 6}) pick(i);
    EXPECT_EQ(count("Tap_Button.mp3", before), 0);
    EXPECT_EQ(count("PanelIn.mp3", before), 0);
}

TEST_F(ToyRoomTest, TheBallTakesThreeKicksOneAtATimeAndThePuppyLaughsAtMostOnceInSevenSeconds) {
    startRoom();
    waitForTheRow();
    pick(2);
    ASSERT_TRUE(waitFor([&] { return room->Ball_Toy->getNumberOfRunningActions() == 0; }, 1));
    const size_t start = h->mark();
    // Where each kick takes the ball.
    const Vec2 lands[] = {{560, 206}, {96, 206}, {96, 206}};
    for (int kick = 1; kick <= 3; ++kick) {
        SCOPED_TRACE(kick);
        const size_t before = h->mark();
        tapAt(worldOf(room->Ball_Toy));
        EXPECT_EQ(room->Ball_Toy->getTag(), kick);
        EXPECT_TRUE(room->Ball_Flying);
        EXPECT_EQ(room->Ball_Toy->getImageName(), "TRV_Use_Ball_2.png");
        EXPECT_EQ(count("PAV_Ball_Hit.mp3", before), 1);
        EXPECT_NE(std::find(javaCalls(*h, before).begin(), javaCalls(*h, before).end(), "vibrate(35)"),
                  javaCalls(*h, before).end());
        // A tap while it flies is not a kick.
        h->wait(1);
        tapAt(worldOf(room->Ball_Toy));
        EXPECT_EQ(room->Ball_Toy->getTag(), kick);
        ASSERT_TRUE(waitFor([&] { return !room->Ball_Flying; }, 4));
        EXPECT_EQ(room->Ball_Toy->getPosition(), lands[kick - 1]);
        EXPECT_EQ(room->Ball_Toy->getImageName(), "TRV_Use_Ball_1.png");
    }
    // A fourth tap does nothing; the ball rolls home and the row is free again.
    const size_t fourth = h->mark();
    tapAt(worldOf(room->Ball_Toy));
    EXPECT_EQ(count("PAV_Ball_Hit.mp3", fourth), 0);
    waitForTheRow();
    EXPECT_FALSE(room->Ball_Toy->isVisible());
    EXPECT_EQ(room->Suggest_Index, 2);
    // Three reactions in some 9 s: the first and the third laugh, the second comes too soon.
    EXPECT_EQ(countPrefix("Dog_Funny_Sound_", start), 2);
    // Each reaction plays once, whole, and the puppy goes back to its idle loop after it.
    h->wait(2);
    const auto skeleton = h->events("skeleton", start);
    std::vector<std::string> shown;
    for (const auto& e : skeleton) {
        if (e["op"] == "set") shown.push_back(e["name"].get<std::string>() + (e["loop"].get<bool>() ? "*" : ""));
    }
    ASSERT_EQ(shown.size(), 6u);
    for (size_t i = 0; i < shown.size(); i += 2) {
        EXPECT_TRUE(shown[i] == "idle_happy" || shown[i] == "idle_Leg_up") << shown[i];
        EXPECT_EQ(shown[i + 1], "idle_Normal*");
    }
}

TEST_F(ToyRoomTest, TheHelicopterIsWoundUpByFourTurnsOfItsKeyThenFlown) {
    startRoom();
    waitForTheRow();
    pick(3);
    // Open once the bar has come in beside it.
    ASSERT_TRUE(waitFor(
        [&] {
            return room->Helicopter_Popup_Open && inputOn() && hint().kind != Hint_Gesture::Kind::None &&
                   room->Progress_Back->getNumberOfRunningActions() == 0;
        },
        3));
    EXPECT_EQ(hint().points.front(), Vec2(280, 516));
    const Vec2 key = worldOf(room->Helicopter_Key);
    const size_t turns = h->mark();
    // A turn every 0.75 s counts; one 0.5 s after the last does not.
    for (int turn = 1; turn <= 4; ++turn) {
        SCOPED_TRACE(turn);
        const size_t before = h->mark();
        tapAt(key);
        EXPECT_EQ(room->Key_Turns, turn);
        EXPECT_EQ(count("Helicopter_Key_SFX.mp3", before), 1);
        h->wait(0.5);
        tapAt(key);
        EXPECT_EQ(room->Key_Turns, turn);
        h->wait(0.22);
        EXPECT_FLOAT_EQ(room->Progress_Bar->getPercentage(), 25.0f * static_cast<float>(turn));
    }
    // Wound up: a fifth turn does nothing, the bar leaves, and a second later the popup closes.
    const size_t wound = h->mark();
    tapAt(key);
    EXPECT_EQ(count("Helicopter_Key_SFX.mp3", wound), 0);
    ASSERT_TRUE(waitFor([&] { return !room->Helicopter_Popup_Open; }, 3));
    EXPECT_EQ(count("PanelOut.mp3", turns), 2);
    EXPECT_EQ(room->Tool_Step, 2);
    EXPECT_TRUE(room->Helicopter_Toy->isVisible());
    EXPECT_EQ(hint().points.front(), worldOf(room->Helicopter_Toy) + Vec2(0, 10));

    const size_t flight = h->mark();
    tapAt(worldOf(room->Helicopter_Toy));
    EXPECT_TRUE(room->Helicopter_Flying);
    EXPECT_FALSE(room->Helicopter_Shadow->isVisible());
    ASSERT_TRUE(waitFor([&] { return room->Helicopter_Toy->getPosition() == Vec2(496, 188); }, 7));
    waitForTheRow();
    EXPECT_FALSE(room->Helicopter_Toy->isVisible());
    EXPECT_FALSE(room->Helicopter_Flying);
    EXPECT_EQ(room->Toy_Thumb[3]->getTag(), -1);
    EXPECT_TRUE(stoppedSince("Helicopter_Fly_Sfx.mp3", flight));
    for (const auto& e : h->events("sound", flight)) {
        if (e["file"] == "Helicopter_Fly_Sfx.mp3") {
            EXPECT_TRUE(e["loop"].get<bool>());
        }
    }
}

TEST_F(ToyRoomTest, ThePhonesKeysPlayTheirModesSoundsOneAtATimeAndItsDoneClosesIt) {
    startRoom();
    waitForTheRow();
    pick(4);
    ASSERT_TRUE(waitFor([&] { return room->Done_Btn->getOpacity() == 255 && inputOn(); }, 3));
    EXPECT_EQ(hint().points.front(), Vec2(433, 500));
    struct Press {
        const char* what;
        engine::Sprite* button;
        const char* sound;  // null: none
        int mode;           // the keys shown after it
    };
    const Press presses[] = {
        {"digit 2", room->Mobile_Num_Btn[2], "Num_SFX_2.mp3", 1},
        {"call in digit mode", room->Mobile_Mode_Btn[2], "Call_SFX.mp3", 1},
        {"animal mode", room->Mobile_Mode_Btn[3], nullptr, 3},
        {"animal 5", room->Mobile_Animal_Btn[5], "Anumal_5_SFX.mp3", 3},
        {"call in animal mode", room->Mobile_Mode_Btn[2], "Call_SFX.mp3", 3},
        {"digit mode", room->Mobile_Mode_Btn[1], nullptr, 1},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        ASSERT_TRUE(waitFor(
            [&] {
                return p.button->getNumberOfRunningActions() == 0 && !room->Touch_Gate->getNumberOfRunningActions();
            },
            1));
        const size_t before = h->mark();
        tapAt(worldOf(p.button));
        if (p.sound) {
            EXPECT_EQ(count(p.sound, before), 1);
        }
        EXPECT_EQ(room->Mobile_Mode, p.mode);
        for (int k = 1; k <= ToyRoom_View::kKeys; ++k) {
            EXPECT_EQ(room->Mobile_Num_Btn[k]->isVisible(), p.mode == 1);
            EXPECT_EQ(room->Mobile_Animal_Btn[k]->isVisible(), p.mode == 3);
        }
    }
    // A key shows its screen, and for 0.3 s no touch counts.
    ASSERT_TRUE(waitFor([&] { return room->Mobile_Mode_Btn[1]->getNumberOfRunningActions() == 0; }, 1));
    tapAt(worldOf(room->Mobile_Num_Btn[7]));
    const size_t gate = h->mark();
    h->wait(0.15);
    tapAt(worldOf(room->Mobile_Num_Btn[8]));
    EXPECT_EQ(count("Num_SFX_8.mp3", gate), 0);
    ASSERT_TRUE(waitFor([&] { return room->Mobile_Num_Screen[7]->getNumberOfRunningActions() == 0; }, 1));
    EXPECT_FLOAT_EQ(room->Mobile_Num_Screen[7]->getScale(), 1);
    EXPECT_FLOAT_EQ(room->Mobile_Num_Screen[8]->getScale(), 0);

    const size_t done = h->mark();
    ASSERT_TRUE(waitFor([&] { return room->Touch_Gate->getNumberOfRunningActions() == 0; }, 1));
    tapAt(worldOf(room->Done_Btn));
    ASSERT_TRUE(waitFor([&] { return room->Toy_Thumb[1]->getOpacity() == 255; }, 2));
    EXPECT_EQ(count("PanelOut.mp3", done), 1);
    EXPECT_FALSE(room->Mobile_Open);
    // The next suggestion waits 1.5 s after the phone before the hand fades in.
    const double freed = now();
    ASSERT_TRUE(waitFor([&] { return room->Hint()->Hint_Hand->getOpacity() > 0; }, 2));
    EXPECT_NEAR(now() - freed, 1.5, 0.05);
    EXPECT_EQ(hint().points.front(), worldOf(room->Toy_Thumb[2]) + Vec2(0, 10));
}

TEST_F(ToyRoomTest, TheSixthFinishedToyRepeatsCountedOffersTheOverlaysDoneWhichEndsTheLevel) {
    startRoom();
    waitForTheRow();
    Setting_Panel* overlay = room->Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(worldOf(overlay->Done_Btn), Vec2(50, 895));
    for (int toy = 1; toy <= 5; ++toy) {
        playThePhone();
        // The phone's thumbnail is free again each time, so it can be picked again.
        ASSERT_EQ(room->Toy_Thumb[4]->getTag(), -1);
        EXPECT_EQ(overlay->Done_Btn->getOpacity(), 0) << toy;
        EXPECT_EQ(room->Suggest_Index, toy + 1);
    }
    playThePhone();
    EXPECT_EQ(overlay->Done_Btn->getOpacity(), 255);
    EXPECT_EQ(room->Suggest_Index, 1);
    EXPECT_EQ(hint().points.front(), worldOf(room->Toy_Thumb[1]) + Vec2(0, 10));
    // A seventh keeps it offered.
    playThePhone();
    EXPECT_EQ(overlay->Done_Btn->getOpacity(), 255);

    tapNode(overlay->Done_Btn);
    ASSERT_TRUE(waitFor([&] { return overlay->LC_Shown > 0; }, 2));
    EXPECT_TRUE(PopupOpen);
}

}  // namespace
