// The bath's steps 10 to 20: three toys and the shower cap from the side plate, the shampoo, the
// rub, the rinse, the dryer, out of the tub, the powder and the diaper.
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/random.h"
#include "scenes/care/bath_view.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"

using namespace engine;

// --- steps 10 to 13, from the side plate

void Bath_View::Toy_Click() {
    // The touch is tested on the plate but the thing picked up is Plate_Item, so an empty or still
    // moving plate gives nothing.
    if (!Side_Plate->getBoundingBox().containsPoint(Touch_Point) || Side_Plate->getNumberOfRunningActions() > 0 ||
        !Plate_Item->isVisible())
        return;
    // Step 13 carries the cap; the steps before it take the toy numbered by Toy_Count, so a count
    // of 2 loads BV_Toy_Thumb_2.png.
    const std::string image =
        Tool_Step == 13 ? std::string("BV_Shower_Cap_Thumb.png") : "BV_Toy_Thumb_" + std::to_string(Toy_Count) + ".png";
    Click_Common_Action(Plate_Item, image, Touch_Point);
}

void Bath_View::Toy_Action() {
    // Toy_Count indexes Tub_Toy below, where the toys are numbered from 1 to 3, so other values
    // must leave first.
    if (Toy_Count < 1 || Toy_Count > 3) return;
    Sprite* toy = Tub_Toy[Toy_Count];
    // The toy already has its place in the tub while hidden, and that place serves as the drop
    // target.
    if (!Held_Meets(Spot_Box(toy))) return;
    Reset_Began();
    Active_Tool->setVisible(false);
    toy->setVisible(true);
    // Each way takes 2, 3 or 4 seconds, drawn once per toy, so the toys tend to drift out of step.
    // The two moves cancel out and the toy does not wander.
    const float out = 2 + static_cast<float>(engine::arc4random() % 3);
    const float back = 2 + static_cast<float>(engine::arc4random() % 3);
    toy->runAction(Repeat::create(Sequence::create(MoveBy::create(out, {-40, -10}), MoveBy::create(back, {40, 10})),
                                  Node::kRepeatForever));
    Tool_Done_Particle(In_Layer(toy));
    Tool_Entry_Exit();
}

void Bath_View::Shower_Cap_Action() {
    // As with the toys, the hidden cap on the head marks its own target and replaces the held
    // picture when met.
    if (!Held_Meets(Spot_Box(Shower_Cap_Use))) return;
    Reset_Began();
    Active_Tool->setVisible(false);
    Shower_Cap_Use->setVisible(true);
    Tool_Done_Particle(In_Layer(Shower_Cap_Use));
    Tool_Entry_Exit();
}

// --- step 14, the shampoo

void Bath_View::Shampoo_Click() {
    if (!Shelf_Touched(Shampoo)) return;
    Shut_Eyes();
    Click_Common_Action(Shampoo, "BV_Shampoo_Bottle.png", Touch_Point);
}

void Bath_View::Shampoo_Action() {
    // The bottle has to reach a 60 by 60 box from (212, 544). Until then it stays in the hand.
    if (!Held_Meets({212, 544, 60, 60})) return;
    Reset_Began();
    auto drops = CallFunc::create([this] {
        Pour_Drops("BV_Shampoo_Drop.png", {282, 710}, 7, 0.24f);
        // The shampoo on the head grows with every drop.
        for (int i = 0; i < 7; ++i)
            Shampoo_Liquid->runAction(Sequence::create(DelayTime::create(0.2f), ScaleTo::create(1, 1)));
    });
    auto end = CallFunc::create([this] {
        Tool_Done_Particle(Tub_Point() + Vec2{0, 30});
        Tool_End();
        After(0.2f, "Tool_Entry_Exit", [this] { Tool_Entry_Exit(); });
    });
    Active_Tool->runAction(Sequence::create(MoveTo::create(0.3f, {420, 618}), RotateBy::create(0.2f, -45), drops,
                                            DelayTime::create(2), RotateBy::create(0.2f, 45), end));
}

// --- step 15, rubbing the shampoo in by hand

