// The bath's steps, one block each, in the order the child plays them. A block gives its step's row
// (how its tools come and go, its hints, what a touch does) and the actions the row names.
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/random.h"
#include "scenes/care/bath_view.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"

using namespace engine;

namespace {

// The scrubbing hint over the puppy that the soap, towel, dryer and powder show while held.
void Scrub_Hint(Hand_Indication* hand) {
    hand->FourMove({232, 551}, {422, 435}, {215, 381}, {408, 349}, 45, 0, 0.6f, -1);
}

}  // namespace

void Bath_View::Build_Steps() {
    Steps = {Tap_Step(),         Into_The_Tub_Step(), Mop_Step(),   Speaker_Step(),        Flowers_Step(),
             Bubble_Bath_Step(), Bubbles_Step(),      Soap_Step(),  Shower_Step(),         Towel_Step(),
             Toy_Step(1),        Toy_Step(2),         Toy_Step(3),  Shower_Cap_Step(),     Shampoo_Step(),
             Rub_Step(),         Rinse_Step(),        Dryer_Step(), Out_Of_The_Tub_Step(), Powder_Step(),
             Diaper_Step()};
}

// What every tool from the shelf shares: it slides in from the right `delay` seconds after its step
// begins, its hint blinks just above it once it stands, a release sends it back there, and it slides
// out as the step ends (its bar closing first where the step had one).
Activity_Frame::Step Bath_View::Shelf_Step(Sprite* tool, float delay, bool barCloses) {
    return {
        .enter =
            [this, tool, delay] {
                Slide_In(tool, delay, {-500, 0});
                After(delay + 1.1f, &Bath_View::Tool_Indication);
            },
        .pick_hint =
            [this, tool] {
                Blink_At(tool->getPosition() + Vec2{0, 50}, 45);
            },
        .home = tool,
        .leave =
            [this, tool, delay, barCloses] {
                if (barCloses) Progress_Entry_Exit();
                Slide_Out(tool, delay, {500, 0});
            },
    };
}

// The tap: the water rises for 5 s.

Activity_Frame::Step Bath_View::Tap_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint = [this] { Blink_At(Position_In(this, Tap_Switch), 45); },
        .began =
            [this] {
                if (Object_Touch(this, Tap_Switch, Touch_Point) && Tap_Switch->getTag() == -1) Bath_Tap_Action();
            },
    };
}

void Bath_View::Bath_Tap_Action() {
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Tap_Particle->resetSystem();
    Tap_Switch->setTag(1);
    Tap_Switch->setTexture("BV_Tap_ON.png");
    Tap_Switch->runAction(RotateBy::create(0.5f, 360));
    Tool_Sound_Id = Play_Sound("Water_Fill_SFX.mp3", true);
    Tub_Water_Front->runAction(ScaleTo::create(5, 1));
    Tub_Water_Back->runAction(ScaleTo::create(5, 1));
    Tap_Particle->runAction(Sequence::create(DelayTime::create(5), CallFunc::create([this] {
                                                 AudioEngine::getInstance()->stopEffect(Tool_Sound_Id);
                                                 Tap_Particle->stopSystem();
                                                 Tap_Switch->setTexture("BV_Tap_OFF.png");
                                                 Tap_Switch->runAction(RotateBy::create(0.5f, -360));
                                                 Praise(Tub_Point());
                                             })));
    After(6, &Bath_View::Tool_Entry_Exit);
}

// Into the tub: the puppy walks in and is carried by hand over the tub's opening.

Activity_Frame::Step Bath_View::Into_The_Tub_Step() {
    return {
        .enter =
            [this] {
                Slide_In(Rig.Character_Body, 0, {-500, 0});
                After(1.1f, &Bath_View::Tool_Indication);
                After(1, &Bath_View::Mouth_Action);
            },
        .pick_hint =
            [this] {
                Blink_At({Character_Home.x - 30, Character_Home.y + 70}, 45);
            },
        .drop_hint =
            [this] {
                Blink_At({322, 400}, 180, 0.7f);
            },
        .began = [this] { Character_Pick(-1); },
        .follow = [this](Vec2 touch) { Rig.Character_Body->setPosition(touch); },
        .moved = [this] { Character_TO_TUB(); },
        .released = [this] { Rig.Character_Body->runAction(MoveTo::create(0.2f, Character_Home)); },
    };
}

// The puppy is picked up by hand: tagged -1 on the floor before the bath, 1 in the tub.
void Bath_View::Character_Pick(int fromTag) {
    Sprite* body = Rig.Character_Body;
    if (body->getTag() != fromTag || !Touches_Puppy()) return;
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Tool_Busy = true;
    if (fromTag == 1) {
        // Lifted out of the tub, it is carried on the layer with its loops started afresh.
        Rig.Move_Character_Body(this, 0);
        Rig.Character_Animation();
    }
    body->setVisible(true);
    body->setPosition(Touch_Point);
    Tap_Indication();
}

