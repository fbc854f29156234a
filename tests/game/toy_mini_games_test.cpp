#include <algorithm>
#include <string>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/event_dispatcher.h"
#include "engine/transition.h"
#include "level_fixture.h"
#include "scenes/play/drag_and_match.h"
#include "scenes/play/piano_view.h"
#include "scenes/play/popit_view.h"
#include "services/hand_indication.h"
#include "shell/setting_panel.h"

namespace {

using engine::Vec2;

// The toy room's mini-games pushed over a small parent that stands still below and goes on once
// they pop, as the room's sequence does.
class ToyMiniGameTest : public LevelTest {
protected:
    class Parent_Layer : public engine::Layer {
    public:
        const char* typeName() const override { return "Toy_Parent"; }
    };

    template <class L>
    L* Push(engine::Scene* (*create)(), engine::Transition transition) {
        engine::Scene* scene = engine::Scene::create();
        auto* parent = engine::autoreleased(new Parent_Layer);
        scene->addChild(parent);
        show(scene);
        parent->runAction(engine::Sequence::create(engine::CallFunc::create([create, transition] {
                                                       engine::Director::getInstance()->pushScene(create(), transition);
                                                   }),
                                                   engine::DelayTime::create(0.5f),
                                                   engine::CallFunc::create([this] { ++resumed; })));
        h->frames(1);
        pushedAt = now();
        mark = h->mark();
        waitFor([&] { return !h->engine().director().isTransitionRunning(); }, 1);
        return Running<L>();
    }
    bool parentRuns() const { return h->sceneName() == "Toy_Parent"; }
    int pops() const {
        int n = 0;
        for (const auto& e : h->events("scene", mark)) n += e["op"] == "pop";
        return n;
    }
    bool inputOn() const { return h->engine().events().isEnabled(); }
    double now() const { return h->engine().now(); }
    void tapAt(Vec2 p) {
        h->tap(p.x, p.y);
        h->frames(1);
    }
    int count(const std::string& file, size_t since) const {
        const auto sounds = h->soundsPlayed(since);
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), file));
    }
    int praises(size_t since) const {
        int n = 0;
        for (const auto& s : h->soundsPlayed(since)) n += s.rfind("Appriciation_", 0) == 0;
        return n;
    }
    bool droppedASecondPop() const {
        const auto lines = h->logLines(mark);
        return std::find(lines.begin(), lines.end(), "mini-game: already popped, a second pop is dropped") !=
               lines.end();
    }

    double pushedAt = 0;
    int resumed = 0;
};

// The piano

TEST_F(ToyMiniGameTest, PianoKeysPlayAfterTheFirstSecondOneEveryThreeTenthsAndSendTheNotesInTurn) {
    auto* piano = Push<Piano_View>(Piano_View::createScene, engine::Transition::fadeTiledTopRight(0.5f));
    ASSERT_NE(piano, nullptr);
    EXPECT_FALSE(IS_Print);
    // Not in the first second.
    h->wait(0.8 - (now() - pushedAt));
    size_t before = h->mark();
    tapAt(worldOf(piano->Piano_Key[1]) - Vec2(0, 100));
    EXPECT_EQ(count("piano_white_key1.mp3", before), 0);
    EXPECT_EQ(piano->Done_Btn->getOpacity(), 0);
    h->wait(0.25);

    // Each key its own sound and a short buzz; the notes go 1, 2, 3, 4, 1.
    const int notes[] = {1, 2, 3, 4, 1};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        before = h->mark();
        tapAt(worldOf(piano->Piano_Key[k]) - Vec2(0, 100));
        EXPECT_EQ(count("piano_white_key" + std::to_string(k) + ".mp3", before), 1);
        const auto calls = javaCalls(*h, before);
        EXPECT_NE(std::find(calls.begin(), calls.end(), "vibrate(20)"), calls.end());
        EXPECT_EQ(piano->Note_Index, notes[k - 1]);
        EXPECT_EQ(piano->Done_Btn->getOpacity(), 255);
        // For 0.3 s after a key no touch counts.
        EXPECT_FALSE(inputOn());
        h->wait(0.2);
        tapAt(worldOf(piano->Piano_Key[7]) - Vec2(0, 100));
        EXPECT_EQ(count("piano_white_key7.mp3", before), 0);
        h->wait(0.1);
        ASSERT_TRUE(inputOn());
    }
    // A note floats up for a second and is back where it started.
    h->wait(1);
    EXPECT_EQ(worldOf(piano->Music_Note[1]), Vec2(478, 606));
    EXPECT_EQ(piano->Music_Note[1]->getOpacity(), 0);
}

