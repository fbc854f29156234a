#include "scenes/care/bath_view.h"

#include <new>

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"
#include "shell/setting_panel.h"

using namespace engine;

namespace {

Sprite* Add_Sprite(Node* parent, const std::string& image, Vec2 at, int z = 0) {
    Sprite* s = Sprite::create(image);
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

ParticleSystem* Add_Particle(Node* parent, const std::string& plist, Vec2 at, int z = 0) {
    ParticleSystem* p = ParticleSystem::create(plist);
    p->setPosition(at);
    parent->addChild(p, z);
    p->stopSystem();
    return p;
}

Vec2 Centre_Of(const Node* n) {
    const Size s = n->getContentSize();
    return {s.width / 2, s.height / 2};
}

struct Spot_Place {
    Vec2 foam, bubble;
};
// Foam spot (in its parent part's space) and shampoo bubble (in face space) of each slot.
const Spot_Place kSpotPlaces[Bath_View::kSpots] = {
    {{176, 153}, {108, 221}},     {{130, 150}, {121, 243}},     {{76, 133}, {145, 255}},
    {{29, 144}, {178, 267.74f}},  {{123, 118}, {206, 281.8f}},  {{183, 120}, {244, 284}},
    {{44, 104}, {272, 271.01f}},  {{44, 62}, {300, 245.01f}},   {{133, 237}, {323, 231.64f}},
    {{192, 252}, {324, 204.05f}}, {{253, 243}, {293, 208.43f}}, {{207, 193}, {269, 233}},
    {{202, 132}, {243, 240.82f}}, {{90, 116}, {209, 246.46f}},  {{143, 107}, {175, 239.36f}},
    {{127, 81}, {142, 213.07f}},  {{292, 227}, {206, 224}},     {{338, 177}, {253, 217.21f}},
    {{322, 114}, {211, 272.33f}}, {{298, 100}, {281, 238.87f}}, {{239, 106}, {343, 215.54f}},
    {{172, 108}, {226, 214.96f}}, {{142, 50}, {175, 211.96f}},  {{284, 78}, {157, 237.02f}},
    {{246, 29}, {124, 201.44f}},  {{81, 212}, {317, 216.41f}},  {{78, 156}, {159, 270.98f}},
    {{317, 215}, {358, 207.73f}}, {{198, 278}, {99, 241.26f}},  {{155, 261}, {123, 255.34f}},
    {{43, 125}, {181, 289.57f}},  {{30, 72}, {294, 265.21f}},   {{364, 120}, {77, 231}},
    {{385, 81}, {92, 257.82f}},   {{388, 44}, {134, 282.84f}},  {{22, 82}, {332, 257.14f}},
    {{23, 38}, {361, 231.76f}},
};

}  // namespace

Scene* Bath_View::createScene() {
    Scene* scene = Scene::create();
    auto* layer = new (std::nothrow) Bath_View();
    if (!layer) return scene;
    autoreleased(layer);
    if (layer->init()) scene->addChild(layer);
    return scene;
}

Bath_View::Bath_View() {
    Frame.toolScale = 1;
    Frame.flyBackTime = 0.2f;
    Frame.flyBackHold = 0.5f;
    Frame.hintDelay = 0.2f;
    Frame.progressOpen = {610, 568};
    Frame.oldDelay = 0.5f;
    Frame.shelfSlide = 500;
    Frame.newDelay = 1;
    Frame.hintAfterSwap = 1.51f;
}

bool Bath_View::init() {
    if (!Begin_Frame(1, true, BV_Hand, BV_STN)) return false;

    Background = Add_Sprite(this, "BV_BG.jpg", {320, 568});
    Speaker = Add_Sprite(this, "BV_Speaker_Off.png", {44, 611});
    Music_Particle = Add_Particle(Speaker, "BV_Music_node.plist", Centre_Of(Speaker));
    Carpet = Add_Sprite(this, "BV_Carpet.png", {314, 180});
    Bath_Tub_Create();
    Character_Create();

    Shower = Add_Sprite(this, "BV_Shower.png", Shower_Home);
    Shower_Particle = Add_Particle(Shower, "BTV_Shower_Particls.plist", {123, 70});
    Shower_Particle->setPositionType(ParticleSystem::PositionType::Grouped);

    const Vec2 puddles[5] = {{}, {509, 59}, {50, 101}, {244, 40}, {91, 37}};
    for (int i = 1; i <= 4; ++i) {
        Floor_Water[i] = Add_Sprite(this, "BV_Floor_Water_" + std::to_string(i) + ".png", puddles[i]);
        Floor_Water[i]->setScale(0);
        Floor_Water[i]->setOpacity(0);
    }

    Bubble_Layer = Layer::create();
    addChild(Bubble_Layer);
    Bubble_Label = Label::createWithTTF("Tap on the Bubble", "IMPACT.TTF", 60);
    Bubble_Label->setTextColor({0, 0, 0, 255});
    Bubble_Label->setPosition(320, 718);
    Bubble_Label->setVisible(false);
    Bubble_Layer->addChild(Bubble_Label);

    Mob = Add_Sprite(this, "BV_Mob.png", {1100, 357});
    Mob->setAnchorPoint({1, 1});
    Mob->setVisible(false);
    Soap_Bottle = Add_Sprite(this, "BV_Bubble_Bottle.png", {1085, 44});
    Soap_Bottle->setAnchorPoint({0.5f, 0});
    Soap_Bottle->setVisible(false);
    Sprite** shelf[6] = {&Soap, &Towel, &Shampoo, &Drayer, &Powder, &Diaper};
    const char* const shelfImages[6] = {"BV_Soap.png",       "BV_Towel.png",         "BV_Shampoo_Bottle.png",
                                        "BV_Hair_Dryer.png", "BV_Telcom_Powder.png", "BV_Diaper.png"};
    for (int i = 0; i < 6; ++i) {
        Sprite* tool = Add_Sprite(this, shelfImages[i], {1060, 60});
        tool->setAnchorPoint({0.5f, 0});
        tool->setVisible(false);
        *shelf[i] = tool;
    }

    Side_Plate = Add_Sprite(this, "BV_Plate.png", {1120, 73}, 2);
    Side_Plate->setVisible(false);
    Side_Plate->setName("OUT");
    Plate_Item = Sprite::create();
    Plate_Item->setPosition(Centre_Of(Side_Plate));
    Side_Plate->addChild(Plate_Item);

    Finish_Frame();

    Mob_Particle = Add_Particle(Active_Tool, "BV_Mob_Particle.plist", {120, 42}, -1);
    Flower_Particle = Add_Particle(Active_Tool, "BV_Flower_Particle.plist", {86, 100}, 1);
    Soap_Particle = Add_Particle(Active_Tool, "Soap_Particle.plist", {86, 70}, 1);
    Towel_Particle = Add_Particle(Active_Tool, "Towel_Particle.plist", {70, 53}, -1);
    Dryer_Particle = Add_Particle(Active_Tool, "BV_Dryer_Particle.plist", {10, 120}, 1);
    Powder_Particle = Add_Particle(Active_Tool, "Powder_Particle.plist", {38, 150}, 1);
    // The flowers keep falling after a release; every other tool's burst stops with it.
    Tool_Particle = {Mob_Particle, Soap_Particle, Towel_Particle, Dryer_Particle, Powder_Particle};
    Bubble_Blast_Particle = Add_Particle(this, "BV_Bubble_Blast.plist", {0, 0}, 1);

    scheduleOnce([this](float) { Water_INIT_Action(); }, 0.5f, "Water_INIT_Action");
    return true;
}

void Bath_View::Bath_Tub_Create() {
    Tub_Back = Add_Sprite(this, "BV_Bath_Tub_Back.png", {320, 285});
    Tub_Water_Back = Add_Sprite(Tub_Back, "BV_Tub_Water_Back.png", {304, 199});
    Tub_Water_Front = Add_Sprite(Tub_Back, "BV_Tub_Water_Up.png", {304, 199}, 1);
    for (Sprite* water : {Tub_Water_Back, Tub_Water_Front}) {
        water->setAnchorPoint({0.5f, 0.2f});
        water->setScale(0.7f, 0);
    }
    Tub_Water_Particle[0] =
        Add_Particle(Tub_Water_Back, "Tub_Water_Particle.plist", Centre_Of(Tub_Water_Back) + Vec2{0, 35});
    Tub_Water_Particle[1] = Add_Particle(Tub_Water_Front, "Tub_Water_Particle.plist", Centre_Of(Tub_Water_Front));
    Tap_Particle = Add_Particle(Tub_Back, "Bath_Tap_Particle.plist", {532, 387});
    Tub_Bubble_Particle = Add_Particle(Tub_Water_Front, "BV_Bubble_Particle.plist", {272, 111});
    Tub_Bubble_Particle->setPositionType(ParticleSystem::PositionType::Grouped);

    const Vec2 toys[4] = {{}, {117, 267}, {430, 248}, {280, 231}};
    for (int i = 1; i <= 3; ++i) {
        Tub_Toy[i] = Add_Sprite(Tub_Back, "BV_Toy_" + std::to_string(i) + ".png", toys[i], 1);
        Tub_Toy[i]->setVisible(false);
    }
    const Vec2 flowers[17] = {{},         {74, 146},  {162, 145}, {260, 129}, {368, 138}, {481, 108},
                              {478, 154}, {417, 105}, {213, 124}, {136, 79},  {205, 46},  {74, 90},
                              {297, 50},  {374, 60},  {253, 71},  {429, 80},  {333, 82}};
    for (int i = 1; i <= 16; ++i) {
        const int image = i <= 8 ? i : i - 8;
        Tub_Flower[i] = Add_Sprite(i <= 8 ? Tub_Water_Back : Tub_Water_Front,
                                   "BV_FLOWER_IN_TUB_" + std::to_string(image) + ".png", flowers[i]);
        Tub_Flower[i]->setOpacity(0);
    }
    Tub_Front = Add_Sprite(Tub_Back, "BV_Bath_Tub_Up.png", Centre_Of(Tub_Back), 1);
    Tub_Tap = Add_Sprite(Tub_Back, "BV_Tap.png", {566, 375}, 1);
    Tap_Switch = Add_Sprite(Tub_Back, "BV_Tap_OFF.png", {593, 333}, 1);
    Water_Out_Particle = Add_Particle(Tub_Back, "BV_Water_Out.plist", Centre_Of(Tub_Back), 1);
}

void Bath_View::Character_Create() {
    Rig_Variant variant;
    variant.eyes = Character_Layout(Character_No);
    ::Character_Create(Rig, this, 0, Character_Home + Vec2{500, 0}, 1, variant, Character_No);
    Sprite* body = Rig.Character_Body;
    Sprite* face = Rig.Character_Face;
    Sprite* ear = Rig.Character_Ear;
    body->setVisible(false);

    Extra_Hair[1] = Add_Sprite(ear, "BV_Extra_Hair_1.png", {57, 73});
    Extra_Hair[2] = Add_Sprite(ear, "BV_Extra_Hair_2.png", {355, 76});
    Extra_Hair[3] = Add_Sprite(face, "BV_Extra_Hair_3.png", {207, 162});
    Extra_Hair[4] = Add_Sprite(body, "BV_Extra_Hair_4.png", {112, 133});
    Body_Dirt = Add_Sprite(body, "BV_Ch_Body_Dirt.png", {115, 97});
    Face_Dirt[1] = Add_Sprite(face, "BV_Ch_Face_Dirt_1.png", {199, 80});
    Face_Dirt[2] = Add_Sprite(face, "BV_Ch_Face_Dirt_2.png", {217, 228});
    Tail_Dirt = Add_Sprite(Rig.Character_Tail, "BV_Ch_Tail_Dirt.png", {33, 64});
    Ear_Dirt = Add_Sprite(ear, "BV_Ear_Dirt.png", {205, 75});
    Small_Face_Hair = Add_Sprite(face, "BV_Small_Face_Hair.png", {214, 137});
    Small_Body_Hair = Add_Sprite(body, "BV_Small_Body_Hair.png", {128, 117});
    Diaper_Use = Add_Sprite(body, "BV_Diaper.png", {174, 130});
    Diaper_Use->setVisible(false);
    Shower_Cap_Use = Add_Sprite(face, "BV_Shower_Cap_Use.png", {209, 173});
    Shower_Cap_Use->setVisible(false);
    Shampoo_Liquid = Add_Sprite(face, "BV_Shampoo_Liquid.png", {209, 260});
    Shampoo_Liquid->setScale(0);

    for (int i = 0; i < kSpots; ++i) {
        Node* part = i <= 6    ? static_cast<Node*>(body)
                     : i == 7  ? static_cast<Node*>(Rig.Character_Tail)
                     : i <= 29 ? static_cast<Node*>(face)
                               : static_cast<Node*>(ear);
        Shampoo_Bubble[i] = Add_Sprite(face, "BTV_Shmpoo_Bubbls.png", {});
        Shampoo_Bubble[i]->setScale(0.6f);
        Shampoo_Bubble[i]->setVisible(false);
        Foam_Spot[i] = Add_Sprite(part, "BV_Foam.png", {});
        Foam_Spot[i]->setOpacity(0);
        Water_Drop[i] = Add_Sprite(part, "BV_Water_drop.png", {});
        Water_Drop[i]->setVisible(false);
    }
    Character_Animation(Rig);
    Foam_Position_Method();
}

void Bath_View::Foam_Position_Method() {
    for (int i = 0; i < kSpots; ++i) {
        Foam_Spot[i]->setPosition(kSpotPlaces[i].foam);
        Water_Drop[i]->setPosition(kSpotPlaces[i].foam + Vec2{0, 8});
        Shampoo_Bubble[i]->setPosition(kSpotPlaces[i].bubble);
    }
}

void Bath_View::Enter_Effect() {
    for (int i = 1; i <= 4; ++i) {
        const bool wide = i == 1 || i == 3;
        const Vec2 d = wide ? Vec2{8, 4} : Vec2{-8, 4};
        const float t = wide ? 2.0f : 1.5f;
        Floor_Water[i]->runAction(Repeat::create(
            Sequence::create(MoveBy::create(t, d), MoveBy::create(t, Vec2{-d.x, -d.y})), Node::kRepeatForever));
    }
}

void Bath_View::Water_INIT_Action() {
    for (Sprite* water : {Tub_Water_Back, Tub_Water_Front}) {
        water->runAction(Repeat::create(Sequence::create(MoveBy::create(1, {-8, -8}), MoveBy::create(1, {8, 8}),
                                                         MoveBy::create(1, {8, -8}), MoveBy::create(1, {-8, 8})),
                                        Node::kRepeatForever));
    }
    for (ParticleSystem* p : Tub_Water_Particle) p->resetSystem();
}

// --- helpers

void Bath_View::After(float seconds, const std::string& key, std::function<void()> f) {
    scheduleOnce([f = std::move(f)](float) { f(); }, seconds, key);
}

void Bath_View::Hide_Hints() {
    if (Hand_Indication* hand = Hint()) {
        hand->HideHand();
        hand->HideRound1();
        hand->HideRound2();
        hand->HideArrow1();
    }
}

void Bath_View::Mouth_Action() { ::Mouth_Action(Rig, Character_No); }

Vec2 Bath_View::In_Layer(Node* n) const {
    if (!n->getParent() || n->getParent() == this) return n->getPosition();
    return convertToNodeSpace(n->getParent()->convertToWorldSpace(n->getPosition()));
}

Rect Bath_View::Spot_Box(Node* spot) const {
    const Vec2 c = In_Layer(spot);
    const Size s = spot->getContentSize();
    return {c.x - s.width / 2, c.y - s.height / 2, s.width, s.height};
}

bool Bath_View::Shelf_Touched(Sprite* tool, bool objectTouch) {
    const bool on =
        objectTouch ? Object_Touch(this, tool, Touch_Point) : tool->getBoundingBox().containsPoint(Touch_Point);
    return on && tool->getNumberOfRunningActions() == 0 && tool->isVisible();
}

void Bath_View::Spot_Step_Done() {
    Reset_Began();
    Tool_End();
    Tool_Done_Particle(Tub_Point() + Vec2{0, 50});
    After(0.2f, "Tool_Entry_Exit", [this] { Tool_Entry_Exit(); });
}

bool Bath_View::Held_Meets(const Rect& r) const { return Active_Tool->getBoundingBox().intersectsRect(r); }

bool Bath_View::Bar_Moving() const { return Progress_Bar->getNumberOfRunningActions() > 0; }

void Bath_View::Bar_Add(float percent, float seconds) {
    Progress_Bar->runAction(ProgressTo::create(seconds, Progress_Bar->getPercentage() + percent));
}

bool Bath_View::Touches_Puppy() const {
    Sprite* body = Rig.Character_Body;
    Node* parent = body->getParent();
    const Vec2 world = convertToWorldSpace(Touch_Point);
    // The body's box lies in its parent's space, so the touch is taken there too (the parent is
    // the tub while the puppy sits in it).
    if (parent && body->getBoundingBox().containsPoint(parent->convertToNodeSpace(world))) return true;
    return Rig.Character_Face->getBoundingBox().containsPoint(body->convertToNodeSpace(world));
}

void Bath_View::Pour_Drops(const std::string& image, Vec2 from, int count, float gap) {
    for (int i = 0; i < count; ++i) {
        Sprite* drop = Add_Sprite(this, image, from);
        drop->setVisible(false);
        drop->runAction(Sequence::create(DelayTime::create(static_cast<float>(i) * gap),
                                         CallFunc::create([] { Play_Sound("Drop_SFX.mp3"); }), Show::create(),
                                         MoveBy::create(0.2f, {0, -100}), RemoveSelf::create()));
    }
}

void Bath_View::Shut_Eyes() {
    Rig.Character_Eyeblink->stopAllActions();
    Rig.Character_Eyeblink->setVisible(true);
}

void Bath_View::Rock_Face() {
    Sprite* face = Rig.Character_Face;
    face->stopAllActions();
    face->setRotation(0);
    face->runAction(
        Repeat::create(Sequence::create(RotateBy::create(2, 6), RotateBy::create(2, -6)), Node::kRepeatForever));
}

void Bath_View::Start_Dripping(Sprite* drop) {
    drop->setVisible(true);
    drop->runAction(Repeat::create(
        Sequence::create(Spawn::create(MoveBy::create(1, {0, -25}), ScaleTo::create(1, 0.2f), FadeOut::create(1)),
                         Spawn::create(MoveBy::create(0, {0, 25}), ScaleTo::create(0, 1), FadeIn::create(0)),
                         DelayTime::create(0.3f)),
        Node::kRepeatForever));
}

// --- the step machine

void Bath_View::Step_Action(int old) {
    switch (old) {
        case -1:
            Tool_Indication();
            break;
        case 0:
            Single_Tool_Come(Rig.Character_Body, 0);
            After(1, "Mouth_Action", [this] { Mouth_Action(); });
            break;
        case 1:
            Single_Tool_Come(Mob, 0);
            break;
        case 2:
            Single_Tool_Out(Mob, 0);
            break;
        case 3:
            Plate_Item->setTexture("BV_Plate_Flower.png");
            Plate_IN_Out();
            After(0.6f, "Tool_Indication", [this] { Tool_Indication(); });
            break;
        case 4:
            After(0.5f, "Plate_IN_Out", [this] { Plate_IN_Out(); });
            Single_Tool_Come(Soap_Bottle, 1);
            break;
        case 5:
            Bubble_Label->setVisible(true);
            Scale_In_out(Bubble_Label, 0, 2);
            Bubble_Label->runAction(Sequence::create(DelayTime::create(3), FadeOut::create(3)));
            Progress_Entry_Exit();
            Single_Tool_Out(Soap_Bottle, 1);
            break;
        case 6:
            Progress_Entry_Exit();
            Single_Tool_Come(Soap, 0.5f);
            break;
        case 7:
            Progress_Entry_Exit();
            Single_Tool_Out(Soap, 0.5f);
            break;
        case 8:
            Progress_Entry_Exit();
            Single_Tool_Come(Towel, 0.5f);
            break;
        case 9:
            Progress_Entry_Exit();
            Single_Tool_Out(Towel, 0.5f);
            Toy_Count = 1;
            Plate_Item->setTexture("BV_Toy_Thumb_1.png");
            Plate_Item->setPosition(Plate_Item->getPosition() + Vec2{-150, 25});
            After(1, "Plate_IN_Out", [this] { Plate_IN_Out(); });
            break;
        case 10:
        case 11:
        case 12:
            ++Toy_Count;
            After(0.5f, "Plate_IN_Out", [this] { Plate_IN_Out(); });
            Plate_Item->runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this] {
                                                       Plate_IN_Out();
                                                       After(0.6f, "Tool_Indication", [this] { Tool_Indication(); });
                                                   })));
            break;
        case 13:
            After(0.5f, "Plate_IN_Out", [this] { Plate_IN_Out(); });
            Single_Tool_Come(Shampoo, 1);
            break;
        case 14:
            Single_Tool_Out(Shampoo, 1);
            After(1, "Progress_Entry_Exit", [this] { Progress_Entry_Exit(); });
            break;
        case 15:
            After(0, "Tool_Indication", [this] { Tool_Indication(); });
            break;
        case 16:
            Progress_Entry_Exit();
            Single_Tool_Come(Drayer, 0.5f);
            break;
        case 17:
            Progress_Entry_Exit();
            Single_Tool_Out(Drayer, 0.5f);
            break;
        case 18:
            Single_Tool_Come(Powder, 0.5f);
            break;
        case 19:
            Progress_Entry_Exit();
            Commom_Tool_Done(Powder, Diaper);
            break;
        case 20:
            Finale();
            break;
        default:
            break;
    }
}