void Bath_View::Character_TO_TUB() {
    if (!Rect(180, 335, 250, 50).containsPoint(Touch_Point)) return;
    Reset_Began();
    Sprite* body = Rig.Character_Body;
    Rig.Move_Character_Body(Tub_Back, 0);
    const Size tub = Tub_Back->getContentSize();
    Character_Home = Vec2{tub.width / 2, tub.height / 2} + Vec2{20, -50};
    body->setPosition(Character_Home);
    body->runAction(JumpBy::create(1, {0, 0}, 60, 2));
    Rig.Character_Animation();
    Play_Sound("splash_on_water.mp3");
    Mouth_Action();
    Water_Out_Particle->resetSystem();
    for (int i = 1; i <= 4; ++i) {
        Floor_Water[i]->runAction(
            Sequence::create(DelayTime::create(0.2f), Spawn::create(ScaleTo::create(0.3f, 1), FadeIn::create(0.3f))));
    }
    body->setTag(1);
    After(1, &Bath_View::Tool_Entry_Exit);
}

// The mop: the four puddles the splash left are wiped away, 51 wipes each.

Activity_Frame::Step Bath_View::Mop_Step() {
    Step step = Shelf_Step(Mob, 0, false);
    step.pick_hint = [this] { Blink_At(Mob->getPosition() + Vec2{-25, -60}, 55); };
    step.drop_hint = [this] {
        for (int i = 1; i <= 4; ++i) {
            if (Floor_Water[i]->getOpacity() != 0) {
                Blink_At(Floor_Water[i]->getPosition(), 45, 0.5f);
                return;
            }
        }
    };
    step.began = [this] { Mob_Click(); };
    step.moved = [this] { Mob_Action(); };
    return step;
}

void Bath_View::Mob_Click() {
    if (!Shelf_Touched(Mob, true)) return;
    Click_Common_Action(Mob, "BV_Mob.png", Touch_Point);
    Active_Tool->setAnchorPoint({1, 1});
    Active_Tool->runAction(
        Repeat::create(Sequence::create(RotateBy::create(0.5f, -5), RotateBy::create(0.5f, 5)), Node::kRepeatForever));
    Mob_Particle->resetSystem();
    Open_Bar_Once(Mob);
}

void Bath_View::Mob_Action() {
    const Rect tool = Active_Tool->getBoundingBox();
    const Rect wipe(tool.minX(), tool.minY(), 100, 80);
    for (int i = 1; i <= 4; ++i) {
        Sprite* puddle = Floor_Water[i];
        if (!wipe.intersectsRect(puddle->getBoundingBox()) || puddle->getOpacity() == 0) continue;
        Play_Gated_Sound("WaterClean.mp3", 3.37f);
        Hint()->HideHand();
        puddle->setOpacity(static_cast<std::uint8_t>(puddle->getOpacity() - 5));
        // Each puddle takes 51 wipes from full; four puddles fill the bar.
        Progress_Bar->setPercentage(Progress_Bar->getPercentage() + 0.49019608f);
        if (puddle->getOpacity() == 0) {
            Praise(puddle->getPosition());
            Tap_Indication();
        }
    }
    if (Progress_Bar->getPercentage() >= 99.99f) {
        Reset_Began();
        Tool_End();
        After(0.2f, &Bath_View::Progress_Entry_Exit);
        After(0.2f, &Bath_View::Tool_Entry_Exit);
    }
}

// The speaker: a tap starts the music, which plays on to the end of the level.

Activity_Frame::Step Bath_View::Speaker_Step() {
    return {
        .enter = [this] { After(1.1f, &Bath_View::Tool_Indication); },
        .pick_hint = [this] { Blink_At(Speaker->getPosition(), -45); },
        .began =
            [this] {
                if (Speaker->getBoundingBox().containsPoint(Touch_Point) && Speaker->getTag() == -1) Speaker_Action();
            },
    };
}

void Bath_View::Speaker_Action() {
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Scale_In_out(Speaker, 0, -1);
    Speaker->setTag(1);
    Music_Particle->resetSystem();
    // It plays on until the next scene's overlay stops every effect.
    Play_Sound("MusicPlayer.mp3", true);
    // The puppy listens: the only praise of the bath without a bark.
    Tool_Done_Particle(Speaker->getPosition());
    After(0.5f, &Bath_View::Tool_Entry_Exit);
}

// The flowers: the side plate brings them, and the plate is tipped over the tub.

