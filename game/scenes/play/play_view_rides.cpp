// The playground's seven rides, left to right: each one's scenery, seat and rider as the world is
// built, then each one's animation, which Ride_Timer starts after the ride's wait and which hands the
// puppy back through Reset_Game after the ride's fixed length. Actions run on the scene layer keep
// the scene busy (the arrows and the scroll events wait); those on the ride's parts do not.
#include "engine/actions.h"
#include "scenes/play/play_view.h"
#include "scenes/scene_kit.h"
#include "scenes/skeleton_puppy.h"
#include "services/effects.h"
#include "services/game_state.h"

using namespace engine;

namespace {

// Gives a part's file name, as in Numbered("PLYV_SwingPart_", 3) for "PLYV_SwingPart_3.png".
std::string Numbered(const std::string& prefix, int n) { return prefix + std::to_string(n) + ".png"; }

}  // namespace

// --- building

void Play_View::Build_Swing() {
    // Entry 0 is a filler, so that a part's number is also its index.
    const Vec2 at[6] = {{}, {418.13f, 305.17f}, {417, 550}, {441.17f, 803.52f}, {441.17f, 806.08f}, {417, 550}};
    for (int part = 1; part <= 5; ++part)
        Swing_Part[part] = Add_Sprite(World(), Numbered("PLYV_SwingPart_", part), at[part]);
    // Parts 3 and 4 hang from their top edge. The anchor is the point they turn round, so
    // Swing_Ride's rotations swing them from the top instead of spinning them about the middle.
    Swing_Part[3]->setAnchorPoint({0.55f, 1});
    Swing_Part[4]->setAnchorPoint({0.55f, 1});
    // Fixed in the world, not on the swinging part, so the drop area stays where it is while the
    // swing moves.
    Add_Seat(1, {470, 490}, 0, 0.7f, {0.5f, 0.5f});
    // It sits on the swinging seat and swings with it.
    Ride_Rider[1] = Add_Rider(Swing_Part[3], {160, 60}, 0.4f, 1);
    Ride_Rider[1]->setVisible(false);
}

void Play_View::Build_Slide() {
    Slide_Part[1] = Add_Sprite(World(), "PLYV_SlidePart_1.png", {1281.44f, 419.52f});
    Slide_Part[2] = Add_Sprite(World(), "PLYV_SlidePart_2.png", {1281.44f, 419.52f});
    Add_Seat(2, {1210, 660}, 0, 0.7f, {0.5f, 0.5f});
    // A child of the slide's picture, so (215, 350) and the points in Slide_Ride are in that
    // picture's coordinates, not the world's.
    Ride_Rider[2] = Add_Rider(Slide_Part[1], {215, 350}, 0.4f);
    Ride_Rider[2]->setVisible(false);
}

void Play_View::Build_Jump_Rope() {
    Jump_Part[1] = Add_Sprite(World(), "PLYV_JumpingParts_1.png", {2129.39f, 417.81f}, 1);
    Jump_Part[2] = Add_Sprite(World(), "PLYV_JumpingParts_2.png", {2131.09f, 520.1f}, 1);
    Add_Seat(3, {2160, 320}, 0, 0.75f, {0.5f, 0});
    // Starts one layer above the rope, which has z order 1. Jump_Rope_Ride swaps the two and
    // Restore_Rides returns to these values.
    Ride_Rider[3] = Add_Rider(World(), {2130, 320}, 0.45f, 2);
    Ride_Rider[3]->setVisible(false);
}

