// The bath's room: the tub with its water, tap and toys, the speaker, the floor, the shelf tools, the
// side plate and the held tool's particles.
#include "scenes/care/bath_view.h"

#include "engine/actions.h"
#include "services/effects.h"
#include "services/game_state.h"

using namespace engine;

Scene* Bath_View::createScene() { return Create_Scene<Bath_View>(); }

Bath_View::Bath_View() {
    Tool_Scale = 1;
    Frame.flyBackTime = 0.2f;
    Frame.flyBackHold = 0.5f;
    Frame.hintDelay = 0.2f;
    Frame.progressOpen = {610, 568};
}

// A failed Begin_Frame returns before a single room node is made. Creation order counts from here
// on: siblings at equal z are drawn in the order they were added, and Tool_Particles_Create needs
// Active_Tool to exist already.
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
    // Grouped particles travel with their emitter, so the spray stays attached to the shower head
    // while it is dragged.
    Shower_Particle->setPositionType(ParticleSystem::PositionType::Grouped);

    // Entry 0 is filler, so that the index equals the number in the image name. The puddles start
    // at scale 0 and opacity 0, and both must be raised before one can be seen.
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

    Shelf_Create();
    Finish_Frame();
    Tool_Particles_Create();
    Build_Steps();

    After(0.5f, &Bath_View::Water_INIT_Action);
    return true;
}

void Bath_View::Bath_Tub_Create() {
    Tub_Back = Add_Sprite(this, "BV_Bath_Tub_Back.png", {320, 285});
    Tub_Water_Back = Add_Sprite(Tub_Back, "BV_Tub_Water_Back.png", {304, 199});
    Tub_Water_Front = Add_Sprite(Tub_Back, "BV_Tub_Water_Up.png", {304, 199}, 1);
    // Scale y 0 makes the tub look empty. The anchor sits a fifth of the way up the image, so when
    // y grows the water rises mostly upwards. Children of these sprites, such as the flowers, are
    // flattened with them until then.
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
        // The front water, the toys, the tub's front, the tap and its switch share z 1, so this
        // sequence of creation layers them: toys over the water, tub front over the toys.
        Tub_Toy[i] = Add_Sprite(Tub_Back, "BV_Toy_" + std::to_string(i) + ".png", toys[i], 1);
        Tub_Toy[i]->setVisible(false);
    }
    const Vec2 flowers[17] = {{},         {74, 146},  {162, 145}, {260, 129}, {368, 138}, {481, 108},
                              {478, 154}, {417, 105}, {213, 124}, {136, 79},  {205, 46},  {74, 90},
                              {297, 50},  {374, 60},  {253, 71},  {429, 80},  {333, 82}};
    for (int i = 1; i <= 16; ++i) {
        // Sixteen flowers reuse eight images: flower 8 takes image 8 on the back water, flower 9
        // takes image 1 on the front water, and flower 16 takes image 8 there. As children of the
        // water they also sway with it.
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

// The tools wait off screen to the right until their step slides them in.
void Bath_View::Shelf_Create() {
    Mob = Add_Sprite(this, "BV_Mob.png", {1100, 357});
    // The mop is placed by its top right corner, while the other tools stand on their bottom
    // centre, so their y is the height of their base.
    Mob->setAnchorPoint({1, 1});
    Mob->setVisible(false);
    Soap_Bottle = Add_Sprite(this, "BV_Bubble_Bottle.png", {1085, 44});
    Soap_Bottle->setAnchorPoint({0.5f, 0});
    Soap_Bottle->setVisible(false);
    // Pointers to the members let one loop fill them. Both arrays must keep the same order, since
    // only the index pairs a member with its image.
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
    // The name is the plate's state, read and flipped by Plate_IN_Out. It has to agree with the
    // position: "OUT" belongs to x 1120, "IN" to x 620.
    Side_Plate->setName("OUT");
    Plate_Item = Sprite::create();
    Plate_Item->setPosition(Centre_Of(Side_Plate));
    Side_Plate->addChild(Plate_Item);
}

void Bath_View::Tool_Particles_Create() {
    // A z of -1 puts a particle system behind the tool's picture and 1 in front of it. As children
    // of Active_Tool they all follow the finger with it.
    Mob_Particle = Add_Particle(Active_Tool, "BV_Mob_Particle.plist", {120, 42}, -1);
    Flower_Particle = Add_Particle(Active_Tool, "BV_Flower_Particle.plist", {86, 100}, 1);
    Soap_Particle = Add_Particle(Active_Tool, "Soap_Particle.plist", {86, 70}, 1);
    Towel_Particle = Add_Particle(Active_Tool, "Towel_Particle.plist", {70, 53}, -1);
    Dryer_Particle = Add_Particle(Active_Tool, "BV_Dryer_Particle.plist", {10, 120}, 1);
    Powder_Particle = Add_Particle(Active_Tool, "Powder_Particle.plist", {38, 150}, 1);
    // The flowers keep falling after a release; every other tool's burst stops with it.
    Tool_Particle = {Mob_Particle, Soap_Particle, Towel_Particle, Dryer_Particle, Powder_Particle};
    // This one hangs on the layer instead of the held tool, so it does not move when the tool
    // does.
    Bubble_Blast_Particle = Add_Particle(this, "BV_Bubble_Blast.plist", {0, 0}, 1);
}

// Each puddle moves out and back by the same offset, so it never creeps away. Puddles 1 and 3 take
// 4 seconds a round, 2 and 4 take 3 seconds and start the opposite way, which keeps the floor from
// moving as one piece.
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
    // The four moves add up to zero: from its start the water goes to (-8, -8), back, to (8, -8)
    // and back in 4 seconds. Both halves start together and so stay aligned. Run this once only,
    // as a second call would add another endless loop on top.
    for (Sprite* water : {Tub_Water_Back, Tub_Water_Front}) {
        water->runAction(Repeat::create(Sequence::create(MoveBy::create(1, {-8, -8}), MoveBy::create(1, {8, 8}),
                                                         MoveBy::create(1, {8, -8}), MoveBy::create(1, {-8, 8})),
                                        Node::kRepeatForever));
    }
    for (ParticleSystem* p : Tub_Water_Particle) p->resetSystem();
}

