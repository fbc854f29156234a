// The home chores' steps in the house, one block each, in the order the child plays them: the nine
// home items, the puppy, its water and its food, and the decoration buttons that lead to Done.
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/engine.h"
#include "scenes/play/home_making.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/hand_indication.h"
#include "shell/setting_panel.h"
#include "skeleton/skeleton_animation.h"

using namespace engine;

// A home item: its thumbnail rises from below the screen, and the item, blinking at its place while
// held, is placed once the finger comes within 40 points of the place's middle.

Activity_Frame::Step HomeMaking::Home_Item_Step(bool heldByItsMiddle) {
    return {
        .enter =
            [this] {
                Home_Thumb->runAction(Sequence::create(CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }),
                                                       Show::create(),
                                                       EaseBackOut::create(MoveBy::create(0.5f, {0, 500}))));
                After(0.51f, &HomeMaking::Tool_Indication);
            },
        .pick_hint = [this] { Hint()->TapEffect(Home_Thumb->getPosition(), 0, 0.6f, -1, 180); },
        .began =
            [this, heldByItsMiddle] {
                if (!Touched(Home_Thumb)) return;
                Click_Common_Action(Home_Thumb, Home_Item_Image[Home_Index], Touch_Point);
                if (heldByItsMiddle) Active_Tool->setAnchorPoint({0.5f, 0.5f});
                Start_Blinking(Home_Item[Home_Index]);
            },
        .moved = [this] { Home_Action(); },
        .released = [this] { Stop_Blinking(Home_Item[Home_Index], false); },
        .aim = [this] { return convertToWorldSpace(Home_Item[Home_Index]->getPosition()); },
    };
}

void HomeMaking::Home_Action() {
    Sprite* item = Home_Item[Home_Index];
    const Rect place = item->getBoundingBox();
    if (!Rect(place.midX() - 40, place.midY() - 40, 80, 80).containsPoint(Touch_Point)) return;
    Reset_Began();
    Active_Tool->setVisible(false);
    BridgeClass::Vibrate(30);
    // All input rests a moment, the overlay and the back key too, while the next thumbnail comes.
    Cancel(&HomeMaking::Touch_Enable);
    Engine::current().events().setEnabled(false);
    After(0.15f, &HomeMaking::Touch_Enable);
    Play_Sound("Tool_Exit.mp3");
    Stop_Blinking(item, true);
    Tool_Done_Particle(item->getPosition());
    ++Home_Index;
    Home_Thumb->setPosition(310, -392);
    // After the ninth item no thumbnail is left to show.
    if (Home_Index <= 9) Home_Thumb->setTexture(Home_Thumb_Image[Home_Index]);
    Tool_Entry_Exit();
}

// The puppy walks in, is dragged by the finger itself and placed when the strip below its middle
// comes over its spot; it then stays there, small and happy, for the rest of the level.

Activity_Frame::Step HomeMaking::Puppy_Step() {
    return {
        .enter =
            [this] {
                Character_Skeleton->runAction(
                    Sequence::create(Show::create(), MoveBy::create(2, {-500, 0}), CallFunc::create([this] {
                                         Character_Skeleton->setAnimation(0, "idle_Leg_up", false);
                                         Character_Skeleton->addAnimation(0, "idle_happy", false, 0);
                                         Character_Skeleton->addAnimation(0, "idle_Normal", true, 0);
                                         Tool_Indication();
                                     })));
            },
        .pick_hint =
            [this] {
                Hint()->OneWayMove(Dog_Point, {327, 415}, -45, 0, 0.6f, -1);
            },
        .began = [this] { Character_Click(); },
        .follow = [this](Vec2 touch) { Character_Skeleton->setPosition(touch); },
        .moved = [this] { Character_Action(); },
        .released =
            [this] {
                Play_Sound("Tool_Exit.mp3");
                Character_Skeleton->runAction(MoveTo::create(0.2f, Dog_Point));
            },
        .aim =
            [this] {
                return convertToWorldSpace({327, 415});
            },
    };
}

