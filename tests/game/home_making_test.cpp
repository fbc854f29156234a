#include <algorithm>

#include "engine/engine.h"
#include "engine/event_dispatcher.h"
#include "level_fixture.h"
#include "scenes/play/home_making.h"
#include "services/hand_indication.h"
#include "skeleton/skeleton_animation.h"

namespace {

using engine::Vec2;

class HomeMakingTest : public LevelTest {
protected:
    // Starts the level afresh; a level already running gives way once its transition is over.
    void startDirect() {
        const engine::Scene* before = h->runningScene();
        Start_Direct(7);
        ASSERT_TRUE(waitFor([&] { return h->runningScene() != before && Running<HomeMaking>(); }, 2));
        view = Running<HomeMaking>();
    }
    // The step's first hint, once it shows.
    void waitForTheHint() { ASSERT_TRUE(waitForHint(4)) << "no hint in step " << view->Tool_Step; }

    // A finger put down on `from` and taken, still down, to `to` at a child's pace.
    void carry(Vec2 from, Vec2 to) {
        h->down(from.x, from.y);
        h->frames(1);
        player->Glide(from, to, 0.3);
    }
    void moveTo(Vec2 p) {
        h->move(p.x, p.y);
        h->frames(1);
    }
    void lift(Vec2 p) {
        h->up(p.x, p.y);
        h->frames(1);
    }
    Vec2 at(const engine::Node* n) const { return worldOf(n); }
    int soundCount(const std::string& file, size_t since) const {
        const auto sounds = h->soundsPlayed(since);
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), file));
    }
    // The last play of `file` since `since` (null if none), and the id it got (0 if none).
    engine::Json soundEvent(const std::string& file, size_t since) const {
        engine::Json found;
        for (const auto& e : h->events("sound", since)) {
            if (e["file"] == file) found = e;
        }
        return found;
    }
    int soundId(const std::string& file, size_t since) const {
        const engine::Json e = soundEvent(file, since);
        return e.is_null() ? 0 : static_cast<int>(e["id"]);
    }
    bool stopped(int id, size_t since) const {
        for (const auto& e : h->events("sound-stop", since)) {
            if (e["id"] == id) return true;
        }
        return false;
    }
    double now() { return h->platform().trace().now(); }

    HomeMaking* view = nullptr;
};

TEST_F(HomeMakingTest, PlayedFromTheLevelScreenToTheLevelCompletePopupThroughTouchesAlone) {
    Start_Level(7);
    view = Running<HomeMaking>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(player->Play_To_The_End()) << player->Stuck() << " in step " << view->Tool_Step;
    EXPECT_TRUE(PopupOpen);
    EXPECT_TRUE(h->missingAssets().empty());
    // What the chores left behind.
    EXPECT_EQ(view->Tool_Step, 17);
    EXPECT_EQ(view->Leaf_Count, 8);
    EXPECT_EQ(view->Trash_Count, 6);
    EXPECT_EQ(view->Grass_Floor->getOpacity(), 255);
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(view->Wood_Slot[n]->isVisible()) << n;
    for (int n = 1; n <= 9; ++n) EXPECT_TRUE(view->Home_Item[n]->isVisible()) << n;
    EXPECT_EQ(view->Character_Skeleton->getPosition(), Vec2(360, 385));
    EXPECT_FLOAT_EQ(view->Water_Fill->getScale(), 1);
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(view->Bowl_Food[n]->isVisible()) << n;
    EXPECT_TRUE(view->Done_Shown);
    EXPECT_TRUE(h->played("Phase_complete.mp3", mark));
    // The overlay logged the start; Done ends the level without an end event.
    std::vector<std::string> logged;
    for (const auto& e : h->events("analytics")) logged.push_back(e["name"]);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "HomeMaking_Start"), logged.end());
    EXPECT_EQ(std::find(logged.begin(), logged.end(), "HomeMaking_End"), logged.end());
}

