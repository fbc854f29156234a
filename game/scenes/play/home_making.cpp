// The home chores' yard and house: the lawn with its leaves and trash, the bin, the cutter, the wood
// pieces and their places on the house frame, the home items, the puppy, the bowls and the
// decoration buttons; and what several steps share.
#include "scenes/play/home_making.h"

#include "engine/actions.h"
#include "engine/engine.h"
#include "scenes/skeleton_puppy.h"
#include "services/effects.h"
#include "services/game_state.h"

using namespace engine;

Scene* HomeMaking::createScene() { return Create_Scene<HomeMaking>(); }

HomeMaking::HomeMaking() {
    Tool_Scale = 1;
    Frame.overlayZ = 5;
    Frame.flyBackTime = 0.2f;
    Frame.hintDelay = 0.2f;
    Frame.praiseGateTime = 5;
    Frame.progressBackImage = "MV_Progressbar_Back.png";
    Frame.progressFillImage = "MV_Progressbar_Fill.png";
    Frame.progressOpen = {610, 568};
    Frame.progressRotated = false;
    Frame.progressMidpoint = {0, 0};
    Frame.progressChangeRate = {0, 1};
}

bool HomeMaking::init() {
    Name_Store();
    if (!Begin_Frame(1, true, HM_Hand, HM_STN)) return false;

    Background = Add_Sprite(this, "HM_BG.png", {320, 568});
    // The backdrop times the praise, so every reset of a step ends the wait for the next voice.
    Praise_Gate = Background;
    Grass_Floor = Add_Sprite(this, "HM_Grass_Floor.png", {311, 407});
    Grass_Floor->setOpacity(0);
    Home_Thumb = Add_Sprite(this, Home_Thumb_Image[1], {310, -392});
    Yard_Create();
    House_Create();
    Character_Create();
    Bowls_Create();
    const Vec2 buttons[4] = {{}, {150, 80}, {320, 80}, {490, 80}};
    for (int k = 1; k <= 3; ++k) {
        Decor_Button[k] = Add_Sprite(this, "HM_Decoration_Item_" + std::to_string(k) + ".png", buttons[k]);
        Decor_Button[k]->setScale(0);
        Decor_Button[k]->setVisible(false);
    }

    Finish_Frame();
    // The held tool passes over the curtains and the puppy, under the hint layer and the overlay.
    Active_Tool->setLocalZOrder(4);
    Cutter_Particle = Add_Particle(Active_Tool, "CutterMachine_Particle.plist", {25, 18}, 1);
    Tool_Particle = {Cutter_Particle};
    Jug_Particle = Add_Particle(this, "Jug_Particle.plist", {125, 343}, 4);
    Food_Particle = Add_Particle(this, "Food_Particle.plist", {498, 338}, 4);
    Build_Steps();
    return true;
}

void HomeMaking::Name_Store() {
    const char* const pieces[8] = {"",
                                   "HM_Wood_Part_1.png",
                                   "HM_Wood_Part_1.png",
                                   "HM_Wood_Part_1.png",
                                   "HM_Wood_Part_1.png",
                                   "HM_Wood_Part_2.png",
                                   "HM_Wood_Part_3.png",
                                   "HM_Wood_Part_4.png"};
    const char* const slots[8] = {"",
                                  "HM_Wood_Part_Use_1.png",
                                  "HM_Wood_Part_Use_1.png",
                                  "HM_Wood_Part_Use_2.png",
                                  "HM_Wood_Part_Use_2.png",
                                  "HM_Wood_Part_Use_3.png",
                                  "HM_Wood_Part_Use_4.png",
                                  "HM_Wood_Part_Use_5.png"};
    for (int n = 1; n <= 7; ++n) {
        Wood_Piece_Image[n] = pieces[n];
        Wood_Slot_Image[n] = slots[n];
    }
    const char* const items[10] = {"",
                                   "HM_Curtain_Move_1.png",
                                   "HM_Curtain_Move_2.png",
                                   "HM_Curtain_Move_3.png",
                                   "HM_Curtain_Move_4.png",
                                   "HM_Badsheet_Thumb.png",
                                   "HM_Curtain_Move_5.png",
                                   "HM_Curtain_Move_6.png",
                                   "HM_Pillow_Use.png",
                                   "HM_Decor_Thumb.png"};
    const char* const thumbs[10] = {"",
                                    "HM_Curtain_Thumb_1.png",
                                    "HM_Curtain_Thumb_1.png",
                                    "HM_Curtain_Thumb_1.png",
                                    "HM_Curtain_Thumb_2.png",
                                    "HM_Badsheet_Thumb.png",
                                    "HM_Curtain_Thumb_3.png",
                                    "HM_Curtain_Thumb_3.png",
                                    "HM_Pillow_Thumb.png",
                                    "HM_Decor_Thumb.png"};
    for (int n = 1; n <= 9; ++n) {
        Home_Item_Image[n] = items[n];
        Home_Thumb_Image[n] = thumbs[n];
    }
}

