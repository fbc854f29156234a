// The home chores' steps, in the order the child plays them, and the yard's steps in blocks: the
// leaves and the trash into the bin, the lawn mown with the cutter, the wood pieces onto the house
// frame. A block gives its step's row and the actions the row names.
#include <algorithm>

#include "engine/actions.h"
#include "engine/random.h"
#include "scenes/play/home_making.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/hand_indication.h"

using namespace engine;

void HomeMaking::Build_Steps() {
    Steps = {Leaves_Step(), Trash_Step(), Lawn_Step(), Wood_Step(1, 4, 1, 1.8f, &HomeMaking::Wood_Slot_Index),
             Wood_Step(5, 7, 0.5f, 1.3f, &HomeMaking::Wood_Index)};
    // The first eight items are held by their middle, the ninth hangs from the finger.
    for (int item = 1; item <= 9; ++item) Steps.push_back(Home_Item_Step(item < 9));
    Steps.push_back(Puppy_Step());
    Steps.push_back(Water_Step());
    Steps.push_back(Food_Step());
    Steps.push_back(Decorations_Step());
}

// The leaves and the trash: each item is carried to the bin, whose lid opens while one is held; an
// item held over the strip just above the bin's middle falls in, and the lid closes.

Activity_Frame::Step HomeMaking::Bin_Step(const Bin_Chore& chore) {
    return {
        .pick_hint =
            [this, chore] {
                for (int n = 1; n <= chore.last; ++n) {
                    if (!chore.items[n]->isVisible()) continue;
                    Hint()->OneWayMove(chore.items[n]->getPosition(), Dustbin->getPosition(), -45, 0, 0.6f, -1);
                    return;
                }
            },
        .began =
            [this, chore] {
                for (int n = 1; n <= chore.last; ++n) {
                    if (!Touched(chore.items[n])) continue;
                    *chore.taken = n;
                    Click_Common_Action(chore.items[n], chore.image + std::to_string(n) + ".png", Touch_Point);
                    Dustbin_Cap->setTexture(chore.openCap);
                    Play_Sound("door_open.mp3");
                    return;
                }
            },
        .moved = [this, chore] { Leaf_Dustbin_Action(chore); },
        .released =
            [this, chore] {
                Dustbin_Cap->setTexture(chore.closedCap);
                Play_Sound("door_close.mp3");
            },
        .aim = [this] { return convertToWorldSpace(Dustbin->getPosition()); },
    };
}

Activity_Frame::Step HomeMaking::Leaves_Step() {
    Step step = Bin_Step({Leaf_Item, 8, &Leaf_Index, &Leaf_Count, "HM_Leaf_", "HM_Leaf_Trash_Open_Cap.png",
                          "HM_Leaf_Trash_Close_Cap.png"});
    step.enter = [this] {
        Dustbin->runAction(Sequence::create(CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }), Show::create(),
                                            EaseBackOut::create(MoveBy::create(0.5f, {1000, 0}))));
        After(0.51f, &HomeMaking::Tool_Indication);
    };
    return step;
}

Activity_Frame::Step HomeMaking::Trash_Step() {
    Step step = Bin_Step(
        {Trash_Item, 6, &Trash_Index, &Trash_Count, "HM_Trash_", "HM_Trash_Open_Cap.png", "HM_Trash_Close_Cap.png"});
    step.enter = [this] {
        for (int n = 1; n <= 6; ++n) Scale_In_out(Trash_Item[n], 0.2f * static_cast<float>(n), -1);
        // The leaf bin goes and comes back as the trash bin.
        Commom_Tool_Done(Dustbin, Dustbin, [this] {
            Dustbin->setTexture("HM_TrashBack.png");
            Dustbin_Front->setTexture("HM_TrashFront.png");
            Dustbin_Cap->setTexture("HM_Trash_Close_Cap.png");
        });
    };
    return step;
}

void HomeMaking::Leaf_Dustbin_Action(const Bin_Chore& chore) {
    const Rect bin = Dustbin->getBoundingBox();
    if (!Held_Meets({bin.midX() - 20, bin.midY() + 20, 40, 20})) return;
    Reset_Began();
    Active_Tool->setVisible(false);
    // Touches wait until the item has fallen in.
    Active_Tool->runAction(DelayTime::create(0.6f));
    Play_Sound("Tool_Exit.mp3");

    const double u = static_cast<double>(engine::arc4random()) / 4294967296.0;
    const float x = Dustbin->getContentSize().width / 2 - 30 + static_cast<float>(u * 60);
    Sprite* fallen = Add_Sprite(Dustbin, chore.image + std::to_string(*chore.taken) + ".png", {x, 250});
    fallen->runAction(
        Spawn::create(MoveBy::create(0.5f, {0, -100}), RotateBy::create(0.5f, 180), ScaleTo::create(0.5f, 0.7f)));
    ++*chore.binned;

    Dustbin_Cap->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this, chore] {
                                                Tool_Done_Particle(Dustbin->getPosition());
                                                Play_Sound("door_close.mp3");
                                                Dustbin_Cap->setTexture(chore.closedCap);
                                                if (*chore.binned == chore.last) {
                                                    Tool_Entry_Exit();
                                                } else {
                                                    Tool_Indication();
                                                }
                                            })));
}