void Bath_View::Rub_Click() {
    // The liquid's tag is -1 until the rubbing is finished, when Shampoorub_Action sets it to 1
    // and this touch stops working.
    if (!Rect(119, 551, 200, 80).containsPoint(Touch_Point) || Shampoo_Liquid->getTag() != -1) return;
    // From here on every held tool shows at the common tool scale.
    Frame.toolScale = Item_Scale;
    // There is no shelf item behind the hand, so null is passed in its place.
    Click_Common_Action(nullptr, "BTV_Hand.png", Touch_Point);
    Active_Tool->setAnchorPoint({0.5f, 0.5f});
}

void Bath_View::Shampoorub_Action() {
    if (Bar_Moving()) return;
    const Rect tool = Active_Tool->getBoundingBox();
    // The rubbing box reaches 50 right and 50 up from the middle of the hand; it is not centred on
    // it.
    const Rect rub(tool.midX(), tool.midY(), 50, 50);
    for (Sprite* bubble : Shampoo_Bubble) {
        if (bubble->getTag() != -1 || !Spot_Box(bubble).intersectsRect(rub)) continue;
        Hint()->HideHand();
        Play_Gated_Sound("soap_rubbing.mp3", 0.42f);
        const std::uint8_t liquid = Shampoo_Liquid->getOpacity();
        // Each new bubble takes 15 from the liquid's opacity, so 255 is used up after 17 bubbles.
        // The clamp keeps the unsigned value from wrapping when less than 15 is left.
        if (liquid != 0) Shampoo_Liquid->setOpacity(liquid >= 15 ? static_cast<std::uint8_t>(liquid - 15) : 0);
        bubble->setTag(1);
        bubble->setVisible(true);
        bubble->runAction(Repeat::create(Sequence::create(ScaleTo::create(1, 0.5f), ScaleTo::create(1, 0.65f)),
                                         Node::kRepeatForever));
        // This is 100 divided by 37, so 37 bubbles fill the bar.
        Bar_Add(2.7027027027f, 0.1f);
        ++Rub_Count;
        break;
    }
    if (Rub_Count != kSpots) return;
    Shampoo_Liquid->setTag(1);
    // Takes the count off kSpots so later calls do not finish the step again; it works while
    // kSpots is not 38.
    Rub_Count = 38;
    Reset_Began();
    Progress_Entry_Exit();
    Tool_End();
    Tool_Done_Particle({267, 636});
    After(0.52f, "Tool_Entry_Exit", [this] { Tool_Entry_Exit(); });
}

// --- step 16, rinsing

void Bath_View::Shampoo_Shower_Action() {
    if (Bar_Moving() || !Shower->getBoundingBox().intersectsRect({110, 348, 400, 400})) return;
    for (int i = 0; i < kSpots; ++i) {
        Sprite* drop = Water_Drop[i];
        // Picks drops that Towel_Action left hidden with tag 1. Tag 2 then marks them wet again
        // for the dryer.
        if (drop->isVisible() || drop->getTag() != 1) continue;
        Hint()->HideHand();
        drop->setTag(2);
        // The bubble at the same index goes with the drop. Its endless pulsing is stopped so that
        // just the fade is left running.
        Shampoo_Bubble[i]->stopAllActions();
        Shampoo_Bubble[i]->runAction(FadeOut::create(0.5f));
        Start_Dripping(drop);
        Bar_Add(2.7f, 0.05f);
        ++Shower_Count;
        break;
    }
    if (Shower_Count != kSpots) return;
    // The extra hair fades when the last spot is rinsed, not bit by bit; its array is used from
    // index 1.
    for (int i = 1; i <= 4; ++i) Extra_Hair[i]->runAction(FadeOut::create(0.5f));
    Shower_Count = 38;
    Spot_Step_Done();
}

// --- step 17, the hair dryer

void Bath_View::Drayer_Click() {
    if (!Shelf_Touched(Drayer, true)) return;
    Shut_Eyes();
    Rock_Face();
    Click_Common_Action(Drayer, "BV_Hair_Dryer.png", Touch_Point);
    Active_Tool->runAction(Repeat::create(Sequence::create(MoveBy::create(0.1f, {-5, 0}), MoveBy::create(0.1f, {5, 0})),
                                          Node::kRepeatForever));
    Dryer_Particle->resetSystem();
    Tool_Sound_Id = Play_Sound("hair_dryer.mp3", true);
    // The first pick-up alone calls in the bar, as the tag changes here.
    if (Drayer->getTag() == -1) {
        Progress_Entry_Exit();
        Drayer->setTag(1);
    }
}