Activity_Frame::Step Bath_View::Flowers_Step() {
    return {
        .enter =
            [this] {
                Plate_Item->setTexture("BV_Plate_Flower.png");
                Plate_IN_Out();
                After(0.6f, &Bath_View::Tool_Indication);
            },
        .pick_hint =
            [this] {
                Blink_At(Side_Plate->getPosition() + Vec2{-130, 0}, 45);
            },
        .drop_hint =
            [this] {
                Blink_At({378, 295}, 45, 0.7f);
            },
        .began = [this] { Flower_Plate_Click(); },
        // The plate stays on the tub's side of the room.
        .follow = [this](Vec2 touch) { Active_Tool->setPosition(std::max(touch.x, 520.0f), touch.y); },
        .moved = [this] { Flower_Plate_Action(); },
        .home = Side_Plate,
        .leave = [this] { After(0.5f, &Bath_View::Plate_IN_Out); },
    };
}

void Bath_View::Flower_Plate_Click() {
    if (!Shelf_Touched(Side_Plate)) return;
    Click_Common_Action(Side_Plate, "BV_Plate_Flower_Use.png", Side_Plate->getPosition());
    Active_Tool->setAnchorPoint({0.5f, 0.5f});
}

void Bath_View::Flower_Plate_Action() {
    if (!Held_Meets({310, 275, 60, 60})) return;
    Reset_Began();
    auto pour = CallFunc::create([this] {
        Tool_Sound_Id = Play_Sound("Flower_Spread.mp3", true);
        Flower_Particle->resetSystem();
        for (int n = 1; n <= 16; ++n)
            Tub_Flower[n]->runAction(Sequence::create(DelayTime::create(n * 0.1f), FadeIn::create(0.3f)));
    });
    auto stop = CallFunc::create([this] { AudioEngine::getInstance()->stopEffect(Tool_Sound_Id); });
    auto shake = Repeat::create(Sequence::create(MoveBy::create(0.5f, {-25, 25}), MoveBy::create(0.5f, {25, -25})), 2);
    auto done = CallFunc::create([this] {
        Praise(Tub_Point() + Vec2{0, 30});
        Tool_Entry_Exit();
    });
    Pour({583, 550}, 30, Sequence::create(pour, shake, stop), done,
         Sequence::create(MoveBy::create(1, {500, 0}), Hide::create()));
}

// The bubble bath: drops from the bottle, and the tub starts to foam.

Activity_Frame::Step Bath_View::Bubble_Bath_Step() {
    Step step = Shelf_Step(Soap_Bottle, 1, false);
    step.drop_hint = [this] { Blink_At({378, 295}, 45, 0.7f); };
    step.began = [this] { Soap_Bottle_Click(); };
    step.moved = [this] { Soap_Bottle_Action(); };
    return step;
}

void Bath_View::Soap_Bottle_Click() {
    if (!Shelf_Touched(Soap_Bottle)) return;
    Click_Common_Action(Soap_Bottle, "BV_Bubble_Bottle.png", Touch_Point);
}

void Bath_View::Soap_Bottle_Action() {
    if (!Held_Meets({325, 279, 60, 60})) return;
    Reset_Began();
    auto drops = CallFunc::create([this] { Pour_Drops("BV_Bubble_Drop.png", {403, 455}, 12, 0.2f); });
    auto done = CallFunc::create([this] {
        Tub_Bubble_Particle->resetSystem();
        Praise(Tub_Point() + Vec2{0, 30});
        Tool_End();
        After(0.2f, &Bath_View::Tool_Entry_Exit);
        runAction(
            Sequence::create(DelayTime::create(1), CallFunc::create([] { Play_Sound("Tap_On_The_Bubble.mp3"); })));
        Every(0.5f, 1, &Bath_View::Bubble_Create);
    });
    Pour({534, 393}, 45, Sequence::create(drops, DelayTime::create(2)), done);
}

// The bubbles: ten of those rising from the tub are popped; each fills a tenth of the bar.

Activity_Frame::Step Bath_View::Bubbles_Step() {
    return {
        .enter =
            [this] {
                Bubble_Label->setVisible(true);
                Scale_In_out(Bubble_Label, 0, 2);
                Bubble_Label->runAction(Sequence::create(DelayTime::create(3), FadeOut::create(3)));
                Progress_Entry_Exit();
            },
        .leave = [this] { Progress_Entry_Exit(); },
        .next_tap = [this] { return Next_Bubble(); },
    };
}

void Bath_View::Bubble_Create() {
    ++Bubble_Count;
    const float x = 82 + static_cast<float>(engine::arc4random() % 452);
    Sprite* bubble = Sprite::create("BV_Water_Bubble.png");
    bubble->setPosition(x, 384);
    bubble->setTag(Bubble_Count);
    Bubble_Layer->addChild(bubble);
    bubble->runAction(Sequence::create(
        Spawn::create(
            MoveBy::create(5, {0, 1000}), RotateBy::create(5, 360),
            Repeat::create(Sequence::create(ScaleTo::create(0.5f, 0.95f, 1.05f), ScaleTo::create(0.5f, 1.05f, 0.95f)),
                           6)),
        RemoveSelf::create()));
}