// The lawn: the cutter mows while it is held over the lawn, one shade of green a move, until the mown
// lawn shows in full; the bar shows the mowing.

Activity_Frame::Step HomeMaking::Lawn_Step() {
    return {
        .enter = [this] { Commom_Tool_Done(Dustbin, Cutter_Thumb); },
        .pick_hint =
            [this] { Hint()->OneWayMove(Cutter_Thumb->getPosition(), Grass_Floor->getPosition(), -45, 0, 0.6f, -1); },
        .drop_hint =
            [this] {
                Hint()->FourMove({190, 445}, {274, 366}, {454, 458}, {540, 381}, 45, 0, 0.6f, -1);
            },
        .began = [this] { Cutter_Click(); },
        // The cutter stays on the lawn: its lower edge goes no higher than the lawn's far end.
        .follow = [this](Vec2 touch) { Active_Tool->setPosition(touch.x, std::min(touch.y, 480.0f)); },
        .moved = [this] { Grass_Cutting_Action(); },
        .home = Cutter_Thumb,
        .leave =
            [this] {
                Cutter_Thumb->runAction(
                    Sequence::create(DelayTime::create(0.5f), CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }),
                                     EaseBackIn::create(MoveBy::create(0.5f, {-1000, 0})), Hide::create()));
            },
    };
}

void HomeMaking::Cutter_Click() {
    if (!Touched(Cutter_Thumb)) return;
    Click_Common_Action(Cutter_Thumb, "HM_Cutter_Use.png", Touch_Point);
    Active_Tool->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.1f, 1, 1.06f), ScaleTo::create(0.1f, 1))));
    Cutter_Particle->resetSystem();
    Tool_Sound_Id = Play_Sound("GrassCutting.mp3", true);
    Open_Bar_Once(Cutter_Thumb);
}

void HomeMaking::Grass_Cutting_Action() {
    if (Held_Meets({167, 360, 290, 100})) {
        // Once the cutter is on the lawn the child knows the way: the sweeping hand goes.
        if (Hint()) Hint()->HideHand();
        const std::uint8_t mown = Grass_Floor->getOpacity();
        if (mown < 255) Grass_Floor->setOpacity(static_cast<std::uint8_t>(mown + 1));
        Progress_Bar->setPercentage(Progress_Bar->getPercentage() + 0.392f);
    }
    if (Grass_Floor->getOpacity() < 255) return;
    Reset_Began();
    Tool_Done_Particle(Grass_Floor->getPosition());
    Progress_Entry_Exit();
    Tool_End();
    After(0.2f, &HomeMaking::Tool_Entry_Exit);
}

// The wood: the pieces pop in on the ground, and each held piece goes to a place on the house frame
// that blinks while it is held. The four equal pieces of the first batch fill their places in order,
// whichever is taken; in the second batch each piece has its own place.

Activity_Frame::Step HomeMaking::Wood_Step(int first, int last, float popDelay, float hintAfter,
                                           int HomeMaking::*slotIndex) {
    return {
        .enter =
            [this, first, last, popDelay, hintAfter] {
                for (int n = first; n <= last; ++n)
                    Pop_In(Wood_Piece[n], popDelay + 0.24f * static_cast<float>(n - first));
                After(hintAfter, &HomeMaking::Tool_Indication);
            },
        .pick_hint =
            [this] {
                for (int n = 1; n <= 7; ++n) {
                    if (!Wood_Piece[n]->isVisible()) continue;
                    Hint()->TapEffect(Wood_Piece[n]->getPosition(), 0, 0.6f, -1, 180);
                    return;
                }
            },
        .began = [this, slotIndex] { Wood_Click(slotIndex); },
        .moved = [this, slotIndex] { Wood_Action(Wood_Slot[this->*slotIndex]); },
        .released = [this, slotIndex] { Stop_Blinking(Wood_Slot[this->*slotIndex], false); },
        .aim = [this, slotIndex] { return convertToWorldSpace(Wood_Slot[this->*slotIndex]->getPosition()); },
    };
}

void HomeMaking::Wood_Click(int HomeMaking::*slotIndex) {
    for (int n = 1; n <= 7; ++n) {
        if (!Touched(Wood_Piece[n])) continue;
        Wood_Index = n;
        // The held piece shows how it will look in place.
        Click_Common_Action(Wood_Piece[n], Wood_Slot_Image[n], Touch_Point);
        Start_Blinking(Wood_Slot[this->*slotIndex]);
        return;
    }
}

void HomeMaking::Wood_Action(Sprite* slot) {
    if (!Active_Tool->isVisible() || !Held_Meets(slot->getBoundingBox())) return;
    Reset_Began();
    Active_Tool->setVisible(false);
    BridgeClass::Vibrate(30);
    Play_Sound("Tool_Exit.mp3");
    Stop_Blinking(slot, true);
    slot->runAction(JumpBy::create(0.5f, {0, 0}, 25, 2));
    Tool_Done_Particle(slot->getPosition());
    ++Wood_Count;
    if (Wood_Count == 4 || Wood_Count == 7) {
        Tool_Entry_Exit();
        return;
    }
    ++Wood_Slot_Index;
    Tool_Indication();
}
