// The hair wash's steps, one block each, in the order the child plays them.
#include "engine/actions.h"
#include "scenes/care/zoom_hair_salon.h"
#include "services/effects.h"
#include "services/hand_indication.h"

using namespace engine;

void Zoom_HairSalon::Build_Steps() { Steps = {Shampoo_Step(), Rub_Step(), Shower_Step()}; }

// The shampoo: the bottle is tipped over the head; seven drops fall and the shampoo spreads.

Activity_Frame::Step Zoom_HairSalon::Shampoo_Step() {
    return {
        .enter =
            [this] {
                Slide_In(Shampoo_Bottle, 0, {-1000, 0});
                After(1.1f, &Zoom_HairSalon::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint()->OneWayMove(Shampoo_Bottle->getPosition(), {313, 851}, 45, 0, 0.7f, -1);
            },
        // Where the drops will fall.
        .drop_hint =
            [this] {
                Hint()->TapEffect({306, 955}, 0, 0.7f, -1, 180);
            },
        .began = [this] { Shampoo_Click(); },
        .moved = [this] { Shampoo_Action(); },
        .home = Shampoo_Bottle,
        .leave =
            [this] {
                Slide_Out(Shampoo_Bottle, 0, {1000, 0});
            },
        // Any part of the bottle over the head's top starts the pour.
        .aim =
            [this] {
                return std::optional<Vec2>{convertToWorldSpace({272, 800})};
            },
    };
}

void Zoom_HairSalon::Shampoo_Click() {
    if (!Shampoo_Bottle->getBoundingBox().containsPoint(Touch_Point) ||
        Shampoo_Bottle->getNumberOfRunningActions() > 0 || !Shampoo_Bottle->isVisible())
        return;
    Cancel(&Zoom_HairSalon::Tool_Indication);
    Click_Common_Action(Shampoo_Bottle, "ZHS_Shampoo_Use.png", Touch_Point);
}

void Zoom_HairSalon::Shampoo_Action() {
    if (!Active_Tool->getBoundingBox().intersectsRect({242, 794, 60, 60})) return;
    Reset_Began();
    Play_Sound("Tool_Exit.mp3");
    auto drops = CallFunc::create([this] {
        for (int i = 0; i < 7; ++i) {
            Sprite* drop = Add_Sprite(this, "BV_Shampoo_Drop.png", {306, 955});
            drop->setVisible(false);
            drop->runAction(Sequence::create(DelayTime::create(0.24f * static_cast<float>(i)),
                                             CallFunc::create([] { Play_Sound("Drop_SFX.mp3"); }), Show::create(),
                                             MoveBy::create(0.2f, {0, -40}), RemoveSelf::create()));
            // Seven growths of the same size: together they bring the shampoo from nothing to full.
            Shampoo_Liquid->runAction(Sequence::create(DelayTime::create(0.2f), ScaleTo::create(1, 1)));
        }
    });
    auto done = CallFunc::create([this] {
        Appriciation();
        Mouth_Action();
        Particle(this, {308, 865}, 0.1f, false, 2);
        Tool_End();
        After(0.2f, &Zoom_HairSalon::Tool_Entry_Exit);
    });
    Pour({480, 856}, 45, Sequence::create(drops, DelayTime::create(2)), done);
}

// The rubbing: the bare hand rubs anywhere; ten foam spots come up on the head.

Activity_Frame::Step Zoom_HairSalon::Rub_Step() {
    return {
        .enter = [this] { After(1.1f, &Zoom_HairSalon::Tool_Indication); },
        .pick_hint =
            [this] {
                Hint()->FourMove({174, 889}, {299, 789}, {435, 888}, {507, 770}, -45, 0, 0.65f, -1);
            },
        .began = [this] { Rub_Click(); },
        .moved = [this] { Rub_Action(); },
        // The hand does not fly back; it waits far off screen for the next touch.
        .released = [this] { Active_Tool->setPosition(100000000, 100000000); },
        .aim = [this] { return Aim_At_Spot(false); },
    };
}

// No pick-up sound, no drop hint, and the overlay's buttons stay.
void Zoom_HairSalon::Rub_Click() {
    Tool_Busy = true;
    Active_Tool->setTexture("ZHS_Hand.png");
    Active_Tool->setPosition(Touch_Point);
    Active_Tool->setVisible(true);
    Tool_Sound_Id = Play_Sound("soap_rubbing.mp3", true);
    Soap_Particle->resetSystem();
    Open_Bar_Once(Soap_Particle);
}

Rect Zoom_HairSalon::Rub_Probe() const {
    const Rect tool = Active_Tool->getBoundingBox();
    return {tool.midX() - 5, tool.midY() - 5, 10, 10};
}

void Zoom_HairSalon::Rub_Action() {
    if (Bar_Moving()) return;
    const Rect probe = Rub_Probe();
    for (int i = 1; i <= kSpots; ++i) {
        Sprite* spot = Foam_Spot[i];
        if (spot->isVisible() || !Foam_Rect(i).intersectsRect(probe)) continue;
        Hint()->HideHand();
        if (Shampoo_Liquid->getOpacity() != 0)
            Shampoo_Liquid->setOpacity(static_cast<std::uint8_t>(Shampoo_Liquid->getOpacity() - 25));
        spot->setVisible(true);
        Bar_Add(10, 0.1f);
        if (++Rub_Count == kSpots) {
            Rub_Count = kSpots + 1;
            Spots_Done();
            Tool_Entry_Exit();
        }
        return;
    }
}

// The shower: each rinsed spot runs off and leaves a drop; the face gets wetter.

Activity_Frame::Step Zoom_HairSalon::Shower_Step() {
    return {
        .enter =
            [this] {
                Slide_In(Shower_Head, 0.5f, {-1000, 0});
                After(1.6f, &Zoom_HairSalon::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Hint()->OneWayMove(Shower_Head->getPosition() + Vec2{0, 100}, {313, 851}, 45, 0, 0.7f, -1);
            },
        .began = [this] { Shower_Click(); },
        .moved = [this] { Shampoo_Shower_Action(); },
        // Let go, the puppy opens its eyes and blinks again.
        .released = [this] { Character_Animation(); },
        .home = Shower_Head,
        .leave =
            [this] {
                // It leaves the way it came, overshooting a little.
                Shower_Head->runAction(
                    Sequence::create(DelayTime::create(0.5f), CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }),
                                     EaseBackOut::create(MoveBy::create(1, {1000, 0})), Hide::create()));
            },
        .aim = [this] { return Aim_At_Spot(true); },
    };
}