// The overlay's buttons stay while the puppy is held.
void HomeMaking::Character_Click() {
    if (!Touched(Character_Skeleton)) return;
    Tap_Sound();
    Tool_Busy = true;
    Character_Skeleton->setPosition(Touch_Point);
}

void HomeMaking::Character_Action() {
    const Rect puppy = Character_Skeleton->getBoundingBox();
    if (!Rect(puppy.midX() - 20, puppy.midY() - 50, 40, 30).intersectsRect({240, 330, 140, 50})) return;
    Tool_Busy = false;
    Tool_Done_Particle({322, 432});
    Character_Skeleton->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.2f, {360, 385}), ScaleTo::create(0.2f, 0.65f)), CallFunc::create([this] {
            // Behind the curtains and the decoration from now on.
            Character_Skeleton->setLocalZOrder(1);
            Character_Skeleton->setAnimation(0, "idle_happy", false);
            Character_Skeleton->addAnimation(0, "idle_Normal", true, 0);
            Play_Sound("DogSound_2.mp3");
        })));
    Tool_Entry_Exit();
}

// The puppy lifts a leg and barks, at most once in 8 s however often it is asked.
void HomeMaking::Character_Jump() {
    if (Grass_Floor->getNumberOfRunningActions() > 0) return;
    Grass_Floor->runAction(DelayTime::create(8));
    Character_Skeleton->setAnimation(0, "idle_Leg_up", false);
    Character_Skeleton->addAnimation(0, "idle_Normal", true, 0);
    Play_Sound("DogSound_2.mp3");
}

// The water and the food: the bowls appear, then the jug and the packet rise one after the other,
// each taken with its middle over its bowl, where it pours, and going down again after.

Activity_Frame::Step HomeMaking::Bowl_Step(Sprite* tool, const std::string& heldImage, Sprite* bowl) {
    return {
        .pick_hint = [this, tool,
                      bowl] { Hint()->OneWayMove(tool->getPosition(), bowl->getPosition(), -45, 0, 0.6f, -1); },
        .began =
            [this, tool, heldImage] {
                if (Touched(tool)) Click_Common_Action(tool, heldImage, Touch_Point);
            },
        .home = tool,
        .leave = [tool] { Sink(tool); },
        .aim = [this, bowl] { return convertToWorldSpace(bowl->getPosition()); },
    };
}

Activity_Frame::Step HomeMaking::Water_Step() {
    Step step = Bowl_Step(Water_Jug, "HM_Jug_1.png", Water_Bowl);
    step.enter = [this] {
        Water_Bowl->setVisible(true);
        Scale_In_out(Water_Bowl, 1, 1);
        Food_Bowl->setVisible(true);
        Scale_In_out(Food_Bowl, 2, 1);
        Rise(Water_Jug);
        After(1.6f, &HomeMaking::Tool_Indication);
    };
    step.moved = [this] { Jug_Action(); };
    return step;
}

void HomeMaking::Jug_Action() {
    if (!Held_Middle().intersectsRect(Water_Bowl->getBoundingBox())) return;
    Reset_Began();
    auto pour = CallFunc::create([this] {
        Jug_Particle->resetSystem();
        Tool_Sound_Id = Play_Sound("Liquid_Pour.mp3");
        Water_Fill->runAction(ScaleTo::create(2.8f, 1));
    });
    // The pouring sound ends with the pour, however long it is.
    auto stop = CallFunc::create([this] { AudioEngine::getInstance()->stopEffect(Tool_Sound_Id); });
    Tip_Over({320, 270}, -45, Sequence::create(pour, DelayTime::create(3), stop), Water_Bowl);
}

Activity_Frame::Step HomeMaking::Food_Step() {
    Step step = Bowl_Step(Food_Packet, "HM_FoodPacket_Use.png", Food_Bowl);
    step.enter = [this] {
        Rise(Food_Packet);
        After(1.6f, &HomeMaking::Tool_Indication);
    };
    step.moved = [this] { Food_Action(); };
    return step;
}