TEST_F(ToyMiniGameTest, PianoDoneBurstsAndPopsTwoSecondsLaterOnceEvenIfOfferedAndTappedAgain) {
    auto* piano = Push<Piano_View>(Piano_View::createScene, engine::Transition::fadeTiledTopRight(0.5f));
    ASSERT_NE(piano, nullptr);
    ASSERT_TRUE(waitFor([&] { return piano->Tool_Step == 0; }, 2));
    const Vec2 key = worldOf(piano->Piano_Key[4]) - Vec2(0, 100);
    tapAt(key);
    h->wait(0.35);
    const size_t before = h->mark();
    tapAt(worldOf(piano->Done_Btn));
    const double tapped = now();
    EXPECT_EQ(piano->Done_Btn->getOpacity(), 254);
    // A key while it ends offers Done again, hidden, and a tap on its place ends it again.
    ASSERT_TRUE(waitFor([&] { return !piano->Done_Btn->isVisible(); }, 1));
    h->wait(0.2);
    tapAt(key);
    EXPECT_EQ(piano->Done_Btn->getOpacity(), 255);
    h->wait(0.35);
    tapAt(worldOf(piano->Done_Btn));
    // A last key just before the pop switches input off for longer than the piano stays.
    h->wait(1.7 - (now() - tapped));
    tapAt(key);
    ASSERT_TRUE(waitFor([&] { return parentRuns(); }, 1));
    EXPECT_NEAR(now() - tapped, 0.3 + 2, 0.05);
    EXPECT_EQ(count("Phase_complete.mp3", before), 2);
    EXPECT_EQ(praises(before), 0);
    h->wait(2.5);
    EXPECT_EQ(pops(), 1);
    EXPECT_TRUE(parentRuns());
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(inputOn());
}

// The pop-it

TEST_F(ToyMiniGameTest, PopitPraisesEveryFifthPopFlipsAtTheTwentySeventhAndPopsBackAfterTheFiftyFourth) {
    auto* popit = Push<Popit_View>(Popit_View::createScene, engine::Transition::fadeTiledTopRight(0.5f));
    ASSERT_NE(popit, nullptr);
    const auto bubble = [&](int i) { return popit->Pop_Toy->convertToWorldSpace(popit->Pop_Position[i]); };
    std::vector<int> praised;
    for (int pop = 1; pop <= 2 * Popit_View::kBubbles; ++pop) {
        const int i = (pop - 1) % Popit_View::kBubbles;
        const size_t before = h->mark();
        tapAt(bubble(i));
        ASSERT_EQ(popit->Pop_Count, pop);
        ASSERT_FALSE(popit->Pop_Unpress[i]->isVisible());
        if (praises(before) > 0) praised.push_back(pop);
        if (pop == Popit_View::kBubbles) {
            // The toy turns over with every bubble raised again; no touch counts for 0.7 s.
            EXPECT_FALSE(inputOn());
            h->wait(0.55);
            tapAt(bubble(1));
            EXPECT_EQ(popit->Pop_Count, pop);
            EXPECT_FLOAT_EQ(popit->Pop_Toy->getScaleX(), -1);
            for (const auto* raised : popit->Pop_Unpress) EXPECT_TRUE(raised->isVisible());
            ASSERT_TRUE(waitFor([&] { return inputOn(); }, 0.3));
        }
    }
    EXPECT_EQ(praised, (std::vector<int>{5, 10, 15, 20, 25, 27, 30, 35, 40, 45, 50, 54}));
    // Mirrored, bubble 0 is drawn on the other side of the toy from where it was.
    EXPECT_GT(bubble(0).x, 320);
    const double last = now();
    ASSERT_TRUE(waitFor([&] { return parentRuns(); }, 3));
    EXPECT_NEAR(now() - last, 2.52, 0.05);
    EXPECT_EQ(pops(), 1);
}