void Zoom_HairSalon::Shower_Click() {
    if (!Shower_Head->getBoundingBox().containsPoint(Touch_Point) || Shower_Head->getNumberOfRunningActions() > 0 ||
        !Shower_Head->isVisible())
        return;
    Cancel(&Zoom_HairSalon::Tool_Indication);
    Click_Common_Action(Shower_Head, "ZHS_Shower.png", Touch_Point);
    Active_Tool->setAnchorPoint({0.3f, 0.85f});
    Tool_Sound_Id = Play_Sound("snd_Shower.mp3", true);
    Shower_Particle->resetSystem();
    if (Shower_Head->getTag() != -1) return;
    // The first time only: the bar opens, the puppy shuts its eyes and its head starts to rock, on
    // to the end of the scene.
    Open_Bar_Once(Shower_Head);
    Rig.Shut_Eyes();
    Rig.Rock_Face();
}

Rect Zoom_HairSalon::Shower_Probe() const {
    const Rect tool = Active_Tool->getBoundingBox();
    return {tool.minX(), tool.maxY() - 100, 70, 90};
}

void Zoom_HairSalon::Shampoo_Shower_Action() {
    if (Bar_Moving()) return;
    const Rect probe = Shower_Probe();
    for (int i = 1; i <= kSpots; ++i) {
        Sprite* spot = Foam_Spot[i];
        if (Water_Drop[i]->isVisible() || !Foam_Rect(i).intersectsRect(probe)) continue;
        Hint()->HideHand();
        spot->setTag(1);
        spot->stopAllActions();
        spot->runAction(Spawn::create(FadeOut::create(0.3f), MoveBy::create(0.3f, {0, -50})));
        if (Wet_Overlay->getOpacity() != 255)
            Wet_Overlay->setOpacity(static_cast<std::uint8_t>(Wet_Overlay->getOpacity() + 25));
        Water_Drop[i]->setVisible(true);
        Bar_Add(10, 0.05f);
        if (++Wash_Count == kSpots) {
            Wash_Count = kSpots + 1;
            Spots_Done();
            After(0.2f, &Zoom_HairSalon::Tool_Entry_Exit);
        }
        return;
    }
}

void Zoom_HairSalon::Spots_Done() {
    Reset_Began();
    Tool_End();
    Appriciation();
    Mouth_Action();
    Particle(this, {309, 855}, 0.1f, false, 2);
    Progress_Entry_Exit();
}

// Where the finger takes the hand (or the shower) so that its probe lands on the next spot to treat.
std::optional<Vec2> Zoom_HairSalon::Aim_At_Spot(bool rinsing) const {
    for (int i = 1; i <= kSpots; ++i) {
        const bool done = rinsing ? Water_Drop[i]->isVisible() : Foam_Spot[i]->isVisible();
        if (!done) return Aim_Brush_At(Foam_Spot[i], rinsing ? Shower_Probe() : Rub_Probe());
    }
    return std::nullopt;
}