void Bath_View::Single_Tool_Come(Node* sprite, float d) {
    sprite->runAction(Sequence::create(DelayTime::create(d), CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }),
                                       Show::create(), EaseBackOut::create(MoveBy::create(1, {-500, 0}))));
    After(d + 1.1f, "Tool_Indication", [this] { Tool_Indication(); });
}

void Bath_View::Single_Tool_Out(Node* sprite, float d) {
    sprite->runAction(Sequence::create(DelayTime::create(d), CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }),
                                       EaseBackIn::create(MoveBy::create(1, {500, 0})), Hide::create()));
    // The bubbles need no hint.
    if (Tool_Step != 6) After(d + 1.1f, "Tool_Indication", [this] { Tool_Indication(); });
}

void Bath_View::Plate_IN_Out() {
    if (Side_Plate->getName() == "OUT") {
        Side_Plate->setName("IN");
        Play_Sound("PanelIn.mp3");
        Side_Plate->runAction(Sequence::create(Show::create(), EaseBackOut::create(MoveBy::create(0.5f, {-500, 0}))));
        Plate_Item->setVisible(true);
        if (Tool_Step > 9) {
            Plate_Item->setTexture(Toy_Count == 4 ? std::string("BV_Shower_Cap_Thumb.png")
                                                  : "BV_Toy_Thumb_" + std::to_string(Toy_Count) + ".png");
        }
    } else {
        Side_Plate->setName("OUT");
        Play_Sound("PanelOut.mp3");
        Side_Plate->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5f, {500, 0})), Hide::create()));
    }
}