// Bubbles can be popped in any step once they rise.
void Bath_View::Scene_Touch_Began() { Bubble_Blast_Action(); }

void Bath_View::Bubble_Blast_Action() {
    const Vec2 point = Bubble_Layer->convertToNodeSpace(convertToWorldSpace(Touch_Point));
    for (int n = Bubble_Count; n >= 1; --n) {
        Node* bubble = Bubble_Layer->getChildByTag(n);
        if (!bubble || !bubble->getBoundingBox().containsPoint(point)) continue;
        Play_Sound("Put_Sfx.mp3");
        Bubble_Blast_Particle->setPosition(Touch_Point);
        Bubble_Blast_Particle->resetSystem();
        bubble->removeFromParent();
        // The first ten pops are the step's and fill its bar; a bubble still floating after the tenth
        // is popped for fun, and the bar by then belongs to a later step.
        if (Bubble_Pop_Count < 10) Bar_Add(10, 0.1f);
        if (++Bubble_Pop_Count == 10) {
            Tub_Bubble_Particle->stopSystem();
            Cancel(&Bath_View::Bubble_Create);
            Tool_Entry_Exit();
        }
        return;
    }
}

// A bubble a child can reach: not yet up under the overlay's top bar.
std::optional<Vec2> Bath_View::Next_Bubble() const {
    std::optional<Vec2> found;
    for (const auto& child : Bubble_Layer->getChildren()) {
        if (child->getTag() < 1) continue;
        const Vec2 at = Bubble_Layer->convertToWorldSpace(child->getPosition());
        if (at.y < 900) found = at;
    }
    return found;
}

// The soap: 37 foam spots rubbed onto the puppy, the dirt goes.

Activity_Frame::Step Bath_View::Soap_Step() {
    Step step = Shelf_Step(Soap, 0.5f, true);
    step.drop_hint = [this] { Scrub_Hint(Hint()); };
    step.began = [this] { Soap_Click(); };
    step.moved = [this] { Soap_Action(); };
    step.aim = [this] { return Aim_At_Spots(Foam_Spot, -1, Soap_Brush()); };
    return step;
}

void Bath_View::Soap_Click() {
    if (!Shelf_Touched(Soap)) return;
    Rig.Shut_Eyes();
    Click_Common_Action(Soap, "BV_Soap.png", Touch_Point);
    Tool_Sound_Id = Play_Sound("soap_rubbing.mp3", true);
    Soap_Particle->resetSystem();
    Open_Bar_Once(Soap);
}

void Bath_View::Soap_Action() {
    if (Bar_Moving()) return;
    if (Sprite* foam = Spot_Under(Foam_Spot, -1, Soap_Brush())) {
        foam->setTag(1);
        foam->setVisible(true);
        foam->runAction(Sequence::create(
            FadeIn::create(0.5f), Repeat::create(Sequence::create(ScaleTo::create(1, 0.9f), ScaleTo::create(1, 1.05f)),
                                                 Node::kRepeatForever)));
        Bar_Add(2.7f, 0.05f);
        ++Soap_Count;
        Hint()->HideHand();
    }
    if (Soap_Count != kSpots) return;
    for (Sprite* dirt : {Body_Dirt, Face_Dirt[1], Face_Dirt[2], Tail_Dirt, Ear_Dirt})
        dirt->runAction(FadeOut::create(0.5f));
    Soap_Count = 38;
    Spot_Step_Done();
}

// The shower, held by hand over the puppy: the foam runs off in drops.

Activity_Frame::Step Bath_View::Shower_Step() {
    return {
        .enter = [this] { After(1.6f, &Bath_View::Tool_Indication); },
        .pick_hint =
            [this] {
                Blink_At({302, 798}, 45);
            },
        .began = [this] { Shower_Click(-1, 1); },
        .follow = [this](Vec2 touch) { Shower_Follow(touch); },
        .moved = [this] { Shower_Action(); },
        .released = [this] { Shower->runAction(MoveTo::create(0.2f, Shower_Home)); },
        .leave = [this] { Progress_Entry_Exit(); },
        .aim = [this] { return Shower_Aim(); },
    };
}

// The shower is taken down for the washing (tag -1 to 1) and again for the rinse (1 to 2); each time
// its bar opens.
void Bath_View::Shower_Click(int fromTag, int toTag) {
    if (!Shower->getBoundingBox().containsPoint(Touch_Point) || Shower->getNumberOfRunningActions() > 0) return;
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    Tool_Busy = true;
    Last_Touch_ = Touch_Point;
    Rig.Shut_Eyes();
    Rig.Rock_Face();
    Shower_Particle->resetSystem();
    Tool_Sound_Id = Play_Sound("snd_Shower.mp3", true);
    if (Shower->getTag() == fromTag) {
        Shower->setTag(toTag);
        Progress_Entry_Exit();
    }
}