TEST_F(HomeMakingTest, EachStepsFirstHintComesAsLongAfterTheStepBeganAsItsToolsTakeToArrive) {
    startDirect();
    // The bin slides in 1 s after the start and its hint follows 0.51 s later.
    ASSERT_TRUE(waitForHint(2));
    EXPECT_NEAR(now() - static_cast<double>(h->events("scene").back()["t"]), 1.51, 0.02);
    // Seconds from a step's start to its first hint: the bin's swaps, the wood popping in, a thumbnail
    // rising, the puppy's walk, the jug and the packet coming up, the decoration buttons popping in.
    const double after[18] = {0,    2.3,  2.3,  1.8,  1.3,  0.51, 0.51, 0.51, 0.51,
                              0.51, 0.51, 0.51, 0.51, 0.51, 2.0,  1.6,  1.6,  1.5};
    for (int step = 1; step <= 17; ++step) {
        ASSERT_TRUE(player->Play_Step()) << player->Stuck();
        ASSERT_EQ(view->Tool_Step, step);
        const double began = now();
        ASSERT_FALSE(hint().kind != Hint_Gesture::Kind::None) << "a hint left over in step " << step;
        ASSERT_TRUE(waitForHint(3)) << step;
        EXPECT_NEAR(now() - began, after[step], 0.05) << step;
    }
}

// The leaves and the trash

TEST_F(HomeMakingTest, OnlyTheLeavesAnswerWhileTheLeavesAreOpen) {
    startDirect();
    ASSERT_TRUE(playUntil(0));
    waitForTheHint();
    const size_t before = h->mark();
    h->tap(at(view->Trash_Item[1]).x, at(view->Trash_Item[1]).y);
    EXPECT_FALSE(view->Tool_Busy);
    EXPECT_FALSE(h->played("Button_Press.mp3", before));
    h->down(at(view->Leaf_Item[1]).x, at(view->Leaf_Item[1]).y);
    EXPECT_TRUE(view->Tool_Busy);
    EXPECT_EQ(view->Active_Tool->getImageName(), "HM_Leaf_1.png");
    EXPECT_EQ(view->Dustbin_Cap->getImageName(), "HM_Leaf_Trash_Open_Cap.png");
    EXPECT_TRUE(h->played("door_open.mp3", before));
}

TEST_F(HomeMakingTest, AHeldLeafFallsInOnTheMoveThatMeetsTheStripAboveTheBinsMiddleNotOverItsLowerPart) {
    startDirect();
    ASSERT_TRUE(playUntil(0));
    waitForTheHint();
    // The bin at (133, 182) is 180 by 220: its mouth strip runs from (113, 202) to (153, 222). The held
    // leaf 1 (60 by 50) hangs from the finger by its lower edge.
    ASSERT_EQ(view->Dustbin->getPosition(), Vec2(133, 182));
    const Vec2 leaf = at(view->Leaf_Item[1]);
    h->down(leaf.x, leaf.y);
    h->frames(1);
    struct Case {
        Vec2 finger;
        bool drops;
    };
    const Case cases[] = {
        {{133, 100}, false},  // over the lower half of the bin
        {{133, 140}, false},  // its top still below the strip
        {{82, 152}, false},   // up to the strip's height, a point to the left of it
        {{83, 151}, false},   // at its left end, a point under it
        {{83, 152}, true},    // one corner on the strip's corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finger.x << ", " << c.finger.y);
        const size_t before = h->mark();
        moveTo(c.finger);
        EXPECT_EQ(view->Leaf_Count, c.drops ? 1 : 0);
        EXPECT_EQ(view->Tool_Busy, !c.drops);
        EXPECT_EQ(view->Active_Tool->isVisible(), !c.drops);
        EXPECT_EQ(h->played("Tool_Exit.mp3", before), c.drops);
    }
    // The finger is still down; the lid closes and the next leaf's hint shows half a second later.
    const size_t dropped = h->mark();
    h->wait(0.45);
    EXPECT_FALSE(h->played("door_close.mp3", dropped));
    h->wait(0.1);
    EXPECT_TRUE(h->played("door_close.mp3", dropped));
    EXPECT_EQ(view->Dustbin_Cap->getImageName(), "HM_Leaf_Trash_Close_Cap.png");
    ASSERT_EQ(hint().kind, Hint_Gesture::Kind::OneWayMove);
    EXPECT_EQ(hint().points.front(), at(view->Leaf_Item[2]));
    lift({83, 152});
    EXPECT_FALSE(view->Leaf_Item[1]->isVisible());
}