void Bath_View::Finale() {
    Rig.Character_Body->runAction(Repeat::create(JumpBy::create(0.5f, {0, 0}, 70, 1), 3));
    After(3, "View_Done", [this] { View_Done(); });
}

// --- hints

void Bath_View::Tool_Indication() {
    Hide_Hints();
    Hand_Indication* hand = Hint();
    if (!hand) return;
    auto blink = [hand](Vec2 p, int angle) { hand->Blink(p, angle, 0, 0.6f, -1); };
    switch (Tool_Step) {
        case 0:
            blink(In_Layer(Tap_Switch), 45);
            break;
        case 1:
            blink({Character_Home.x - 30, Character_Home.y + 70}, 45);
            break;
        case 2:
            blink(Mob->getPosition() + Vec2{-25, -60}, 55);
            break;
        case 3:
            blink(Speaker->getPosition(), -45);
            break;
        case 4:
        case 10:
        case 11:
        case 12:
        case 13:
            blink(Side_Plate->getPosition() + Vec2{-130, 0}, 45);
            break;
        case 5:
            blink(Soap_Bottle->getPosition() + Vec2{0, 50}, 45);
            break;
        case 7:
            blink(Soap->getPosition() + Vec2{0, 50}, 45);
            break;
        case 9:
            blink(Towel->getPosition() + Vec2{0, 50}, 45);
            break;
        case 14:
            blink(Shampoo->getPosition() + Vec2{0, 50}, 45);
            break;
        case 17:
            blink(Drayer->getPosition() + Vec2{0, 50}, 45);
            break;
        case 8:
        case 16:
            blink({302, 798}, 45);
            break;
        case 15:
            hand->OneWayMove({172, 605}, {360, 620}, 180, 0, 0.5f, -1);
            break;
        case 18:
            hand->Blink(Tub_Back->getPosition() + Vec2{0, 70}, 180, 0, 0.6f, -1);
            break;
        case 19:
            hand->OneWayMove(Powder->getPosition(), Rig.Character_Body->getPosition(), 45, 0, 0.7f, -1);
            break;
        case 20:
            hand->OneWayMove(Diaper->getPosition(), In_Layer(Diaper_Use), 45, 0, 0.7f, -1);
            break;
        default:
            break;
    }
}