// The shower moves with the finger, up and down only as far as its hose lets it.
void Bath_View::Shower_Follow(Vec2 touch) {
    Vec2 p = Shower->getPosition() + (touch - Last_Touch_);
    Last_Touch_ = touch;
    if (p.y <= 800) p.y = 800;
    if (p.y >= 1260) p.y = 1260;
    Shower->setPosition(p);
}

bool Bath_View::Shower_Over_Puppy() const { return Shower->getBoundingBox().intersectsRect({110, 348, 400, 400}); }

void Bath_View::Shower_Action() {
    if (Bar_Moving() || !Shower_Over_Puppy()) return;
    for (int i = 0; i < kSpots; ++i) {
        Sprite* foam = Foam_Spot[i];
        if (!foam->isVisible() || foam->getTag() != 1) continue;
        Hint()->HideHand();
        foam->setTag(2);
        foam->stopAllActions();
        foam->runAction(Spawn::create(FadeOut::create(0.3f), MoveBy::create(0.3f, {0, -50})));
        Start_Dripping(Water_Drop[i]);
        Bar_Add(2.7f, 0.3f);
        ++Shower_Count;
        break;
    }
    if (Shower_Count != kSpots) return;
    Shower_Count = 0;
    Spot_Step_Done();
}

// The finger brings the shower down to where it covers the puppy.
std::optional<Vec2> Bath_View::Shower_Aim() const {
    return convertToWorldSpace(Touch_Point + (Vec2{Shower->getPositionX(), 1060} - Shower->getPosition()));
}

// The towel: the 37 drops are dried.

Activity_Frame::Step Bath_View::Towel_Step() {
    Step step = Shelf_Step(Towel, 0.5f, true);
    step.drop_hint = [this] { Scrub_Hint(Hint()); };
    step.began = [this] { Towel_Click(); };
    step.moved = [this] { Towel_Action(); };
    step.aim = [this] { return Aim_At_Spots(Water_Drop, -1, Active_Tool->getBoundingBox()); };
    return step;
}

void Bath_View::Towel_Click() {
    if (!Shelf_Touched(Towel)) return;
    Click_Common_Action(Towel, "BV_Towel.png", Touch_Point);
    Rig.Shut_Eyes();
    Active_Tool->runAction(
        Repeat::create(Sequence::create(RotateTo::create(0.3f, -5), RotateTo::create(0.3f, 5)), Node::kRepeatForever));
    Towel_Particle->resetSystem();
    Tool_Sound_Id = Play_Sound("towel_face_clean.mp3", true);
    Open_Bar_Once(Towel);
}

void Bath_View::Towel_Action() {
    if (Bar_Moving()) return;
    if (Sprite* drop = Spot_Under(Water_Drop, -1, Active_Tool->getBoundingBox())) {
        drop->stopAllActions();
        drop->setTag(1);
        drop->setVisible(false);
        Bar_Add(2.7f, 0.05f);
        ++Towel_Count;
        Hint()->HideHand();
    }
    if (Towel_Count != kSpots) return;
    Towel_Count = 38;
    Spot_Step_Done();
}

// Three toys and the shower cap, each brought by the side plate and dropped where it belongs.

// What every item from the side plate shares: the plate brings it once the last one is taken away,
// the finger takes it from the plate, and the plate leaves with the step.
Activity_Frame::Step Bath_View::Plate_Step(const std::string& image) {
    return {
        .enter =
            [this, image] {
                Plate_Item->runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this, image] {
                                                           Plate_Item->setTexture(image);
                                                           Plate_IN_Out();
                                                           After(0.6f, &Bath_View::Tool_Indication);
                                                       })));
            },
        .pick_hint =
            [this] {
                Blink_At(Side_Plate->getPosition() + Vec2{-130, 0}, 45);
            },
        .began = [this, image] { Plate_Click(image); },
        .home = Plate_Item,
        .leave = [this] { After(0.5f, &Bath_View::Plate_IN_Out); },
    };
}

Activity_Frame::Step Bath_View::Toy_Step(int toy) {
    const std::string thumb = "BV_Toy_Thumb_" + std::to_string(toy) + ".png";
    Step step = Plate_Step(thumb);
    if (toy == 1) {
        // The first toy comes as the towel leaves, lower on the plate than the flowers were.
        step.enter = [this, thumb] {
            After(1.6f, &Bath_View::Tool_Indication);
            Plate_Item->setTexture(thumb);
            Plate_Item->setPosition(Plate_Item->getPosition() + Vec2{-150, 25});
            After(1, &Bath_View::Plate_IN_Out);
        };
    }
    step.drop_hint = [this, toy] { Blink_At(Position_In(this, Tub_Toy[toy]), 180); };
    step.moved = [this, toy] { Toy_Action(toy); };
    return step;
}