TEST_F(HomeMakingTest, TheEighthLeafSendsTheBinAwayToComeBackAsTheTrashBinWhileTouchesWait) {
    startDirect();
    ASSERT_TRUE(playUntil(0));
    waitForTheHint();
    const Vec2 bin = at(view->Dustbin);
    // The next leaf's hint shows 0.5 s after a drop, and touches wait for 0.6 s.
    auto ready = [&] {
        waitForTheHint();
        ASSERT_TRUE(waitFor([&] { return view->Active_Tool->getNumberOfRunningActions() == 0; }, 1));
    };
    for (int n = 1; n <= 7; ++n) {
        ready();
        carry(at(view->Leaf_Item[n]), bin);
        lift(bin);
        ASSERT_EQ(view->Leaf_Count, n);
    }
    // The eighth falls in on one move, so the times below count from it.
    ready();
    h->down(at(view->Leaf_Item[8]).x, at(view->Leaf_Item[8]).y);
    moveTo(bin);
    ASSERT_EQ(view->Leaf_Count, 8);
    lift(bin);
    EXPECT_EQ(view->Tool_Step, 0);
    h->wait(0.48);
    ASSERT_EQ(view->Tool_Step, 1);
    // The held-tool sprite is moving away for 1 s: a trash item cannot be taken meanwhile.
    h->wait(0.5);
    const Vec2 trash = at(view->Trash_Item[1]);
    h->tap(trash.x, trash.y);
    EXPECT_FALSE(view->Tool_Busy);
    // The bin goes for 1.2 s and comes back at once with the trash bin's images.
    h->wait(0.65);
    EXPECT_EQ(view->Dustbin->getImageName(), "HM_Leaf_TrashBack.png");
    h->wait(0.05);
    EXPECT_TRUE(view->Dustbin->isVisible());
    EXPECT_EQ(view->Dustbin->getImageName(), "HM_TrashBack.png");
    EXPECT_EQ(view->Dustbin_Front->getImageName(), "HM_TrashFront.png");
    EXPECT_EQ(view->Dustbin_Cap->getImageName(), "HM_Trash_Close_Cap.png");
    h->wait(1.1);
    EXPECT_NEAR(view->Dustbin->getPosition().x, 133, 0.01);
    EXPECT_TRUE(view->Dustbin->isVisible());
    // Six pieces of trash then open the lawn.
    ASSERT_TRUE(playUntil(2));
    EXPECT_EQ(view->Trash_Count, 6);
}

// The lawn

TEST_F(HomeMakingTest, TheLawnIsMownByTheTwoHundredAndFiftyFifthMoveOverItAndKeepsItsProgressWhenLetGo) {
    startDirect();
    ASSERT_TRUE(playUntil(2));
    waitForTheHint();
    const Vec2 cutter = at(view->Cutter_Thumb);
    size_t since = h->mark();
    h->down(cutter.x, cutter.y);
    ASSERT_TRUE(view->Tool_Busy);
    EXPECT_TRUE(h->played("PanelIn.mp3", since));
    const int cutting = soundId("GrassCutting.mp3", since);
    ASSERT_NE(cutting, 0);
    EXPECT_TRUE(soundEvent("GrassCutting.mp3", since)["loop"]);

    // Beside the lawn, and above it, where the cutter is held down to its far end: nothing is mown.
    for (int i = 0; i < 10; ++i) moveTo({600, 100.0f + static_cast<float>(i)});
    moveTo({300, 700});
    EXPECT_EQ(view->Active_Tool->getPosition(), Vec2(300, 480));
    EXPECT_EQ(view->Grass_Floor->getOpacity(), 0);
    // A hundred strokes on it, then let go: the mowing stays.
    for (int i = 0; i < 100; ++i) moveTo({300.0f + static_cast<float>(i % 2), 380});
    EXPECT_EQ(view->Grass_Floor->getOpacity(), 100);
    lift({300, 380});
    EXPECT_TRUE(stopped(cutting, since));
    h->wait(0.5);
    EXPECT_EQ(view->Grass_Floor->getOpacity(), 100);
    EXPECT_NEAR(view->Progress_Bar->getPercentage(), 39.2, 0.01);

    // Taken again, the bar is already in.
    since = h->mark();
    h->down(cutter.x, cutter.y);
    ASSERT_TRUE(view->Tool_Busy);
    EXPECT_FALSE(h->played("PanelIn.mp3", since));
    const int again = soundId("GrassCutting.mp3", since);
    for (int i = 0; i < 154; ++i) moveTo({300.0f + static_cast<float>(i % 2), 380});
    EXPECT_EQ(view->Grass_Floor->getOpacity(), 254);
    EXPECT_TRUE(view->Tool_Busy);
    moveTo({302, 380});
    EXPECT_EQ(view->Grass_Floor->getOpacity(), 255);
    EXPECT_FALSE(view->Tool_Busy);
    EXPECT_TRUE(stopped(again, since));
    EXPECT_TRUE(h->played("PanelOut.mp3", since));
    EXPECT_NEAR(view->Progress_Bar->getPercentage(), 99.96, 0.01);
    h->wait(0.25);
    EXPECT_EQ(view->Tool_Step, 3);
    EXPECT_EQ(view->Grass_Floor->getOpacity(), 255);
}

