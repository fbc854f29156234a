#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/activity_frame.h"

namespace skeleton {
class SkeletonAnimation;
}

// Level 7, the home chores: the child puts eight leaves and six pieces of trash into the bin, mows
// the lawn, puts seven wood pieces onto the house frame, carries nine home items to their places,
// drags the puppy to its spot, pours its water, shakes out its food and taps three decoration
// buttons that change the look of three items; then the overlay's Done button ends the level.
//
// home_making.cpp builds the yard and the house, home_making_yard.cpp holds the steps outside (bin,
// lawn, wood) and home_making_house.cpp those inside (home items, puppy, bowls, decorations), each
// step one block, in the order the child plays them.
class HomeMaking : public Activity_Frame {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "HomeMaking"; }

    // The yard
    engine::Sprite* Grass_Floor = nullptr;  // its opacity is the mowing; also the gate of the puppy's bark
    engine::Sprite* Wood_Slot[8] = {};      // 1..7
    engine::Sprite* Leaf_Item[9] = {};      // 1..8
    engine::Sprite* Trash_Item[7] = {};     // 1..6
    engine::Sprite* Dustbin = nullptr;
    engine::Sprite* Dustbin_Front = nullptr;
    engine::Sprite* Dustbin_Cap = nullptr;
    engine::Sprite* Cutter_Thumb = nullptr;
    engine::Sprite* Wood_Piece[8] = {};  // 1..7

    // The house
    engine::Sprite* Home_Item[10] = {};  // 1..9
    engine::Sprite* Home_Thumb = nullptr;
    engine::Sprite* Water_Jug = nullptr;
    engine::Sprite* Food_Packet = nullptr;
    engine::Sprite* Decor_Button[4] = {};  // 1..3
    engine::Sprite* Water_Bowl = nullptr;
    engine::Sprite* Water_Bowl_Front = nullptr;
    engine::Sprite* Water_Fill = nullptr;
    engine::Sprite* Food_Bowl = nullptr;
    engine::Sprite* Food_Bowl_Front = nullptr;
    engine::Sprite* Bowl_Food[9] = {};  // 1..8
    engine::ParticleSystem* Cutter_Particle = nullptr;
    engine::ParticleSystem* Jug_Particle = nullptr;
    engine::ParticleSystem* Food_Particle = nullptr;

    // The images of the wood pieces and of the home items, filled by Name_Store.
    std::string Wood_Piece_Image[15];  // 1..7
    std::string Wood_Slot_Image[15];   // 1..7: the placed look, which a held piece shows too
    std::string Home_Item_Image[20];   // 1..9
    std::string Home_Thumb_Image[20];  // 1..9

    // Where the puppy stands after walking in, and goes back to when dropped elsewhere.
    engine::Vec2 Dog_Point{496, 8};
    skeleton::SkeletonAnimation* Character_Skeleton = nullptr;
    // The look each decoration button gave its item last, per button 1..3.
    int Decor_Look[4] = {0, 2, 1, 1};
    int Wood_Count = 0;
    int Wood_Index = 0;
    int Wood_Slot_Index = 1;
    int Leaf_Count = 0;
    int Leaf_Index = 0;
    int Trash_Count = 0;
    int Trash_Index = 0;
    int Home_Index = 1;
    bool Done_Shown = false;

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    HomeMaking();
    bool init();

    // The yard and the house
    void Name_Store();
    void Yard_Create();
    void House_Create();
    void Character_Create();
    void Bowls_Create();

    // The steps, in the order they are played
    void Build_Steps();
    // What the leaves and the trash share: the items lying on the lawn, which one is held and how
    // many are in the bin, their image and the lid's open and closed looks.
    struct Bin_Chore {
        engine::Sprite** items;  // 1..last
        int last;
        int* taken;
        int* binned;
        std::string image;  // a printf pattern of the item's number
        std::string openCap;
        std::string closedCap;
    };
    Step Bin_Step(const Bin_Chore& chore);
    Step Leaves_Step();
    Step Trash_Step();
    void Leaf_Dustbin_Action(const Bin_Chore& chore);
    Step Lawn_Step();
    void Cutter_Click();
    void Grass_Cutting_Action();
    // The wood pieces: `slotIndex` names the member that says which slot the held piece goes to.
    Step Wood_Step(int first, int last, float popDelay, float hintAfter, int HomeMaking::*slotIndex);
    void Wood_Click(int HomeMaking::*slotIndex);
    void Wood_Action(engine::Sprite* slot);
    Step Home_Item_Step(bool heldByItsMiddle);
    void Home_Action();
    Step Puppy_Step();
    void Character_Click();
    void Character_Action();
    void Character_Jump();
    Step Bowl_Step(engine::Sprite* tool, const std::string& heldImage, engine::Sprite* bowl);
    Step Water_Step();
    void Jug_Action();
    Step Food_Step();
    void Food_Action();
    Step Decorations_Step();
    void Decor_Click();
    std::optional<engine::Vec2> Next_Decoration() const;
    void View_Done();

    // What several steps share
    void Commom_Tool_Done(engine::Node* out, engine::Node* in, std::function<void()> arrived = {});
    void Tap_Sound();
    void Touch_Enable();
    bool Held_Meets(const engine::Rect& r) const;
    // The middle 14 by 14 of the held jug or packet, which must come over its bowl.
    engine::Rect Held_Middle() const;
    // A node hit by the touch: shown and with the touch in its box.
    bool Touched(const engine::Node* node) const;
    // A placed thing blinks at its place while the piece for it is held, and stops when it comes or
    // goes back.
    static void Start_Blinking(engine::Sprite* place);
    static void Stop_Blinking(engine::Sprite* place, bool shown);
    // Pops in from scale 0 `delay` seconds from now.
    static void Pop_In(engine::Node* node, float delay);
    // Rises from below the screen, or goes down again and hides.
    static void Rise(engine::Node* tool);
    static void Sink(engine::Node* tool);
    // The held jug or packet tips over its bowl at `over` by `tilt` degrees, runs `pouring`, tips
    // back, and the step ends by `bowl`.
    void Tip_Over(engine::Vec2 over, float tilt, engine::Action* pouring, engine::Sprite* bowl);

    // The frame's hooks
    bool Scene_Busy() const override;
};