void Play_View::Build_Merry_Go_Round() {
    MaryGo_Part[1] = Add_Sprite(World(), "PLYV_MaryGoParts_1.png", {2981.09f, 465.6f});
    MaryGo_Part[2] = Add_Sprite(World(), "PLYV_MaryGoParts_2.png", {2979.39f, 679.78f});
    Add_Seat(4, {2770, 605}, 0, 0.5f, {0.5f, 0});

    // Four points on a circle of about 212 round (230, 229): top, right, bottom and left. They are
    // in the coordinates of part 2, so the baskets travel round when that part turns.
    const Vec2 at[5] = {{}, {230, 440}, {443, 229}, {230, 18}, {18, 229}};
    for (int k = 1; k <= 4; ++k) {
        MaryGo_Basket[k] = Add_Sprite(MaryGo_Part[2], Numbered("PLYV_MaryGoParts_", k + 2), at[k]);
        // The top edge sits on the point, so the basket hangs from it and turns about it.
        MaryGo_Basket[k]->setAnchorPoint({0.5f, 1});
        // Made without a picture; the loop below decides which puppy sits where. It is added
        // between the basket and its front so that the puppy appears inside.
        MaryGo_Picture[k] = Sprite::create();
        MaryGo_Picture[k]->setScale(0.5f);
        MaryGo_Picture[k]->setPosition(at[k]);
        MaryGo_Part[2]->addChild(MaryGo_Picture[k]);
        // The riders on the baskets bob for as long as the scene lasts.
        MaryGo_Picture[k]->runAction(
            Repeat::create(Sequence::create(ScaleTo::create(0.5f, 0.52f), ScaleTo::create(0.5f, 0.5f)), 4294967295u));
        MaryGo_Basket_Front[k] = Add_Sprite(MaryGo_Part[2], Numbered("PLYV_BasketFront_", k + 2), at[k]);
        MaryGo_Basket_Front[k]->setAnchorPoint({0.5f, 1});
    }
    // The three other puppies ride in baskets 1 to 3; the child's own shows in the fourth only on its ride.
    int basket = 1;
    // Character_No must be 1 to 4. With 2, puppies 1, 3 and 4 take baskets 1, 2 and 3, and basket
    // 4 is left for the child's own.
    for (int puppy = 1; puppy <= 4; ++puppy) {
        if (puppy != Character_No) MaryGo_Picture[basket++]->setTexture(Numbered("PLYV_Charcter_", puppy));
    }
    MaryGo_Picture[4]->setTexture(Numbered("PLYV_Charcter_", Character_No));
    MaryGo_Picture[4]->setVisible(false);
    // The same sprite under a second name, so that Start_Ride can show it like the other riders.
    Ride_Rider[4] = MaryGo_Picture[4];
}

void Play_View::Build_Seesaw() {
    Seesaw_Part[1] = Add_Sprite(World(), "PLYV_SeesawParts_1.png", {3829.39f, 401.6f});
    Seesaw_Part[2] = Add_Sprite(World(), "PLYV_SeesawParts_2.png", {3823.41f, 445.97f});
    // The plank's resting tilt. Seesaw_Ride ends on the same angle, so Restore_Rides has nothing
    // to do for it. Both puppies are the plank's children and tip with it; 5 - Character_No pairs
    // 1 with 4 and 2 with 3.
    Seesaw_Part[2]->setRotation(10);
    Seesaw_Part[3] = Add_Sprite(World(), "PLYV_SeesawParts_3.png", {3829.39f, 401.6f});
    // The puppy across the plank is another one, the same for a puppy every time.
    Seesaw_Partner = Add_Skeleton_Puppy(Seesaw_Part[2], 5 - Character_No, {520, 30}, 0.35f, "idle_happy");
    Add_Seat(5, {3650, 475}, 0, 0.6f, {0.5f, 0});
    Ride_Rider[5] = Add_Rider(Seesaw_Part[2], {90, 30}, 0.35f);
    Ride_Rider[5]->setVisible(false);
}

void Play_View::Build_Trampoline() {
    // From back to front the z orders are mat 1, rider 2, front 3 and seat 4, so the rider bounces
    // between the mat and the front.
    Trampoline_Mat = Add_Sprite(World(), "PLYV_TrmpolinParts_1.png", {4670.32f, 375.14f}, 1);
    Add_Seat(6, {4670.85f, 431.46f}, 4, 0.9f, {0.35f, 0});
    Ride_Rider[6] = Add_Rider(World(), {4670.85f, 431.46f}, 0.55f, 2);
    Ride_Rider[6]->setVisible(false);
    Trampoline_Front = Add_Sprite(World(), "PLYV_TrmpolinParts_3.png", {4670.32f, 375.14f}, 3);
}

void Play_View::Build_Bubble_Machine() {
    Generator_Part[1] = Add_Sprite(World(), "PLYV_GeneratorPart_1.png", {5525.97f, 385.38f});
    // The bubble waits here hidden and at half size. Restore_Rides repeats this position and
    // scale, so a change to one needs the same change to the other.
    Generator_Part[2] = Add_Sprite(World(), "PLYV_GeneratorPart_2.png", {5533.65f, 411.84f});
    Generator_Part[2]->setVisible(false);
    Generator_Part[2]->setScale(0.5f);
    Generator_Part[3] = Add_Sprite(World(), "PLYV_GeneratorPart_3.png", {5525.97f, 385.38f});
    Add_Seat(7, {5525, 500}, 4, 0.8f, {0.35f, 0});
    // Inside the bubble, behind its film: seen whenever the bubble is.
    Ride_Rider[7] = Add_Rider(Generator_Part[2], {100, 10}, 0.35f, -1);
}

// --- the rides