void Bath_View::Tap_Indication() {
    Hide_Hints();
    Hand_Indication* hand = Hint();
    if (!hand) return;
    switch (Tool_Step) {
        case 1:
            hand->Blink({322, 400}, 180, 0, 0.7f, -1);
            break;
        case 2:
            for (int i = 1; i <= 4; ++i) {
                if (Floor_Water[i]->getOpacity() != 0) {
                    hand->Blink(Floor_Water[i]->getPosition(), 45, 0, 0.5f, -1);
                    break;
                }
            }
            break;
        case 4:
        case 5:
            hand->Blink({378, 295}, 45, 0, 0.7f, -1);
            break;
        case 7:
        case 8:
        case 9:
        case 16:
        case 17:
        case 19:
            hand->FourMove({232, 551}, {422, 435}, {215, 381}, {408, 349}, 45, 0, 0.6f, -1);
            break;
        case 10:
        case 11:
        case 12:
            if (Toy_Count >= 1 && Toy_Count <= 3) hand->Blink(In_Layer(Tub_Toy[Toy_Count]), 180, 0, 0.6f, -1);
            break;
        case 13:
            hand->Blink(In_Layer(Shower_Cap_Use), 180, 0, 0.6f, -1);
            break;
        case 14:
            hand->Blink(In_Layer(Shampoo_Liquid), 180, 0, 0.6f, -1);
            break;
        case 20:
            hand->Blink(In_Layer(Diaper_Use), 180, 0, 0.6f, -1);
            break;
        case 18:
            hand->Blink({232, 33}, 180, 0, 0.6f, -1);
            break;
        default:
            break;
    }
}