Activity_Frame::Step Bath_View::Shower_Cap_Step() {
    Step step = Plate_Step("BV_Shower_Cap_Thumb.png");
    step.drop_hint = [this] { Blink_At(Position_In(this, Shower_Cap_Use), 180); };
    step.moved = [this] { Shower_Cap_Action(); };
    return step;
}

void Bath_View::Plate_Click(const std::string& image) {
    if (!Side_Plate->getBoundingBox().containsPoint(Touch_Point) || Side_Plate->getNumberOfRunningActions() > 0 ||
        !Plate_Item->isVisible())
        return;
    Click_Common_Action(Plate_Item, image, Touch_Point);
}

void Bath_View::Toy_Action(int toy) {
    Sprite* floating = Tub_Toy[toy];
    if (!Held_Meets(Box_In(this, floating))) return;
    Reset_Began();
    Active_Tool->setVisible(false);
    floating->setVisible(true);
    const float out = 2 + static_cast<float>(engine::arc4random() % 3);
    const float back = 2 + static_cast<float>(engine::arc4random() % 3);
    floating->runAction(Repeat::create(
        Sequence::create(MoveBy::create(out, {-40, -10}), MoveBy::create(back, {40, 10})), Node::kRepeatForever));
    Praise(Position_In(this, floating));
    Tool_Entry_Exit();
}

void Bath_View::Shower_Cap_Action() {
    if (!Held_Meets(Box_In(this, Shower_Cap_Use))) return;
    Reset_Began();
    Active_Tool->setVisible(false);
    Shower_Cap_Use->setVisible(true);
    Praise(Position_In(this, Shower_Cap_Use));
    Tool_Entry_Exit();
}

// The shampoo, poured onto the head.

Activity_Frame::Step Bath_View::Shampoo_Step() {
    Step step = Shelf_Step(Shampoo, 1, false);
    step.drop_hint = [this] { Blink_At(Position_In(this, Shampoo_Liquid), 180); };
    step.began = [this] { Shampoo_Click(); };
    step.moved = [this] { Shampoo_Action(); };
    return step;
}

void Bath_View::Shampoo_Click() {
    if (!Shelf_Touched(Shampoo)) return;
    Rig.Shut_Eyes();
    Click_Common_Action(Shampoo, "BV_Shampoo_Bottle.png", Touch_Point);
}

void Bath_View::Shampoo_Action() {
    if (!Held_Meets({212, 544, 60, 60})) return;
    Reset_Began();
    auto drops = CallFunc::create([this] {
        Pour_Drops("BV_Shampoo_Drop.png", {282, 710}, 7, 0.24f);
        // The shampoo on the head grows with every drop.
        for (int i = 0; i < 7; ++i)
            Shampoo_Liquid->runAction(Sequence::create(DelayTime::create(0.2f), ScaleTo::create(1, 1)));
    });
    auto done = CallFunc::create([this] {
        Praise(Tub_Point() + Vec2{0, 30});
        Tool_End();
        After(0.2f, &Bath_View::Tool_Entry_Exit);
    });
    Pour({420, 618}, 45, Sequence::create(drops, DelayTime::create(2)), done);
}

// The rub: the shampoo worked into 37 bubbles by hand.

Activity_Frame::Step Bath_View::Rub_Step() {
    return {
        .enter =
            [this] {
                After(2.1f, &Bath_View::Tool_Indication);
                After(1, &Bath_View::Progress_Entry_Exit);
            },
        .pick_hint =
            [this] {
                Hint()->OneWayMove({172, 605}, {360, 620}, 180, 0, 0.5f, -1);
            },
        .began = [this] { Rub_Click(); },
        .moved = [this] { Shampoorub_Action(); },
        // The hand is the finger itself: it vanishes where it was lifted.
        .released =
            [this] {
                Active_Tool->setVisible(false);
                Active_Tool->setPosition(100000000, 100000000);
            },
        .aim = [this] { return Aim_At_Spots(Shampoo_Bubble, -1, Rub_Brush()); },
    };
}

void Bath_View::Rub_Click() {
    if (!Rect(119, 551, 200, 80).containsPoint(Touch_Point) || Shampoo_Liquid->getTag() != -1) return;
    // From here on every held tool shows at the common tool scale.
    Tool_Scale = Item_Scale;
    Click_Common_Action(nullptr, "BTV_Hand.png", Touch_Point);
    Active_Tool->setAnchorPoint({0.5f, 0.5f});
}