// The leaves pulse on the lawn from the start; the trash lies still until the leaves are done. The
// bin and the cutter wait off screen to the left, the wood pieces are hidden until they pop in.
void HomeMaking::Yard_Create() {
    const Vec2 leaves[9] = {{},         {128, 442}, {544, 257}, {502, 92}, {559, 451},
                            {403, 180}, {242, 340}, {372, 469}, {555, 363}};
    const Vec2 trash[7] = {{}, {144, 362}, {220, 486}, {369, 375}, {317, 246}, {345, 87}, {558, 183}};
    for (int n = 1; n <= 8; ++n) {
        Leaf_Item[n] = Add_Sprite(this, "HM_Leaf_" + std::to_string(n) + ".png", leaves[n]);
        Scale_In_out(Leaf_Item[n], 0.3f * static_cast<float>(n), -1);
        if (n <= 6) Trash_Item[n] = Add_Sprite(this, "HM_Trash_" + std::to_string(n) + ".png", trash[n]);
    }

    Dustbin = Add_Sprite(this, "HM_Leaf_TrashBack.png", {-867, 182});
    Dustbin->setVisible(false);
    Dustbin_Front = Add_Sprite(Dustbin, "HM_Leaf_TrashFront.png", Centre_Of(Dustbin), 1);
    Dustbin_Cap = Add_Sprite(Dustbin, "HM_Leaf_Trash_Close_Cap.png", Centre_Of(Dustbin));

    Cutter_Thumb = Add_Sprite(this, "HM_Cutter_Thumb.png", {-850, 140});
    Cutter_Thumb->setVisible(false);

    const Vec2 pieces[8] = {{}, {293, 218}, {355, 167}, {275, 108}, {343, 47}, {313, 197}, {227, 125}, {384, 134}};
    const Vec2 slots[8] = {{}, {86, 519}, {556, 519}, {149, 573}, {491, 575}, {319, 739}, {109, 727}, {531, 728}};
    // Each slot before its piece, so a piece is drawn over the slots made before it.
    for (int n = 1; n <= 7; ++n) {
        Wood_Slot[n] = Add_Sprite(this, Wood_Slot_Image[n], slots[n]);
        Wood_Slot[n]->setVisible(false);
        Wood_Piece[n] = Add_Sprite(this, Wood_Piece_Image[n], pieces[n]);
        Wood_Piece[n]->setScale(0);
        Wood_Piece[n]->setVisible(false);
    }
}

// The home items wait hidden at their places; the curtains in front are drawn over the puppy.
void HomeMaking::House_Create() {
    const Vec2 places[10] = {{},         {322, 579}, {115, 535}, {532, 531}, {319, 719},
                             {326, 396}, {154, 528}, {493, 519}, {320, 505}, {321, 689}};
    const int z[10] = {0, 0, 0, 0, 3, 0, 2, 2, 0, 3};
    for (int n = 1; n <= 9; ++n) {
        Home_Item[n] = Add_Sprite(this, Home_Item_Image[n], places[n], z[n]);
        Home_Item[n]->setVisible(false);
    }
}

// The puppy the child chose waits off the right edge, walking on the spot.
void HomeMaking::Character_Create() {
    Character_Skeleton = Add_Skeleton_Puppy(this, Character_No, Dog_Point + Vec2{500, 0}, 0.8f, "idle_walk", 3);
    Character_Skeleton->setVisible(false);
}