// The wood

TEST_F(HomeMakingTest, TheFirstFourPiecesFillTheirPlacesInOrderWhicheverIsTaken) {
    const int orders[][4] = {{3, 1, 4, 2}, {4, 3, 2, 1}};
    for (const auto& order : orders) {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2] << order[3]);
        startDirect();
        ASSERT_TRUE(playUntil(3));
        for (int k = 0; k < 4; ++k) {
            waitForTheHint();
            const int piece = order[k];
            const Vec2 from = at(view->Wood_Piece[piece]);
            h->down(from.x, from.y);
            ASSERT_TRUE(view->Tool_Busy);
            // The held piece shows how it will look in place, and its place on the frame blinks.
            EXPECT_EQ(view->Active_Tool->getImageName(), view->Wood_Slot_Image[piece]);
            engine::Sprite* slot = view->Wood_Slot[k + 1];
            EXPECT_TRUE(slot->isVisible());
            EXPECT_GT(slot->getNumberOfRunningActions(), 0);
            const size_t before = h->mark();
            player->Glide(from, at(slot), 0.4);
            EXPECT_FALSE(view->Tool_Busy);
            EXPECT_EQ(view->Wood_Count, k + 1);
            EXPECT_TRUE(slot->isVisible());
            EXPECT_EQ(slot->getImageName(), k < 2 ? "HM_Wood_Part_Use_1.png" : "HM_Wood_Part_Use_2.png");
            EXPECT_EQ(slot->getColor(), (engine::Color3B{255, 255, 255}));
            EXPECT_FALSE(view->Wood_Piece[piece]->isVisible());
            bool vibrated = false;
            for (const auto& e : h->events("java", before)) vibrated |= e["method"] == "vibrate" && e["args"][0] == 30;
            EXPECT_TRUE(vibrated);
            // The fourth placement opens the second batch at once; the others hint at the next piece.
            EXPECT_EQ(view->Tool_Step, k < 3 ? 3 : 4);
            if (k < 3) {
                EXPECT_EQ(hint().kind, Hint_Gesture::Kind::TapEffect);
            }
            lift(at(slot));
        }
    }
}

TEST_F(HomeMakingTest, ASecondBatchPieceGoesOnlyToItsOwnPlace) {
    startDirect();
    ASSERT_TRUE(playUntil(4));
    waitForTheHint();
    const Vec2 from = at(view->Wood_Piece[6]);
    // Round the side of its own place, to the middle one's.
    carry(from, {450, 400});
    moveTo(at(view->Wood_Slot[5]));
    EXPECT_TRUE(view->Tool_Busy);
    EXPECT_TRUE(view->Wood_Slot[6]->isVisible());  // its own place blinks
    EXPECT_FALSE(view->Wood_Slot[5]->isVisible());
    lift(at(view->Wood_Slot[5]));
    h->wait(0.25);
    EXPECT_TRUE(view->Wood_Piece[6]->isVisible());
    EXPECT_FALSE(view->Wood_Slot[6]->isVisible());
    EXPECT_EQ(view->Wood_Count, 4);
    carry(from, at(view->Wood_Slot[6]));
    EXPECT_EQ(view->Wood_Count, 5);
    EXPECT_TRUE(view->Wood_Slot[6]->isVisible());
    lift(at(view->Wood_Slot[6]));
}

// The house