void Bath_View::Drayer_Action() {
    if (Bar_Moving()) return;
    const Rect tool = Active_Tool->getBoundingBox();
    // The strip of air at the dryer's nozzle, its upper-left end.
    const Rect blow(tool.minX() - 20, tool.maxY() - 50, 30, 50);
    for (Sprite* drop : Water_Drop) {
        // Tag 2 comes from the rinse and 3 means blown dry, so a drop counts once.
        if (drop->getTag() != 2 || !Spot_Box(drop).intersectsRect(blow)) continue;
        drop->stopAllActions();
        drop->setTag(3);
        drop->setVisible(false);
        Bar_Add(2.7f, 0.05f);
        for (Sprite* hair : {Small_Face_Hair, Small_Body_Hair}) {
            const std::uint8_t o = hair->getOpacity();
            // Both wet-looking or dry, the two hair sprites lose 5 per dried drop. The clamp turns
            // a remainder of 3 into 0 where a plain subtraction would wrap to 254.
            if (o != 0) hair->setOpacity(o >= 5 ? static_cast<std::uint8_t>(o - 5) : 0);
        }
        ++Drayer_Count;
        Hint()->HideHand();
        break;
    }
    if (Drayer_Count != kSpots) return;
    Drayer_Count = 38;
    Spot_Step_Done();
}

// --- step 18, out of the tub (the pick-up is Character_Pick)

void Bath_View::Ch_Tub_To_Floor() {
    // The puppy can be put down at x 225 to 425 and y 30 to 100; elsewhere it stays in the hand.
    if (!Rect(225, 30, 200, 70).containsPoint(Touch_Point)) return;
    Reset_Began();
    Shower_Cap_Use->setVisible(false);
    Character_Home = {310, 180};
    Sprite* body = Rig.Character_Body;
    body->setPosition(325, -20);
    // The half-second wait lets the tub slide out first; then three hops take the puppy from (325,
    // -20) to its new home.
    body->runAction(Sequence::create(DelayTime::create(0.5f), JumpTo::create(1, Character_Home, 60, 3)));
    // Character_Pick has already moved the puppy out of Tub_Back. A body still parented there
    // would slide away and be hidden with it.
    Tub_Back->runAction(Sequence::create(MoveBy::create(0.5f, {700, 0}), Hide::create()));
    After(1, "Tool_Entry_Exit", [this] { Tool_Entry_Exit(); });
}

// --- step 19, the powder

void Bath_View::Powder_Click() {
    if (!Shelf_Touched(Powder, true)) return;
    Click_Common_Action(Powder, "BV_Telcom_Powder.png", Touch_Point);
    // The powder is turned before its shaking starts; the shaking only moves the tool, so the
    // angle is kept.
    Active_Tool->setRotation(-135);
    Powder_Particle->resetSystem();
    Tool_Sound_Id = Play_Sound("Use_powder.mp3", true);
    Active_Tool->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.1f, {-5, -5}), MoveBy::create(0.1f, {5, 5})), Node::kRepeatForever));
    if (Powder->getTag() == -1) {
        Progress_Entry_Exit();
        Powder->setTag(1);
    }
}

void Bath_View::Powder_Action() {
    if (Bar_Moving() || !Held_Meets({200, 250, 190, 300})) return;
    Hint()->HideHand();
    // The value is read before the addition, so the step ends on a call that finds the bar already
    // at 100, not on the one that raises it there. Bar_Moving above keeps that call back until the
    // bar is at rest.
    const float before = Progress_Bar->getPercentage();
    Bar_Add(1, 0.05f);
    if (before < 100) return;
    Reset_Began();
    Tool_End();
    Tool_Done_Particle(Rig.Character_Body->getPosition());
    After(0.2f, "Tool_Entry_Exit", [this] { Tool_Entry_Exit(); });
}

// --- step 20, the diaper

void Bath_View::Diaper_Click() {
    if (!Shelf_Touched(Diaper, true)) return;
    Click_Common_Action(Diaper, "BV_Diaper.png", Touch_Point);
}

void Bath_View::Diaper_Action() {
    if (!Held_Meets({326, 278, 60, 60})) return;
    Reset_Began();
    // The carried diaper is hidden as the worn one appears, so the two are not seen together.
    Active_Tool->setVisible(false);
    Play_Sound("Tool_Exit.mp3");
    Diaper_Use->setVisible(true);
    Tool_Done_Particle(In_Layer(Diaper_Use));
    Tool_Entry_Exit();
}