TEST_F(ToyMiniGameTest, PopitBackButtonPopsAfterItsPressAndASecondTapDoesNothing) {
    auto* popit = Push<Popit_View>(Popit_View::createScene, engine::Transition::fadeTiledTopRight(0.5f));
    ASSERT_NE(popit, nullptr);
    EXPECT_EQ(worldOf(popit->Back_Button), Vec2(50, 895));
    tapAt(worldOf(popit->Back_Button));
    const double tapped = now();
    EXPECT_EQ(popit->Back_Button->getOpacity(), 254);
    h->wait(0.1);
    tapAt(worldOf(popit->Back_Button));
    ASSERT_TRUE(waitFor([&] { return parentRuns(); }, 1));
    EXPECT_NEAR(now() - tapped, 0.3, 0.05);
    h->wait(1);
    EXPECT_EQ(pops(), 1);
    EXPECT_EQ(resumed, 1);
}

TEST_F(ToyMiniGameTest, PopitBackButtonAndItsOwnEndPoppingInOneFrameLeaveTheParentRunning) {
    // The back button's press lasts 0.3 s and the end pops 2.52 s after the last bubble: the button
    // tapped 2.22 s after it pops in the very frame the end does.
    for (int early = 0; early <= 10 && !HasFailure(); ++early) {
        SCOPED_TRACE(early);
        auto* popit = Push<Popit_View>(Popit_View::createScene, engine::Transition::fadeTiledTopRight(0.5f));
        ASSERT_NE(popit, nullptr);
        for (int pop = 1; pop <= 2 * Popit_View::kBubbles; ++pop) {
            ASSERT_TRUE(waitFor([&] { return inputOn(); }, 1));
            tapAt(popit->Pop_Toy->convertToWorldSpace(popit->Pop_Position[(pop - 1) % Popit_View::kBubbles]));
        }
        ASSERT_EQ(popit->Pop_Count, 54);
        h->frames(126 + early);
        tapAt(worldOf(popit->Back_Button));
        h->wait(1);
        EXPECT_TRUE(parentRuns());
        EXPECT_EQ(pops(), 1);
        if (droppedASecondPop()) return;
    }
    ADD_FAILURE() << "the back button never popped in the end's frame";
}

// The shape match