// --- touches

bool Bath_View::Scene_Busy() const {
    return Plate_Item->getNumberOfRunningActions() > 0 || Side_Plate->getNumberOfRunningActions() > 0;
}

void Bath_View::Step_Touch_Began() {
    switch (Tool_Step) {
        case 0:
            if (Object_Touch(this, Tap_Switch, Touch_Point) && Tap_Switch->getTag() == -1) Bath_Tap_Action();
            break;
        case 1:
        case 18:
            Character_Pick();
            break;
        case 2:
            Mob_Click();
            break;
        case 3:
            if (Speaker->getBoundingBox().containsPoint(Touch_Point) && Speaker->getTag() == -1) Speaker_Action();
            break;
        case 4:
            Flower_Plate_Click();
            break;
        case 5:
            Soap_Bottle_Click();
            break;
        case 7:
            Soap_Click();
            break;
        case 8:
        case 16:
            Shower_Click();
            break;
        case 9:
            Towel_Click();
            break;
        case 10:
        case 11:
        case 12:
        case 13:
            Toy_Click();
            break;
        case 14:
            Shampoo_Click();
            break;
        case 15:
            Rub_Click();
            break;
        case 17:
            Drayer_Click();
            break;
        case 19:
            Powder_Click();
            break;
        case 20:
            Diaper_Click();
            break;
        default:
            break;
    }
    Bubble_Blast_Action();
}

