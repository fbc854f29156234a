// The second oil's stove: the coconut oil, the mixer's jug and the three bowls of herbs, and the pan
// they go into.
#include "scenes/massage/massage_oil_making2_view1.h"

#include "scenes/massage/massage_oil_making2_view2.h"
#include "services/game_state.h"

using namespace engine;

Scene* MassageOilMaking2_View1::createScene() { return Create_Scene<MassageOilMaking2_View1>(); }

// Hands the base the function that creates the next scene, to be called when it is needed.
MassageOilMaking2_View1::MassageOilMaking2_View1() : Stove_View(&MassageOilMaking2_View2::createScene) {}

bool MassageOilMaking2_View1::init() {
    if (!Begin_Frame(1, false, MOMV21_Hand, MOMV21_STN)) return false;

    Build_Stove([this](Sprite* pan) {
        const Vec2 middle{234.5f, 89.5f};
        Pan_Coconut_Oil = Add_Sprite(pan, "MOMV_Pan_Coconut_Oil.png", middle);
        Pan_Mixer_Oil = Add_Sprite(pan, "MOMV_Pan_Mixer_Oil.png", middle);
        // The oils grow to full size, the mixer's in one `ScaleTo` run by `Juice_Action`; the
        // herbs and the mixture below keep their size and start transparent instead.
        for (Sprite* oil : {Pan_Coconut_Oil, Pan_Mixer_Oil}) oil->setScale(0);
        Pan_Item1 = Add_Sprite(pan, "MOMV2_Pan_Item1.png", middle);
        Pan_Item2 = Add_Sprite(pan, "MOMV2_Pan_Item2.png", middle);
        Pan_Item3 = Add_Sprite(pan, "MOMV2_Pan_Item3.png", middle);
        Pan_Green_Mixing = Add_Sprite(pan, "MOMV_Pan_Green_Mixing.png", middle);
        for (Sprite* layer : {Pan_Item1, Pan_Item2, Pan_Item3, Pan_Green_Mixing}) layer->setOpacity(0);
    });

    Coconut_Oil_Thumb = Add_Sprite(this, "MOMV_Coconut_Oil_Thumb.png", {1184, 216});
    // The mixer's jug as it was left: full, its cap on.
    Jug_Thumb = Add_Sprite(this, "MOMV_Mixer_Jug_Back.png", {1461, 245});
    // The same 0.8 that `Jug_Step` gives the held jug, so its size doesn't jump when it is picked
    // up.
    Jug_Thumb->setScale(0.8f);
    // Kept in a field because `Juice_Action` hides it once the jug is poured. It is added before
    // the front and the cap, so they are drawn over it.
    Jug_Thumb_Oil = Add_Sprite(Jug_Thumb, "MOMV_Mixer_Jug_Mixing_Anim_4.png", {148.25f, 139.25f});
    Add_Sprite(Jug_Thumb, "MOMV_Mixer_Jug_Front.png", Centre_Of(Jug_Thumb));
    Add_Sprite(Jug_Thumb, "MOMV_Mixer_Jug_Cap1.png", {134.5f, 269.25f});
    // The three bowls come to rest at x 111, 311 and 511, where the bottle and the jug stood
    // before them.
    Item1_Thumb = Add_Sprite(this, "MOMV21_Item1_Thumb.png", {1111, 211});
    Item2_Thumb = Add_Sprite(this, "MOMV21_Item2_Thumb.png", {1311, 211});
    Item3_Thumb = Add_Sprite(this, "MOMV21_Item3_Thumb.png", {1511, 211});

    // Needs the pan's layers, so it comes after `Build_Stove`.
    Build_Clock({Pan_Coconut_Oil, Pan_Mixer_Oil, Pan_Item1, Pan_Item2, Pan_Item3}, Pan_Green_Mixing);
    Finish_Frame();
    // One held tool serves as bottle, bowl and jug, so the parts of all the bowls and of the jug
    // hang on it together, and each step shows its own.
    Bowl_Item1 = Add_Sprite(Active_Tool, "MOMV21_Bowel_Item1.png", {79.5f, 66});
    Bowl_Item2 = Add_Sprite(Active_Tool, "MOMV21_Bowel_Item2.png", {79.5f, 66});
    Bowl_Item3 = Add_Sprite(Active_Tool, "MOMV21_Bowel_Item3.png", {79.5f, 66});
    Bowl_Front = Add_Sprite(Active_Tool, "MOMV21_Bowel_Up.png", {79.5f, 66});
    Jug_Oil = Add_Sprite(Active_Tool, "MOMV_Mixer_Jug_Mixing_Anim_4.png", {2.75f, 144.25f});
    // Anchored at its left edge, the oil shrinks toward that edge as it drains, while
    // `Juice_Action` moves it by (70, 160), from (2.75, 144.25) to (72.75, 304.25).
    Jug_Oil->setAnchorPoint({0, 0.5f});
    Jug_Front = Add_Sprite(Active_Tool, "MOMV_Mixer_Jug_Front.png", {147.75f, 148});
    Jug_Cap = Add_Sprite(Active_Tool, "MOMV_Mixer_Jug_Cap1.png", {134.5f, 269.25f});
    Held_Parts = {Jug_Cap, Jug_Front, Jug_Oil, Bowl_Item1, Bowl_Item2, Bowl_Item3, Bowl_Front};
    for (Sprite* part : Held_Parts) part->setVisible(false);
    Oil_Drop_Particle = Add_Particle(this, "MOMV_Coconet_oil_drop_particls.plist", {322, 705}, 2);
    Jug_Flow = Add_Sprite(this, "MOMV_Mixer_Jug_Flow_Anim_1.png", {316, 665}, 2);
    // Scaled like the jug it flows from. `Juice_Action` shows it for the pouring and hides it
    // again.
    Jug_Flow->setScale(0.8f);
    Jug_Flow->setVisible(false);
    Build_Drops("MOMV_Use_CoconetDrop.png", "MOMV2_Pan_Item1.png");
    // Stays last, as the steps copy the pointers set above.
    Build_Steps();
    return true;
}