void HomeMaking::Bowls_Create() {
    Water_Bowl = Add_Sprite(this, "HM_Water_Bowl_Back.png", {141, 199});
    Water_Bowl->setVisible(false);
    // The water rises from the bowl's floor.
    Water_Fill = Add_Sprite(Water_Bowl, "HM_Water.png", Centre_Of(Water_Bowl) + Vec2{-2, 12});
    Water_Fill->setAnchorPoint({0.5f, 0});
    Water_Fill->setScale(0);
    Water_Bowl_Front = Add_Sprite(Water_Bowl, "HM_Water_Bowl_Up.png", Centre_Of(Water_Bowl));

    Food_Bowl = Add_Sprite(this, "HM_Bowl_Back.png", {500, 199});
    Food_Bowl->setVisible(false);
    const Vec2 food[9] = {{}, {104, 87}, {139, 80}, {70, 75}, {70, 76}, {81, 86}, {120, 83}, {102, 72}, {62, 84}};
    for (int n = 1; n <= 8; ++n) {
        Bowl_Food[n] = Add_Sprite(Food_Bowl, "HM_Bowl_Food.png", food[n]);
        Bowl_Food[n]->setVisible(false);
    }
    Food_Bowl_Front = Add_Sprite(Food_Bowl, "HM_Bowl_Up.png", Centre_Of(Food_Bowl));

    Water_Jug = Add_Sprite(this, "HM_Jug_1.png", {304, -351});
    Water_Jug->setVisible(false);
    Food_Packet = Add_Sprite(this, "HM_FoodPacket_Thumb.png", {298, -377});
    Food_Packet->setVisible(false);
}

bool HomeMaking::Scene_Busy() const { return Character_Skeleton->getNumberOfRunningActions() > 0; }

// What several steps share

// The used tool leaves to the left and the next one comes in from there; `arrived` runs as it shows.
void HomeMaking::Commom_Tool_Done(Node* out, Node* in, std::function<void()> arrived) {
    Play_Sound("Tool_Exit.mp3");
    Active_Tool->runAction(EaseBackIn::create(MoveBy::create(1, {-1200, 0})));
    out->runAction(
        Sequence::create(DelayTime::create(0.2f), EaseBackIn::create(MoveBy::create(1, {-1000, 0})), Hide::create()));
    in->runAction(Sequence::create(DelayTime::create(1.2f), Show::create(), CallFunc::create([arrived] {
                                       Play_Sound("Tool_Exit.mp3");
                                       if (arrived) arrived();
                                   }),
                                   EaseBackOut::create(MoveBy::create(1, {1000, 0}))));
    After(2.3f, &HomeMaking::Tool_Indication);
}

// The tap of what is not picked up as a tool (the puppy, a decoration button), which like a pick-up
// drops a hint still waiting to show.
void HomeMaking::Tap_Sound() {
    Cancel(&HomeMaking::Tool_Indication);
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
}

void HomeMaking::Touch_Enable() { Engine::current().events().setEnabled(true); }

bool HomeMaking::Held_Meets(const Rect& r) const { return Active_Tool->getBoundingBox().intersectsRect(r); }

Rect HomeMaking::Held_Middle() const {
    const Rect held = Active_Tool->getBoundingBox();
    return {held.midX() - 7, held.midY() - 7, 14, 14};
}

bool HomeMaking::Touched(const Node* node) const {
    return node->isVisible() && node->getBoundingBox().containsPoint(Touch_Point);
}

void HomeMaking::Start_Blinking(Sprite* place) {
    place->setVisible(true);
    place->runAction(RepeatForever::create(
        Sequence::create(TintTo::create(0.15f, 100, 100, 100), TintTo::create(0.15f, 210, 159, 10))));
}

void HomeMaking::Stop_Blinking(Sprite* place, bool shown) {
    place->stopAllActions();
    place->setVisible(shown);
    place->setColor({255, 255, 255});
}

void HomeMaking::Pop_In(Node* node, float delay) {
    node->runAction(Sequence::create(DelayTime::create(delay), Show::create(),
                                     CallFunc::create([] { Play_Sound("Button_Scale.mp3"); }),
                                     EaseBackOut::create(ScaleTo::create(0.5f, 1))));
}

void HomeMaking::Rise(Node* tool) {
    tool->runAction(Sequence::create(DelayTime::create(1), Show::create(),
                                     CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }),
                                     MoveBy::create(0.5f, {0, 500})));
}

void HomeMaking::Sink(Node* tool) {
    tool->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }),
                                     MoveBy::create(0.5f, {0, -500}), Hide::create()));
}

void HomeMaking::Tip_Over(Vec2 over, float tilt, Action* pouring, Sprite* bowl) {
    Active_Tool->runAction(Sequence::create(MoveTo::create(0.2f, over), RotateBy::create(0.2f, tilt), pouring,
                                            RotateBy::create(0.2f, -tilt), CallFunc::create([this, bowl] {
                                                Tool_Done_Particle(bowl->getPosition());
                                                Character_Jump();
                                                Tool_End();
                                                After(0.2f, &HomeMaking::Tool_Entry_Exit);
                                            })));
}