Vec2 Bath_View::Held_Tool_Position(Vec2 touch) {
    switch (Tool_Step) {
        case 1:
        case 18:
            // The puppy itself is held, not the tool sprite.
            Rig.Character_Body->setPosition(touch);
            return Active_Tool->getPosition();
        case 8:
        case 16: {
            Vec2 p = Shower->getPosition() + (touch - Last_Touch_);
            Last_Touch_ = touch;
            if (p.y <= 800) p.y = 800;
            if (p.y >= 1260) p.y = 1260;
            Shower->setPosition(p);
            return Active_Tool->getPosition();
        }
        case 4:
            if (touch.x <= 520) touch.x = 520;
            return touch;
        default:
            return touch;
    }
}

void Bath_View::Step_Drop_Test() {
    switch (Tool_Step) {
        case 1:
            Character_TO_TUB();
            break;
        case 2:
            Mob_Action();
            break;
        case 4:
            Flower_Plate_Action();
            break;
        case 5:
            Soap_Bottle_Action();
            break;
        case 7:
            Soap_Action();
            break;
        case 8:
            Shower_Action();
            break;
        case 9:
            Towel_Action();
            break;
        case 10:
        case 11:
        case 12:
            Toy_Action();
            break;
        case 13:
            Shower_Cap_Action();
            break;
        case 14:
            Shampoo_Action();
            break;
        case 15:
            Shampoorub_Action();
            break;
        case 16:
            Shampoo_Shower_Action();
            break;
        case 17:
            Drayer_Action();
            break;
        case 18:
            Ch_Tub_To_Floor();
            break;
        case 19:
            Powder_Action();
            break;
        case 20:
            Diaper_Action();
            break;
        default:
            break;
    }
}