void Bath_View::Shampoorub_Action() {
    if (Bar_Moving()) return;
    if (Sprite* bubble = Spot_Under(Shampoo_Bubble, -1, Rub_Brush())) {
        Hint()->HideHand();
        Play_Gated_Sound("soap_rubbing.mp3", 0.42f);
        const std::uint8_t liquid = Shampoo_Liquid->getOpacity();
        if (liquid != 0) Shampoo_Liquid->setOpacity(liquid >= 15 ? static_cast<std::uint8_t>(liquid - 15) : 0);
        bubble->setTag(1);
        bubble->setVisible(true);
        bubble->runAction(Repeat::create(Sequence::create(ScaleTo::create(1, 0.5f), ScaleTo::create(1, 0.65f)),
                                         Node::kRepeatForever));
        Bar_Add(2.7027027027f, 0.1f);
        ++Rub_Count;
    }
    if (Rub_Count != kSpots) return;
    Shampoo_Liquid->setTag(1);
    Rub_Count = 38;
    Reset_Began();
    Progress_Entry_Exit();
    Tool_End();
    Praise({267, 636});
    After(0.52f, &Bath_View::Tool_Entry_Exit);
}

// The rinse: the shower again, the bubbles run off and the loose hair with them.

Activity_Frame::Step Bath_View::Rinse_Step() {
    return {
        .enter = [this] { After(0, &Bath_View::Tool_Indication); },
        .pick_hint =
            [this] {
                Blink_At({302, 798}, 45);
            },
        .began = [this] { Shower_Click(1, 2); },
        .follow = [this](Vec2 touch) { Shower_Follow(touch); },
        .moved = [this] { Shampoo_Shower_Action(); },
        .released = [this] { Shower->runAction(MoveTo::create(0.2f, Shower_Home)); },
        .leave = [this] { Progress_Entry_Exit(); },
        .aim = [this] { return Shower_Aim(); },
    };
}

void Bath_View::Shampoo_Shower_Action() {
    if (Bar_Moving() || !Shower_Over_Puppy()) return;
    for (int i = 0; i < kSpots; ++i) {
        Sprite* drop = Water_Drop[i];
        if (drop->isVisible() || drop->getTag() != 1) continue;
        Hint()->HideHand();
        drop->setTag(2);
        Shampoo_Bubble[i]->stopAllActions();
        Shampoo_Bubble[i]->runAction(FadeOut::create(0.5f));
        Start_Dripping(drop);
        Bar_Add(2.7f, 0.05f);
        ++Shower_Count;
        break;
    }
    if (Shower_Count != kSpots) return;
    for (int i = 1; i <= 4; ++i) Extra_Hair[i]->runAction(FadeOut::create(0.5f));
    Shower_Count = 38;
    Spot_Step_Done();
}

// The dryer: the drops blown away, the small hairs fade with them.

Activity_Frame::Step Bath_View::Dryer_Step() {
    Step step = Shelf_Step(Drayer, 0.5f, true);
    step.drop_hint = [this] { Scrub_Hint(Hint()); };
    step.began = [this] { Drayer_Click(); };
    step.moved = [this] { Drayer_Action(); };
    step.aim = [this] { return Aim_At_Spots(Water_Drop, 2, Blow_Brush()); };
    return step;
}

void Bath_View::Drayer_Click() {
    if (!Shelf_Touched(Drayer, true)) return;
    Rig.Shut_Eyes();
    Rig.Rock_Face();
    Click_Common_Action(Drayer, "BV_Hair_Dryer.png", Touch_Point);
    Active_Tool->runAction(Repeat::create(Sequence::create(MoveBy::create(0.1f, {-5, 0}), MoveBy::create(0.1f, {5, 0})),
                                          Node::kRepeatForever));
    Dryer_Particle->resetSystem();
    Tool_Sound_Id = Play_Sound("hair_dryer.mp3", true);
    Open_Bar_Once(Drayer);
}

void Bath_View::Drayer_Action() {
    if (Bar_Moving()) return;
    if (Sprite* drop = Spot_Under(Water_Drop, 2, Blow_Brush())) {
        drop->stopAllActions();
        drop->setTag(3);
        drop->setVisible(false);
        Bar_Add(2.7f, 0.05f);
        for (Sprite* hair : {Small_Face_Hair, Small_Body_Hair}) {
            const std::uint8_t o = hair->getOpacity();
            if (o != 0) hair->setOpacity(o >= 5 ? static_cast<std::uint8_t>(o - 5) : 0);
        }
        ++Drayer_Count;
        Hint()->HideHand();
    }
    if (Drayer_Count != kSpots) return;
    Drayer_Count = 38;
    Spot_Step_Done();
}

// Out of the tub: the puppy lifted onto the floor; the tub goes.