TEST_F(ToyMiniGameTest, ShapeMatchPieceMatchesOnlyItsOwnOutlineWithinFortyPointsOfItsCentre) {
    auto* match = Push<Drag_and_Match>(Drag_and_Match::createScene, engine::Transition::fade(0));
    ASSERT_NE(match, nullptr);
    EXPECT_FALSE(IS_Print);
    // Not before the game starts, a second after the push.
    h->wait(0.8);
    const Vec2 piece = worldOf(match->Match_Piece[1]);
    h->down(piece.x, piece.y);
    h->frames(1);
    EXPECT_FALSE(match->Tool_Busy);
    h->up(piece.x, piece.y);
    ASSERT_TRUE(waitFor([&] { return match->Tool_Step == 0 && inputOn(); }, 1));

    h->down(piece.x, piece.y);
    h->frames(1);
    ASSERT_TRUE(match->Tool_Busy);
    EXPECT_EQ(match->Active_Tool->getImageName(), "DNMV_Use_1.png");
    // Where the held piece's centre is from the finger, and the finger that puts it at `offset`
    // from the centre of outline k.
    h->move(piece.x, piece.y);
    h->frames(1);
    const auto centre = [](const engine::Node* n) {
        const engine::Rect box = n->getBoundingBox();
        return n->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    };
    const Vec2 lift = centre(match->Active_Tool) - piece;
    EXPECT_NEAR(lift.y, 25 + 0.5f * match->Active_Tool->getContentSize().height * Item_Scale, 0.01);
    const auto finger = [&](int k, Vec2 offset) { return centre(match->Shape_Outline[k]) + offset - lift; };
    struct Case {
        const char* what;
        Vec2 at;
        bool matches;
    };
    const Case cases[] = {
        {"on outline 2's centre", finger(2, {0, 0}), false},
        {"40.5 right of its own", finger(1, {40.5f, 0}), false},
        {"40.5 below its own", finger(1, {0, -40.5f}), false},
        {"just within 40 right and 40 above its own", finger(1, {39.9f, 39.9f}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h->move(c.at.x, c.at.y);
        h->frames(1);
        EXPECT_EQ(match->Shape_Outline[1]->getTag(), c.matches ? 1 : -1);
        EXPECT_EQ(match->Tool_Busy, !c.matches);
    }
    EXPECT_EQ(match->Match_Count, 1);
    EXPECT_EQ(match->Match_Piece[1]->getOpacity(), 0);
    EXPECT_EQ(match->Shape_Outline[1]->getImageName(), "DNMV_Use_1.png");
    // No touch for half a second; then the hand takes the next piece to its outline.
    EXPECT_FALSE(inputOn());
    ASSERT_TRUE(waitFor([&] { return inputOn(); }, 1));
    const Hint_Gesture next = player->Hint();
    ASSERT_EQ(next.kind, Hint_Gesture::Kind::OneWayMove);
    EXPECT_EQ(next.points.back(), worldOf(match->Shape_Outline[2]));
}

TEST_F(ToyMiniGameTest, ShapeMatchPopsOnceFiveSecondsAfterTheSixthMatchWithoutEndingTheLevel) {
    auto* match = Push<Drag_and_Match>(Drag_and_Match::createScene, engine::Transition::fade(0));
    ASSERT_NE(match, nullptr);
    Setting_Panel* overlay = match->Overlay();
    // Pieces may be matched in any order: from the last to the first, each taken straight onto its
    // outline's centre in one move.
    for (int k = Drag_and_Match::kPieces; k >= 1; --k) {
        SCOPED_TRACE(k);
        // The last piece pops in last.
        ASSERT_TRUE(
            waitFor([&] { return match->Tool_Step == 0 && inputOn() && match->Match_Piece[k]->getScale() >= 1; }, 2));
        const Vec2 piece = worldOf(match->Match_Piece[k]);
        h->down(piece.x, piece.y);
        h->frames(1);
        ASSERT_TRUE(match->Tool_Busy);
        const Vec2 onto = worldOf(match->Shape_Outline[k]) - Vec2(0, 25);
        h->move(onto.x, onto.y);
        h->frames(1);
        ASSERT_EQ(match->Shape_Outline[k]->getTag(), 1);
        h->up(onto.x, onto.y);
        h->frames(1);
    }
    const double last = now();
    const size_t end = h->mark();
    ASSERT_TRUE(waitFor([&] { return match->Shape_Panel->getNumberOfRunningActions() > 0; }, 2));
    EXPECT_NEAR(now() - last, 1, 0.05);
    ASSERT_TRUE(waitFor([&] { return h->played("Phase_complete.mp3", end); }, 3));
    EXPECT_NEAR(now() - last, 3.2, 0.05);
    EXPECT_EQ(worldOf(match->Shape_Box), Vec2(321, 465));
    h->wait(1.5);
    EXPECT_EQ(overlay->LC_Shown, 0);
    ASSERT_TRUE(waitFor([&] { return parentRuns(); }, 1));
    EXPECT_NEAR(now() - last, 5, 0.05);
    h->wait(1);
    EXPECT_EQ(pops(), 1);
    EXPECT_EQ(resumed, 1);
}

}  // namespace