Sprite* Bath_View::Return_Thumb() {
    Sprite* body = Rig.Character_Body;
    switch (Tool_Step) {
        case 1:
            body->runAction(MoveTo::create(0.2f, Character_Home));
            return nullptr;
        case 8:
        case 16:
            Shower->runAction(MoveTo::create(0.2f, Shower_Home));
            return nullptr;
        case 15:
            Active_Tool->setVisible(false);
            Active_Tool->setPosition(100000000, 100000000);
            return nullptr;
        case 18: {
            // Back into the tub from where the finger left it, so it glides home instead of jumping.
            const Vec2 world = convertToWorldSpace(body->getPosition());
            Move_Character_Body(Rig, Tub_Back, 0);
            body->setPosition(Tub_Back->convertToNodeSpace(world));
            body->runAction(MoveTo::create(0.2f, Character_Home));
            Character_Animation(Rig);
            return nullptr;
        }
        case 2:
            return Mob;
        case 4:
            return Side_Plate;
        case 5:
            return Soap_Bottle;
        case 7:
            return Soap;
        case 9:
            return Towel;
        case 10:
        case 11:
        case 12:
        case 13:
            return Plate_Item;
        case 14:
            return Shampoo;
        case 17:
            return Drayer;
        case 19:
            Active_Tool->setRotation(0);
            return Powder;
        case 20:
            return Diaper;
        default:
            return nullptr;
    }
}

void Bath_View::Praise_Reaction() {
    if (Tool_Step != 3) Mouth_Action();
}

void Bath_View::After_Reset() {
    Shower_Particle->stopSystem();
    Character_Blink(Rig);
    Sprite* face = Rig.Character_Face;
    face->stopAllActions();
    face->runAction(RotateTo::create(0.5f, 0));
}