Activity_Frame::Step Bath_View::Out_Of_The_Tub_Step() {
    return {
        .enter = [this] { After(1.6f, &Bath_View::Tool_Indication); },
        .pick_hint =
            [this] {
                Blink_At(Tub_Back->getPosition() + Vec2{0, 70}, 180);
            },
        .drop_hint =
            [this] {
                Blink_At({232, 33}, 180);
            },
        .began = [this] { Character_Pick(1); },
        .follow = [this](Vec2 touch) { Rig.Character_Body->setPosition(touch); },
        .moved = [this] { Ch_Tub_To_Floor(); },
        // Back into the tub from where the finger left it, so it glides home instead of jumping.
        .released =
            [this] {
                Sprite* body = Rig.Character_Body;
                const Vec2 world = convertToWorldSpace(body->getPosition());
                Rig.Move_Character_Body(Tub_Back, 0);
                body->setPosition(Tub_Back->convertToNodeSpace(world));
                body->runAction(MoveTo::create(0.2f, Character_Home));
                Rig.Character_Animation();
            },
    };
}

void Bath_View::Ch_Tub_To_Floor() {
    if (!Rect(225, 30, 200, 70).containsPoint(Touch_Point)) return;
    Reset_Began();
    Shower_Cap_Use->setVisible(false);
    Character_Home = {310, 180};
    Sprite* body = Rig.Character_Body;
    // On the floor now: the tub it would be put back into is leaving.
    body->setTag(2);
    body->setPosition(325, -20);
    body->runAction(Sequence::create(DelayTime::create(0.5f), JumpTo::create(1, Character_Home, 60, 3)));
    Tub_Back->runAction(Sequence::create(MoveBy::create(0.5f, {700, 0}), Hide::create()));
    After(1, &Bath_View::Tool_Entry_Exit);
}

// The powder, shaken over the puppy until the bar is full.

Activity_Frame::Step Bath_View::Powder_Step() {
    return {
        .enter =
            [this] {
                Slide_In(Powder, 0.5f, {-500, 0});
                After(1.6f, &Bath_View::Tool_Indication);
            },
        .pick_hint =
            [this] { Hint()->OneWayMove(Powder->getPosition(), Rig.Character_Body->getPosition(), 45, 0, 0.7f, -1); },
        .drop_hint = [this] { Scrub_Hint(Hint()); },
        .began = [this] { Powder_Click(); },
        .moved = [this] { Powder_Action(); },
        .released = [this] { Active_Tool->setRotation(0); },
        .home = Powder,
        .leave = [this] { Progress_Entry_Exit(); },
    };
}

void Bath_View::Powder_Click() {
    if (!Shelf_Touched(Powder, true)) return;
    Click_Common_Action(Powder, "BV_Telcom_Powder.png", Touch_Point);
    Active_Tool->setRotation(-135);
    Powder_Particle->resetSystem();
    Tool_Sound_Id = Play_Sound("Use_powder.mp3", true);
    Active_Tool->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.1f, {-5, -5}), MoveBy::create(0.1f, {5, 5})), Node::kRepeatForever));
    Open_Bar_Once(Powder);
}

void Bath_View::Powder_Action() {
    if (Bar_Moving() || !Held_Meets({200, 250, 190, 300})) return;
    Hint()->HideHand();
    const float before = Progress_Bar->getPercentage();
    Bar_Add(1, 0.05f);
    if (before < 100) return;
    Reset_Began();
    Tool_End();
    Praise(Rig.Character_Body->getPosition());
    After(0.2f, &Bath_View::Tool_Entry_Exit);
}

// The diaper: the powder makes way for it, and it goes on the puppy.

Activity_Frame::Step Bath_View::Diaper_Step() {
    return {
        .enter =
            [this] {
                Commom_Tool_Done(Powder, Diaper,
                                 {.oldDelay = 0.5f, .shelfSlide = 500, .newDelay = 1, .hintAfter = 1.51f});
            },
        .pick_hint =
            [this] { Hint()->OneWayMove(Diaper->getPosition(), Position_In(this, Diaper_Use), 45, 0, 0.7f, -1); },
        .drop_hint = [this] { Blink_At(Position_In(this, Diaper_Use), 180); },
        .began = [this] { Diaper_Click(); },
        .moved = [this] { Diaper_Action(); },
        .home = Diaper,
    };
}

void Bath_View::Diaper_Click() {
    if (!Shelf_Touched(Diaper, true)) return;
    Click_Common_Action(Diaper, "BV_Diaper.png", Touch_Point);
}

void Bath_View::Diaper_Action() {
    if (!Held_Meets({326, 278, 60, 60})) return;
    Reset_Began();
    Active_Tool->setVisible(false);
    Play_Sound("Tool_Exit.mp3");
    Diaper_Use->setVisible(true);
    Praise(Position_In(this, Diaper_Use));
    Tool_Entry_Exit();
}

// The finale: three happy jumps, and the level is done.
void Bath_View::Steps_Done() {
    Rig.Character_Body->runAction(Repeat::create(JumpBy::create(0.5f, {0, 0}, 70, 1), 3));
    After(3, &Bath_View::View_Done);
}