// The side plate brings the flowers, the toys and the shower cap, and takes each away once used.
void Bath_View::Plate_IN_Out() {
    // The name flips as the slide starts, not when it ends. The moves are relative, 500 left and
    // 500 right, so the plate returns to its exact place only because the calls alternate.
    if (Side_Plate->getName() == "OUT") {
        Side_Plate->setName("IN");
        Play_Sound("PanelIn.mp3");
        Side_Plate->runAction(Sequence::create(Show::create(), EaseBackOut::create(MoveBy::create(0.5f, {-500, 0}))));
        Plate_Item->setVisible(true);
    } else {
        Side_Plate->setName("OUT");
        Play_Sound("PanelOut.mp3");
        // Hide comes last so that the plate stays visible while it slides out; on the way in, Show
        // comes first for the same reason.
        Side_Plate->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5f, {500, 0})), Hide::create()));
    }
}

bool Bath_View::Scene_Busy() const {
    // True during the plate's half-second slide and while the item on it runs an action of its
    // own.
    return Plate_Item->getNumberOfRunningActions() > 0 || Side_Plate->getNumberOfRunningActions() > 0;
}

// What several steps share

void Bath_View::Praise(Vec2 point) {
    Tool_Done_Particle(point);
    Mouth_Action();
}

// The box is in the space of the held tool's parent, so `r` must be given in that space too.
bool Bath_View::Held_Meets(const Rect& r) const { return Active_Tool->getBoundingBox().intersectsRect(r); }

bool Bath_View::Shelf_Touched(Sprite* tool, bool objectTouch) {
    const bool on =
        objectTouch ? Object_Touch(this, tool, Touch_Point) : tool->getBoundingBox().containsPoint(Touch_Point);
    // Any running action counts as sliding, so an idle animation put on a shelf tool would make it
    // impossible to pick up. The visibility test is needed because a hidden sprite still has a
    // box.
    return on && tool->getNumberOfRunningActions() == 0 && tool->isVisible();
}

void Bath_View::Spot_Step_Done() {
    Reset_Began();
    Tool_End();
    Praise(Tub_Point() + Vec2{0, 50});
    // After() keeps a pending timer, so a second call within these 0.2 seconds does not queue a
    // second Tool_Entry_Exit.
    After(0.2f, &Bath_View::Tool_Entry_Exit);
}

void Bath_View::Pour_Drops(const std::string& image, Vec2 from, int count, float gap) {
    // All drops are created at once, hidden, and each waits its turn. With count 3 and gap 0.2
    // they fall at 0, 0.2 and 0.4 seconds, and the last removes itself at 0.6. A count of 0 makes
    // none.
    for (int i = 0; i < count; ++i) {
        Sprite* drop = Add_Sprite(this, image, from);
        drop->setVisible(false);
        drop->runAction(Sequence::create(DelayTime::create(static_cast<float>(i) * gap),
                                         CallFunc::create([] { Play_Sound("Drop_SFX.mp3"); }), Show::create(),
                                         MoveBy::create(0.2f, {0, -100}), RemoveSelf::create()));
    }
}

Rect Bath_View::Soap_Brush() const {
    const Rect tool = Active_Tool->getBoundingBox();
    // A 30 by 30 square centred on the tool: with the box centre at (200, 300) it covers x 185 to
    // 215 and y 285 to 315.
    return {tool.midX() - 15, tool.midY() - 15, 30, 30};
}

Rect Bath_View::Rub_Brush() const {
    const Rect tool = Active_Tool->getBoundingBox();
    // The centre is the lower left corner here, so the brush reaches up and to the right: from
    // (200, 300) it covers x 200 to 250 and y 300 to 350.
    return {tool.midX(), tool.midY(), 50, 50};
}

// The strip of air at the dryer's nozzle, its upper-left end.
Rect Bath_View::Blow_Brush() const {
    const Rect tool = Active_Tool->getBoundingBox();
    // With the box's left edge at 100 and its top at 400, this covers x 80 to 110 and y 350 to
    // 400: 20 units in front of the tool and 10 inside its box.
    return {tool.minX() - 20, tool.maxY() - 50, 30, 50};
}

std::optional<Vec2> Bath_View::Aim_At_Spots(std::span<Sprite* const> spots, int state, const Rect& brush) const {
    // The tag holds a spot's state. The first match in array order wins, not the nearest one, and
    // an empty result means that no spot is left in that state. Entries must not be null.
    for (const Sprite* spot : spots) {
        if (spot->getTag() == state) return Aim_Brush_At(spot, brush);
    }
    return std::nullopt;
}