void Play_View::Swing_Ride() {
    // Three rounds of 2 s keep the scene busy for 6 s, one sound for each swing to and fro.
    runAction(
        Repeat::create(Sequence::create(CallFunc::create([this] { Ride_Sound_Id = Play_Sound("swing_zula.mp3"); }),
                                        DelayTime::create(2)),
                       3));
    // Three swings of 2 s and 0.5 s to hang straight make 6.5 s, the moment Reset_Game is due. The
    // part ends at 0 by itself and needs no restoring.
    Swing_Part[3]->runAction(Sequence::create(
        Repeat::create(
            Sequence::create(CallFunc::create([] { Play_Sound("SwingJumpStart.mp3"); }), RotateTo::create(1, 15),
                             RotateTo::create(1, -15), CallFunc::create([] { Play_Sound("SwingJumpEnd.mp3"); })),
            3),
        RotateTo::create(0.5f, 0)));
    // The same angles and times as part 3, without the sounds. The two have to stay equal or the
    // parts drift away from each other.
    Swing_Part[4]->runAction(
        Sequence::create(Repeat::create(Sequence::create(RotateTo::create(1, 15), RotateTo::create(1, -15)), 3),
                         RotateTo::create(0.5f, 0)));
    After(6.5f, &Play_View::Reset_Game);
}

void Play_View::Slide_Ride() {
    runAction(Sequence::create(CallFunc::create([this] { Ride_Sound_Id = Play_Sound("slider_playing.mp3"); }),
                               DelayTime::create(1)));
    // The rider tips forward down the slope and straightens for the run-out.
    Node* rider = Ride_Rider[2];
    // The tilt is held for the 1 s of the first move and taken back in the first 0.25 s of the
    // second.
    runAction(Sequence::create(CallFunc::create([rider] { rider->setRotation(30); }), DelayTime::create(1),
                               CallFunc::create([rider] { rider->runAction(RotateTo::create(0.25f, 0)); })));
    Play_Sound("Treatment_MagnifyingGlass.mp3");
    // The moves take 1 + 0.5 s, the ride's whole length. The rider is then hidden before it jumps
    // back to its place from Build_Slide, ready for the next ride.
    rider->runAction(Sequence::create(MoveTo::create(1, {490, 55}), MoveTo::create(0.5f, {650, 40}), Hide::create(),
                                      Place::create({215, 350})));
    After(1.5f, &Play_View::Reset_Game);
}

void Play_View::Jump_Rope_Ride() {
    Sprite* rope = Jump_Part[2];
    Node* jumper = Ride_Rider[3];
    Frame_Animation_WO_SOUND(rope, 0, 1, 12, "PLYV_Rope_Anim_", 3, 0.1f);
    // The rope passes in front of the jumper, then behind.
    runAction(Repeat::create(Sequence::create(DelayTime::create(0.7f), CallFunc::create([rope, jumper] {
                                                  rope->setLocalZOrder(2);
                                                  jumper->setLocalZOrder(1);
                                              }),
                                              DelayTime::create(0.5f), CallFunc::create([rope, jumper] {
                                                  rope->setLocalZOrder(1);
                                                  jumper->setLocalZOrder(2);
                                              })),
                             3));
    // The target is the jumper's own place, so it goes 150 points up and comes down where it
    // stood.
    jumper->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.8f), JumpTo::create(0.3f, {2130, 320}, 150, 1)), 3));
    // Four rounds of 1 s, which keep the scene busy for 4 s of the ride's 4.4.
    runAction(Repeat::create(Sequence::create(CallFunc::create([this] { Ride_Sound_Id = Play_Sound("Tool_Exit.mp3"); }),
                                              DelayTime::create(1)),
                             4));
    After(4.4f, &Play_View::Reset_Game);
}

void Play_View::Merry_Go_Round_Ride() {
    Ride_Sound_Id = Play_Sound("Roller Coaster.mp3");
    // The baskets turn back as the top turns, so that they keep hanging upright.
    auto counter_turn = CallFunc::create([this] {
        for (int k = 1; k <= 4; ++k) {
            for (Node* n : {static_cast<Node*>(MaryGo_Basket[k]), static_cast<Node*>(MaryGo_Picture[k]),
                            static_cast<Node*>(MaryGo_Basket_Front[k])})
                n->runAction(RotateBy::create(1.5f, -90));
        }
    });
    // Four quarter turns of 1.5 s make 6 s and a full 360 degrees, so the top stops looking as it
    // did at the start. Each quarter sets off the counter turn first, so both cover their 90
    // degrees over the same time.
    MaryGo_Part[2]->runAction(Repeat::create(Sequence::create(counter_turn, RotateBy::create(1.5f, 90)), 4));
    After(6, &Play_View::Reset_Game);
}

