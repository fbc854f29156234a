/*
 * Builds puppies from their parts on a plain layer, or through the bath scene, and checks where
 * the parts sit, which images they use and how their idle loops move over simulated time. The rig
 * only points at its sprites, which hang in the node tree, so a test can read them for as long as
 * the scene is running. Creating a rig starts no idle loop; a separate call does that, and moving
 * the body to another parent makes that call necessary again. Waits within a test add up, so each
 * expected angle or scale belongs to one moment on that test's timeline.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/random.h"
#include "game_fixture.h"
#include "scenes/care/bath_view.h"
#include "scenes/care/character_rig.h"
#include "scenes/scene_kit.h"

namespace {

using engine::Vec2;

class CharacterRigTest : public GameTest {
protected:
    // The layer comes from the scene that the harness runs, so the harness has to be created
    // first, and the pointer is of use only while that harness lives.
    void SetUp() override {
        GameTest::SetUp();
        h = std::make_unique<harness::Harness>(options());
        layer = runFixtureScene(*h);
    }
    // A puppy of the common form standing on the fixture layer.
    Character_Rig build(int characterNo) {
        Character_Rig rig;
        Rig_Variant variant;
        // The number is used twice: here for the eye positions and in the create call below for
        // the images. Passing different numbers would put one puppy's eyes on another's face.
        variant.eyes = Character_Layout(characterNo);
        rig.Character_Create(layer, 0, {320, 100}, 1, variant, characterNo);
        return rig;
    }
    std::unique_ptr<harness::Harness> h;
    engine::Layer* layer = nullptr;
};

TEST_F(CharacterRigTest, TheBathsPuppyTakesItsEyeLayoutAndImagesFromTheChosenPuppy) {
    struct Row {
        int puppy;
        Vec2 eyeback, eyeball, eyelash, eyeblink;
    };
    // Puppies 1 and 4 share a layout, while 2 and 3 differ from it and from each other, so a
    // lookup that falls back to one layout fails on at least one row.
    const Row rows[] = {
        {1, {207, 162}, {209, 158}, {208, 172}, {209, 168}},
        {2, {207, 156}, {209, 150}, {207, 160}, {207.5f, 156.5f}},
        {3, {208, 165}, {209, 158}, {207, 188}, {209, 168}},
        {4, {207, 162}, {209, 158}, {208, 172}, {209, 168}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.puppy);
        // Set before the scene is created, because the scene takes its puppy from this global
        // while it is being built.
        Character_No = r.puppy;
        engine::Scene* scene = Bath_View::createScene();
        h->engine().director().replaceScene(scene);
        // Lets the director carry out the change of scene before the parts are read.
        h->frames(1);
        auto* bath = dynamic_cast<Bath_View*>(scene->getChildren().front().get());
        ASSERT_NE(bath, nullptr);
        const Character_Rig& rig = bath->Rig;
        EXPECT_EQ(rig.Character_Eyeback->getPosition(), r.eyeback);
        EXPECT_EQ(rig.Character_Eyeball->getPosition(), r.eyeball);
        EXPECT_EQ(rig.Character_Eyelash->getPosition(), r.eyelash);
        EXPECT_EQ(rig.Character_Eyeblink->getPosition(), r.eyeblink);
        const std::string n = std::to_string(r.puppy);
        EXPECT_EQ(rig.Character_Body->getImageName(), "BV_Body_Ch_" + n + ".png");
        EXPECT_EQ(rig.Character_Mouth->getImageName(), "BV_Mouth_1_Ch_" + n + ".png");
        EXPECT_EQ(rig.Character_Eyeblink->getImageName(), "BV_Eyeblink_2_Ch_" + n + ".png");
        // The shadow image is shared: its name has no puppy number, unlike those of the body,
        // mouth and eyelid.
        EXPECT_EQ(rig.Character_Shadow->getImageName(), "BV_Ch_Shadow.png");
        EXPECT_EQ(rig.Character_Face->getParent(), rig.Character_Body);
        EXPECT_EQ(rig.Character_Ear->getParent(), rig.Character_Face);
    }
    EXPECT_TRUE(h->missingAssets().empty());
}

TEST_F(CharacterRigTest, ABarkIsADogSoundWithTheMouthMovingThenSixteenSecondsOfRest) {
    Character_Rig rig = build(2);
    std::set<std::string> sounds;
    for (int bark = 0; bark < 12; ++bark) {
        size_t at = h->mark();
        rig.Mouth_Action();
        const auto played = h->soundsPlayed(at);
        ASSERT_EQ(played.size(), 1u);
        sounds.insert(played.front());
        // Timeline of one round: bark at 0 s, refused bark at 5 s, next bark at 17.1 s, after the
        // rest of 16 s. If the refused bark began a new rest, that would last until 21 s and the
        // next round would find no sound.
        h->wait(5);
        at = h->mark();
        rig.Mouth_Action();  // still resting
        EXPECT_TRUE(h->soundsPlayed(at).empty());
        h->wait(12.1);  // 17.1 s after the bark
    }
    for (const auto& s : sounds)
        EXPECT_TRUE(s == "DogSound_1.mp3" || s == "DogSound_2.mp3" || s == "DogSound_3.mp3") << s;
    // Two different sounds in twelve barks are enough to show that the choice varies. Asking for
    // all three would make the test depend more on the random draws.
    EXPECT_GE(sounds.size(), 2u);
    // The mouth stays on the last frame shown.
    EXPECT_EQ(rig.Character_Mouth->getImageName(), "BV_Mouth_2_Ch_2.png");
}

TEST_F(CharacterRigTest, ABarkThatMovesNothingOnlySoundsAndHoldsNoBarkBack) {
    Character_Rig rig = build(1);
    Bark still;
    still.animate = false;
    // With no pause, barks one frame apart must each make a sound, where the default rest would
    // silence the second and third.
    still.pause = 0;
    for (int bark = 0; bark < 3; ++bark) {
        const size_t at = h->mark();
        rig.Mouth_Action(still);
        EXPECT_EQ(h->soundsPlayed(at).size(), 1u) << bark;
        // Checked right after the bark, before a frame runs, so a mouth animation would still be
        // found here.
        EXPECT_EQ(rig.Character_Mouth->getNumberOfRunningActions(), 0);
        h->frames(1);
    }
    EXPECT_EQ(rig.Character_Mouth->getImageName(), "BV_Mouth_1_Ch_1.png");
}

TEST_F(CharacterRigTest, TheIdleLoopsBreatheWagAndBlinkAndStartingThemAgainDoesNotDoubleTheBlink) {
    Character_Rig rig = build(1);
    rig.Character_Animation();
    // A breath and a wag each take 1 s out and 1 s back. The extremes are read here, and a second
    // later both are back at rest.
    h->wait(1);
    EXPECT_NEAR(rig.Character_Body->getScaleY(), 1.02f, 1e-3);
    EXPECT_NEAR(rig.Character_Tail->getRotation(), 45, 0.5);
    EXPECT_NEAR(rig.Character_Ear->getRotation(), 2.5, 0.1);
    h->wait(1);
    EXPECT_NEAR(rig.Character_Body->getScaleY(), 1, 1e-3);
    EXPECT_NEAR(rig.Character_Tail->getRotation(), 0, 0.5);
    // Started again on purpose without stopping the loops first. The blink must replace itself,
    // since two blinks running out of step would change how long the eyes stay shut.
    rig.Character_Animation();
    EXPECT_EQ(rig.Character_Eyeblink->getNumberOfRunningActions(), 1);
    // Shut for 0.3 s of every 3.3 s.
    int shut = 0;
    // 198 frames at 60 a second make 3.3 s, exactly one blink cycle. The count therefore does not
    // depend on where in the cycle it starts: 0.3 s shut is 18 frames, with one allowed for
    // rounding at the edges.
    for (int i = 0; i < 198; ++i) {
        h->frames(1);
        shut += rig.Character_Eyeblink->isVisible() ? 1 : 0;
    }
    EXPECT_NEAR(shut, 18, 1);
}

TEST_F(CharacterRigTest, OptionsMoveThePartsDrawOverTheEyeWhiteAndChangeTheLoops) {
    Character_Rig rig;
    Rig_Variant variant;
    variant.tail_anchor = {0.1f, 0.2f};
    variant.mouth = {205, 80};
    variant.eyebrow = {205.65f, 210.45f};
    engine::Sprite* overlay = nullptr;
    // The hook runs while the face is being put together, so a sprite added here with z -1 lands
    // between the eye white and the pupil. Added after the rig was complete, it would be placed
    // behind the other children with the same z.
    variant.over_eye_white = [&](engine::Sprite* face) { overlay = Add_Sprite(face, "BV_Eyeback_Ch_1.png", {}, -1); };
    rig.Character_Create(layer, 0, {320, 100}, 1.1f, variant, 1);
    EXPECT_EQ(rig.Character_Tail->getAnchorPoint(), (Vec2{0.1f, 0.2f}));
    EXPECT_EQ(rig.Character_Mouth->getPosition(), (Vec2{205, 80}));
    EXPECT_EQ(rig.Character_Eyebrow->getPosition(), (Vec2{205.65f, 210.45f}));
    // Drawn after the eye white and before the pupil.
    ASSERT_NE(overlay, nullptr);
    const std::vector<engine::Node*> order = rig.Character_Face->sortedChildren();
    // Gives a node's place in the drawing order, so the checks below can ask for direct neighbours
    // and not merely for one before the other.
    const auto at = [&](const engine::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    EXPECT_EQ(at(overlay), at(rig.Character_Eyeback) + 1);
    EXPECT_EQ(at(rig.Character_Eyeball), at(overlay) + 1);

    // Fields not named here keep their defaults. An empty earSway turns the ear's loop off, and
    // eyebrowHop does the same for the eyebrow.
    rig.Character_Animation({.breathBase = 1.1f,
                             .breathX = 1.1f,
                             .breathY = 1.115f,
                             .breathTime = 0.5f,
                             .earSway = std::nullopt,
                             .tailSwing = 10,
                             .tailTime = 0.5f,
                             .tailSwingsTo = true,
                             .blink = {.shut = 0.2f, .open = 1.8f, .opensFirst = true},
                             .eyebrowHop = false});
    EXPECT_EQ(rig.Character_Ear->getNumberOfRunningActions(), 0);
    EXPECT_EQ(rig.Character_Eyebrow->getNumberOfRunningActions(), 0);
    // Timeline from the start: at 0.5 s the tail and the breath are at their extremes, and at 1 s
    // the tail is back at rest. The eyes are open at 1.75 s, shut at 1.9 s and open again at 2.1
    // s, on either side of the shut span from 1.8 to 2 s.
    h->wait(0.5);
    EXPECT_NEAR(rig.Character_Tail->getRotation(), 10, 0.2);
    EXPECT_NEAR(rig.Character_Body->getScaleY(), 1.115f, 1e-3);
    h->wait(0.5);
    EXPECT_NEAR(rig.Character_Tail->getRotation(), 0, 0.2);
    // Open for 1.8 s, then shut for 0.2 s.
    h->wait(0.75);
    EXPECT_FALSE(rig.Character_Eyeblink->isVisible());
    h->wait(0.15);
    EXPECT_TRUE(rig.Character_Eyeblink->isVisible());
    h->wait(0.2);
    EXPECT_FALSE(rig.Character_Eyeblink->isVisible());
}

TEST_F(CharacterRigTest, RestartedLoopsRunOnceAndTheWagStaysWithinItsSwing) {
    Character_Rig rig = build(1);
    rig.Character_Animation();
    // Restarted three times mid-swing, as a scene does after each tool put down.
    for (int i = 0; i < 3; ++i) {
        // A swing outward takes 1 s, so 0.7 s catches the tail tilted. A relative swing begun at,
        // say, 30 degrees would reach 75 unless the restart brought the tail back to rest.
        h->wait(0.7);
        rig.Restart_Animation();
    }
    for (engine::Node* part :
         {static_cast<engine::Node*>(rig.Character_Body), static_cast<engine::Node*>(rig.Character_Tail),
          static_cast<engine::Node*>(rig.Character_Ear), static_cast<engine::Node*>(rig.Character_Eyebrow),
          static_cast<engine::Node*>(rig.Character_Eyeblink)})
        EXPECT_EQ(part->getNumberOfRunningActions(), 1);
    float widest = 0;
    // 240 frames are 4 s, enough for full swings. The widest angle is held to 45 from both sides,
    // so a tail that hardly moves fails as well as one that swings too far.
    for (int i = 0; i < 240; ++i) {
        h->frames(1);
        widest = std::max(widest, std::abs(rig.Character_Tail->getRotation()));
    }
    EXPECT_NEAR(widest, 45, 0.5);
}

TEST_F(CharacterRigTest, MovingTheBodyToAnotherParentKeepsItAndStopsWhatRunsOnIt) {
    Character_Rig rig = build(1);
    rig.Character_Animation();
    engine::Sprite* holder = engine::Sprite::create("BV_Bath_Tub_Back.png");
    layer->addChild(holder);
    // The move stops the loops on the body and on the parts hanging from it, so whoever moves the
    // body has to start the animation again, as the end of this test does.
    rig.Move_Character_Body(holder, 0);
    h->frames(2);  // a freed body would be gone after the frame's release
    EXPECT_EQ(rig.Character_Body->getParent(), holder);
    for (engine::Node* part :
         {static_cast<engine::Node*>(rig.Character_Body), static_cast<engine::Node*>(rig.Character_Tail),
          static_cast<engine::Node*>(rig.Character_Ear), static_cast<engine::Node*>(rig.Character_Eyeblink)})
        EXPECT_EQ(part->getNumberOfRunningActions(), 0);
    rig.Character_Animation();
    EXPECT_EQ(rig.Character_Tail->getNumberOfRunningActions(), 1);
}

TEST_F(CharacterRigTest, AShadowBesideTheBodyStaysFlatWhileTheFaceSwaysOnTop) {
    // An empty layer of its own, so that the shadow can be checked as the very first child, drawn
    // beneath the body.
    engine::Layer* holder = engine::Layer::create();
    layer->addChild(holder);
    Character_Rig rig;
    Rig_Variant variant;
    variant.belt = false;
    // Makes the shadow a sibling of the body at the same position. As it is not the body's child,
    // it does not take on the body's breathing.
    variant.shadowBeside = true;
    variant.faceZ = 1;
    rig.Character_Create(holder, 0, {305, 232}, 1, variant, 1);
    ASSERT_NE(rig.Character_Shadow, nullptr);
    EXPECT_EQ(rig.Character_Belt, nullptr);
    EXPECT_EQ(rig.Character_Shadow->getParent(), holder);
    EXPECT_EQ(holder->getChildren().front().get(), rig.Character_Shadow);
    EXPECT_EQ(rig.Character_Shadow->getPosition(), Vec2(305, 232));
    EXPECT_EQ(rig.Character_Face->getLocalZOrder(), 1);

    Idle_Loops loops;
    loops.faceSway = 7;
    loops.eyebrowKeepsPlace = true;
    // Moved before the loops start, because the hop has to come back to where the eyebrow stands
    // at that moment and not to the layout's place.
    rig.Character_Eyebrow->setPosition(200, 210);
    rig.Character_Animation(loops);
    // The face reaches 7 degrees at 4 s and -7 at 8 s, so the second stretch covers 14 degrees in
    // the same time. The eyebrow is read at 10 s.
    h->wait(4);
    EXPECT_NEAR(rig.Character_Face->getRotation(), 7, 0.2);
    h->wait(4);
    EXPECT_NEAR(rig.Character_Face->getRotation(), -7, 0.2);
    h->wait(2);  // the hop has come down again
    EXPECT_NEAR(rig.Character_Eyebrow->getPosition().x, 200, 1e-3);
    EXPECT_NEAR(rig.Character_Eyebrow->getPosition().y, 210, 1e-3);
}

}  // namespace