TEST_F(HomeMakingTest, AHomeItemIsPlacedWhenTheFingerComesWithinFortyOfItsPlacesMiddle) {
    startDirect();
    ASSERT_TRUE(playUntil(5));
    struct Case {
        Vec2 miss, hit;
    };
    // One item a case: first a point just too far, then one just near enough.
    const Case cases[] = {
        {{41, 0}, {40, 0}}, {{-41, 0}, {-40, 0}}, {{0, 41}, {0, 40}}, {{0, -41}, {0, -39}}, {{41, 41}, {39, -39}}};
    for (const Case& c : cases) {
        const int item = view->Home_Index;
        SCOPED_TRACE(item);
        waitForTheHint();
        const Vec2 place = at(view->Home_Item[item]);
        h->down(at(view->Home_Thumb).x, at(view->Home_Thumb).y);
        moveTo(place + c.miss);
        EXPECT_TRUE(view->Tool_Busy);
        // The item is held by its middle, right under the finger.
        EXPECT_EQ(view->Active_Tool->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(view->Active_Tool->getImageName(), view->Home_Item_Image[item]);
        moveTo(place + c.hit);
        EXPECT_FALSE(view->Tool_Busy);
        EXPECT_TRUE(view->Home_Item[item]->isVisible());
        EXPECT_EQ(view->Home_Index, item + 1);
        lift(place + c.hit);
    }
}

TEST_F(HomeMakingTest, InputRestsForAMomentAfterEachPlacedHomeItemTheBackKeyToo) {
    startDirect();
    ASSERT_TRUE(playUntil(5));
    waitForTheHint();
    h->down(at(view->Home_Thumb).x, at(view->Home_Thumb).y);
    moveTo(at(view->Home_Item[1]));
    ASSERT_EQ(view->Home_Index, 2);
    const size_t placed = h->mark();
    h->wait(0.1);
    h->back();
    h->frames(1);
    EXPECT_FALSE(PopupOpen);
    h->wait(0.1);
    h->back();
    h->frames(1);
    EXPECT_TRUE(PopupOpen);  // the exit popup
    const auto logs = h->logLines(placed);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "Key with keycode 6 released"), 1);
}

TEST_F(HomeMakingTest, TheNinthItemHangsFromTheFingerAndAfterItThePuppyWalksIn) {
    startDirect();
    ASSERT_TRUE(playUntil(13));
    waitForTheHint();
    h->down(at(view->Home_Thumb).x, at(view->Home_Thumb).y);
    EXPECT_EQ(view->Active_Tool->getAnchorPoint(), Vec2(0.5f, 0));
    moveTo(at(view->Home_Item[9]));
    ASSERT_EQ(view->Tool_Step, 14);
    EXPECT_EQ(view->Home_Index, 10);
    EXPECT_EQ(view->Home_Thumb->getImageName(), "HM_Decor_Thumb.png");  // no tenth thumbnail
    lift(at(view->Home_Item[9]));

    // During the 2 s walk the puppy cannot be taken, and no hint shows.
    skeleton::SkeletonAnimation* puppy = view->Character_Skeleton;
    EXPECT_EQ(puppy->getJsonFile(), "Dog_1.json");
    h->wait(1.5);
    const Vec2 walking = at(puppy);
    ASSERT_LT(walking.x, 630);
    h->tap(walking.x - 20, walking.y + 100);
    EXPECT_FALSE(view->Tool_Busy);
    EXPECT_EQ(puppy->getCurrentAnimation(), "idle_walk");
    EXPECT_EQ(hint().kind, Hint_Gesture::Kind::None);
    h->wait(0.4);
    EXPECT_EQ(hint().kind, Hint_Gesture::Kind::None);
    h->wait(0.15);
    ASSERT_EQ(hint().kind, Hint_Gesture::Kind::OneWayMove);
    EXPECT_EQ(hint().points, (std::vector<Vec2>{{496, 8}, {327, 415}}));
    EXPECT_NEAR(puppy->getPosition().x, 496, 0.01);
    EXPECT_EQ(puppy->getCurrentAnimation(), "idle_Leg_up");
}