void Play_View::Seesaw_Ride() {
    // Two rounds of 2.8 s make 5.6 s, a little less than the plank's 6 s.
    runAction(Repeat::create(Sequence::create(CallFunc::create([this] { Ride_Sound_Id = Play_Sound("seesaw.mp3"); }),
                                              DelayTime::create(2.8f)),
                             2));
    // From the resting 10 degrees to -10 and back in 2 s, three times over, which ends at 10 as
    // the plank was built. The boing marks the moment the plank has tipped over.
    Seesaw_Part[2]->runAction(Repeat::create(Sequence::create(RotateTo::create(1, -10), CallFunc::create([this] {
                                                                  Ride_Sound_Id = Play_Sound("TOONBoing_Boing.mp3");
                                                              }),
                                                              RotateTo::create(1, 10)),
                                             3));
    After(6, &Play_View::Reset_Game);
}

void Play_View::Trampoline_Ride() {
    // One bounce lasts 1 s: 100 points up, back, 121 down into the mat, back. Three bounces and a
    // last half second at the resting height fill the 3.5 s.
    Ride_Rider[6]->runAction(Sequence::create(
        Repeat::create(
            Sequence::create(MoveTo::create(0.25f, {4670.85f, 531.46f}), MoveTo::create(0.25f, {4670.85f, 431.46f}),
                             MoveTo::create(0.25f, {4670.85f, 310.46f}), MoveTo::create(0.25f, {4670.85f, 431.46f})),
            3),
        MoveTo::create(0.5f, {4670.85f, 431.46f})));
    Sprite* mat = Trampoline_Mat;
    // The round is 0.65 + 0.2 + 0.15 = 1 s, the same as a bounce, so the two stay in step. The
    // pressed mat shows from 0.65 to 0.85 s, around the rider's lowest point at 0.75 s.
    runAction(Repeat::create(Sequence::create(DelayTime::create(0.65f), CallFunc::create([mat] {
                                                  Play_Sound("TramlpolineJump.mp3");
                                                  mat->setTexture("PLYV_TrmpolinParts_11.png");
                                              }),
                                              DelayTime::create(0.2f),
                                              CallFunc::create([mat] { mat->setTexture("PLYV_TrmpolinParts_1.png"); }),
                                              DelayTime::create(0.15f)),
                             3));
    After(3.5f, &Play_View::Reset_Game);
}

void Play_View::Bubble_Ride() {
    runAction(Repeat::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] {
                                                  Ride_Sound_Id = Play_Sound("Bubble_SFX.mp3");
                                              })),
                             2));
    // Out of the way for the 1 s in which part 1 plays its five pictures of 0.2 s; it is back when
    // the bubble appears.
    Generator_Part[3]->runAction(Sequence::create(Hide::create(), DelayTime::create(1), Show::create()));
    Generator_Part[1]->runAction(Animate::create(
        Animation::create({"PLYV_GeneratorPart_1.png", "PLYV_GeneratorPart_11.png", "PLYV_GeneratorPart_1.png",
                           "PLYV_GeneratorPart_11.png", "PLYV_GeneratorPart_1.png"},
                          0.2f)));
    Sprite* bubble = Generator_Part[2];
    // 1 s of waiting, 0.5 s to grow from half to full size while rising, and four legs of 3 s add
    // up to 13.5 s, when Reset_Game is due. The bubble is hidden before it shrinks, so the
    // shrinking is not seen.
    bubble->runAction(
        Sequence::create(DelayTime::create(1), Show::create(),
                         Spawn::create(MoveTo::create(0.5f, {5533.65f, 616.64f}), ScaleTo::create(0.5f, 1)),
                         MoveTo::create(3, {5720.53f, 1015.14f}), MoveTo::create(3, {5319.47f, 1019.41f}),
                         MoveTo::create(3, {5323.73f, 693.44f}), MoveTo::create(3, {5720.53f, 684.9f}), Hide::create(),
                         ScaleTo::create(0, 0.5f)));
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([bubble] { Scale_In_out(bubble, 0, 18); })));
    After(13.5f, &Play_View::Reset_Game);
}

// Runs after every ride, whichever it was, so what it sets must also be right for the rides that
// did not run.
void Play_View::Restore_Rides() {
    Jump_Part[2]->setLocalZOrder(1);
    Ride_Rider[3]->setLocalZOrder(2);
    // The top keeps the turns it made; each ride turns it a whole round.
    for (int k = 1; k <= 4; ++k) {
        // The counter turns have added up to -360 degrees, which looks like 0. Only the rotation
        // is touched: stopping the pictures' actions would end their bobbing for good.
        MaryGo_Basket[k]->setRotation(0);
        MaryGo_Picture[k]->setRotation(0);
        MaryGo_Basket_Front[k]->setRotation(0);
    }
    Sprite* bubble = Generator_Part[2];
    // Comes before the resets below, since an action still running on the bubble could move or
    // scale it again afterwards. Hiding the bubble hides the rider in it too.
    bubble->stopAllActions();
    bubble->setVisible(false);
    bubble->setScale(0.5f);
    bubble->setPosition(5533.65f, 411.84f);
}