void HomeMaking::Food_Action() {
    if (!Held_Middle().intersectsRect(Food_Bowl->getBoundingBox())) return;
    Reset_Began();
    auto pour = CallFunc::create([this] {
        Food_Particle->resetSystem();
        Tool_Sound_Id = Play_Sound("Flower_Spread.mp3", true);
        for (int n = 1; n <= 8; ++n)
            Bowl_Food[n]->runAction(Sequence::create(DelayTime::create(0.3f * static_cast<float>(n)), Show::create()));
    });
    auto shake = Repeat::create(Sequence::create(MoveBy::create(0.3f, {10, -10}), MoveBy::create(0.3f, {-10, 10})), 5);
    auto stop = CallFunc::create([this] { AudioEngine::getInstance()->stopEffect(Tool_Sound_Id); });
    Tip_Over({322, 270}, 45, Sequence::create(pour, shake, stop), Food_Bowl);
}

// The decorations: three buttons pop in, each tap gives its item the next of eight looks, and once
// all three have been tapped the overlay's Done ends the level. The taps go on as long as the child
// likes.

Activity_Frame::Step HomeMaking::Decorations_Step() {
    return {
        .enter =
            [this] {
                Pop_In(Decor_Button[1], 0.5f);
                Pop_In(Decor_Button[2], 0.74f);
                Pop_In(Decor_Button[3], 0.98f);
                After(1.5f, &HomeMaking::Tool_Indication);
            },
        .pick_hint = [this] { Hint()->TapEffect(Decor_Button[1]->getPosition(), 0, 0.6f, -1, 180); },
        .began = [this] { Decor_Click(); },
        .next_tap = [this] { return Next_Decoration(); },
    };
}

void HomeMaking::Decor_Click() {
    // Button 1 dresses the bed sheet, button 2 the decoration, button 3 the pillow.
    Sprite* const items[4] = {nullptr, Home_Item[5], Home_Item[9], Home_Item[8]};
    for (int k = 1; k <= 3; ++k) {
        Sprite* button = Decor_Button[k];
        if (!Touched(button) || button->getNumberOfRunningActions() > 0) continue;
        Tap_Sound();
        Scale_In_out(button, 0, 1);
        button->setTag(1);
        Character_Jump();
        Decor_Look[k] = Decor_Look[k] > 7 ? 1 : Decor_Look[k] + 1;
        Sprite* item = items[k];
        Tool_Done_Particle(item->getPosition());
        item->setTexture("HM_Decor_" + std::to_string(k) + "_" + std::to_string(Decor_Look[k]) + ".png");
        if (item->getNumberOfRunningActions() == 0) {
            if (item == Home_Item[9]) {
                item->setPosition(308, 638);
                item->runAction(JumpBy::create(0.5f, {0, 0}, 50, 2));
            } else {
                Scale_In_out(item, 0, 1);
            }
        }
        View_Done();
    }
}

// For whoever plays by the hints: the next button not yet tapped once it stands still, then Done.
std::optional<Vec2> HomeMaking::Next_Decoration() const {
    for (int k = 1; k <= 3; ++k) {
        const Sprite* button = Decor_Button[k];
        if (button->getTag() == 1) continue;
        if (!button->isVisible() || button->getNumberOfRunningActions() > 0) return std::nullopt;
        return convertToWorldSpace(button->getPosition());
    }
    const Sprite* done = Overlay() ? Overlay()->Done_Btn : nullptr;
    if (!done || !done->isVisible() || done->getOpacity() != 255 || done->getTag() != -1) return std::nullopt;
    return done->getParent()->convertToWorldSpace(done->getPosition());
}

void HomeMaking::View_Done() {
    for (int k = 1; k <= 3; ++k) {
        if (Decor_Button[k]->getTag() != 1) return;
    }
    if (Done_Shown) return;
    Done_Shown = true;
    Particle(this, {320, 568}, 0.2f, true, 1);
    if (Overlay()) Overlay()->Enable_Done_Btn();
}