TEST_F(HomeMakingTest, ThePuppyDroppedAwayFromItsSpotWalksBackAndFollowingTheHandPlacesIt) {
    startDirect();
    ASSERT_TRUE(playUntil(14));
    waitForTheHint();
    skeleton::SkeletonAnimation* puppy = view->Character_Skeleton;
    // Taken by its feet, a little below where the hand starts; then its whole box lies over the spot,
    // but the strip below its middle does not.
    carry({496, 2}, {496, 300});
    moveTo({310, 330});
    EXPECT_TRUE(view->Tool_Busy);
    EXPECT_TRUE(HM_STN->Setting_Btn->isVisible());
    size_t since = h->mark();
    lift({310, 330});
    EXPECT_TRUE(h->played("Tool_Exit.mp3", since));
    h->wait(0.2);
    EXPECT_NEAR(puppy->getPosition().x, 496, 0.01);
    EXPECT_NEAR(puppy->getPosition().y, 8, 0.01);
    EXPECT_EQ(view->Tool_Step, 14);

    // Along the hand's way, the puppy is placed before the hand's end, the finger still down.
    waitForTheHint();
    h->down(496, 8);
    ASSERT_TRUE(view->Tool_Busy);
    since = h->mark();
    const Vec2 start{496, 8}, end{327, 415};
    Vec2 finger = start;
    for (int i = 1; i <= 40 && view->Tool_Busy; ++i) {
        finger = start + (end - start) * (static_cast<float>(i) / 40);
        moveTo(finger);
    }
    EXPECT_FALSE(view->Tool_Busy);
    EXPECT_LT(finger.y, end.y - 50);
    EXPECT_EQ(view->Tool_Step, 15);
    h->wait(0.25);
    EXPECT_EQ(puppy->getPosition(), Vec2(360, 385));
    EXPECT_FLOAT_EQ(puppy->getScale(), 0.65f);
    EXPECT_EQ(puppy->getLocalZOrder(), 1);
    EXPECT_EQ(puppy->getCurrentAnimation(), "idle_happy");
    EXPECT_TRUE(h->played("DogSound_2.mp3", since));
    lift(puppy->getPosition());
}

TEST_F(HomeMakingTest, TheWaterPoursForThreeSecondsAndTheFoodFallsPieceByPiece) {
    startDirect();
    ASSERT_TRUE(playUntil(15));
    waitForTheHint();
    size_t since = h->mark();
    carry(at(view->Water_Jug), at(view->Water_Bowl));
    ASSERT_FALSE(view->Tool_Busy);
    lift(at(view->Water_Bowl));
    ASSERT_TRUE(waitFor([&] { return soundId("Liquid_Pour.mp3", since) != 0; }, 1));
    const int pour = soundId("Liquid_Pour.mp3", since);
    h->wait(2.95);
    EXPECT_FALSE(stopped(pour, since));
    h->wait(0.1);
    EXPECT_TRUE(stopped(pour, since));  // after 3 s, though the sound is longer
    EXPECT_FLOAT_EQ(view->Water_Fill->getScale(), 1);
    h->wait(0.2);
    EXPECT_EQ(soundCount("DogSound_2.mp3", since), 1);
    h->wait(0.3);
    EXPECT_EQ(view->Tool_Step, 16);

    waitForTheHint();
    since = h->mark();
    carry(at(view->Food_Packet), at(view->Food_Bowl));
    ASSERT_FALSE(view->Tool_Busy);
    lift(at(view->Food_Bowl));
    ASSERT_TRUE(waitFor([&] { return soundId("Flower_Spread.mp3", since) != 0; }, 1));
    const int shaking = soundId("Flower_Spread.mp3", since);
    EXPECT_TRUE(soundEvent("Flower_Spread.mp3", since)["loop"]);
    h->frames(1);
    for (int n = 1; n <= 8; ++n) {
        h->wait(0.3);
        EXPECT_TRUE(view->Bowl_Food[n]->isVisible()) << n;
        if (n < 8) {
            EXPECT_FALSE(view->Bowl_Food[n + 1]->isVisible()) << n;
        }
    }
    h->wait(0.55);
    EXPECT_FALSE(stopped(shaking, since));
    h->wait(0.1);
    EXPECT_TRUE(stopped(shaking, since));  // as the shaking ends, 3 s after it began
    // The puppy barked after the water less than 8 s ago: not again.
    h->wait(0.25);
    EXPECT_EQ(soundCount("DogSound_2.mp3", since), 0);
    h->wait(0.25);
    EXPECT_EQ(view->Tool_Step, 17);
}

// The decorations and Done

TEST_F(HomeMakingTest, WhatIsTakenOrTappedBeforeItsStepsHintShowsKeepsThatHintAway) {
    startDirect();
    // The wood pieces have popped in by 1.5 s, their hint would come at 1.8 s.
    ASSERT_TRUE(playUntil(3));
    h->wait(1.6);
    ASSERT_EQ(hint().kind, Hint_Gesture::Kind::None);
    h->down(at(view->Wood_Piece[2]).x, at(view->Wood_Piece[2]).y);
    ASSERT_TRUE(view->Tool_Busy);
    h->wait(0.5);
    EXPECT_EQ(hint().kind, Hint_Gesture::Kind::None);
    lift(at(view->Wood_Piece[2]));
    EXPECT_TRUE(waitForHint(1));  // let go, the piece's hint comes back

    // The first decoration button stands from 1 s, the buttons' hint would come at 1.5 s.
    ASSERT_TRUE(playUntil(17));
    h->wait(1.1);
    ASSERT_EQ(hint().kind, Hint_Gesture::Kind::None);
    h->tap(at(view->Decor_Button[1]).x, at(view->Decor_Button[1]).y);
    ASSERT_EQ(view->Decor_Button[1]->getTag(), 1);
    h->wait(0.6);
    EXPECT_EQ(hint().kind, Hint_Gesture::Kind::None);
}

TEST_F(HomeMakingTest, TheDecorationsCycleTheirLooksAndDoneComesOnceAllThreeHaveBeenTapped) {
    startDirect();
    ASSERT_TRUE(playUntil(17));
    waitForTheHint();
    engine::Sprite* done = HM_STN->Done_Btn;
    const size_t since = h->mark();
    auto tap = [&](int k) {
        const Vec2 p = at(view->Decor_Button[k]);
        h->tap(p.x, p.y);
        h->wait(0.65);  // the button's pulse
    };
    struct Case {
        int button;
        int item;
        std::vector<int> looks;
    };
    // Button 1 starts one look further on.
    const Case cases[] = {{2, 9, {2, 3, 4, 5, 6, 7, 8, 1, 2}}, {1, 5, {3, 4, 5, 6, 7, 8, 1}}};
    for (const Case& c : cases) {
        for (int look : c.looks) {
            tap(c.button);
            EXPECT_EQ(view->Home_Item[c.item]->getImageName(),
                      "HM_Decor_" + std::to_string(c.button) + "_" + std::to_string(look) + ".png");
        }
        EXPECT_FALSE(view->Done_Shown);
        EXPECT_EQ(done->getOpacity(), 0);
    }
    EXPECT_EQ(view->Home_Item[9]->getPosition(), Vec2(308, 638));
    tap(3);
    EXPECT_EQ(view->Home_Item[8]->getImageName(), "HM_Decor_3_2.png");
    EXPECT_TRUE(view->Done_Shown);
    EXPECT_TRUE(done->isVisible());
    EXPECT_EQ(done->getOpacity(), 255);
    for (int k = 1; k <= 3; ++k) tap(k);
    EXPECT_EQ(soundCount("Phase_complete.mp3", since), 1);
    // Barks come at most every 8 s, however fast the taps.
    EXPECT_LE(soundCount("DogSound_2.mp3", since), 2);
    EXPECT_GE(soundCount("DogSound_2.mp3", since), 1);

    const Vec2 d = done->getParent()->convertToWorldSpace(done->getPosition());
    h->tap(d.x, d.y);
    h->wait(1.1);
    EXPECT_GT(HM_STN->LC_Shown, 0);
}

TEST_F(HomeMakingTest, ThePuppyIsTheOneTheChildChose) {
    for (int puppy = 1; puppy <= 4; ++puppy) {
        Character_No = puppy;
        startDirect();
        EXPECT_EQ(view->Character_Skeleton->getJsonFile(), "Dog_" + std::to_string(puppy) + ".json");
        EXPECT_EQ(view->Character_Skeleton->getAtlasFile(), "Dog_" + std::to_string(puppy) + ".atlas");
    }
    EXPECT_TRUE(h->missingAssets().empty());
}

}  // namespace
