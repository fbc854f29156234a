// The first oil's stove: the four oils and the two bowls of herbs, and the pan they go into.
#include "scenes/massage/massage_oil_making1_view.h"

#include "scenes/massage/massage_oil_making1_view1.h"
#include "services/game_state.h"

using namespace engine;

Scene* MassageOilMaking1_View::createScene() { return Create_Scene<MassageOilMaking1_View>(); }

// The base gets the function that creates the pouring scene, so no such scene is built here.
MassageOilMaking1_View::MassageOilMaking1_View() : Stove_View(&MassageOilMaking1_View1::createScene) {}

bool MassageOilMaking1_View::init() {
    if (!Begin_Frame(1, false, MOMV1_Hand, MOMV1_STN)) return false;

    Build_Stove([this](Sprite* pan) {
        const Vec2 middle{234.5f, 89.5f};
        Pan_Musterd_Oil = Add_Sprite(pan, "MOMV_Pan_Musterd_Oil.png", middle);
        Pan_Custer_Oil = Add_Sprite(pan, "MOMV_Pan_Custer_Oil.png", middle);
        Pan_Coconut_Oil = Add_Sprite(pan, "MOMV_Pan_Coconut_Oil.png", middle);
        Pan_Sesame_Oil = Add_Sprite(pan, "MOMV_Pan_Sesame_Oil.png", middle);
        // Scale 0 matters for a layer filled by `Drops_Into`: it adds 0.25 to the current scale
        // for each of four drops, so only a start at 0 ends at 1.
        for (Sprite* oil : {Pan_Musterd_Oil, Pan_Custer_Oil, Pan_Coconut_Oil, Pan_Sesame_Oil}) oil->setScale(0);
        Pan_Item1 = Add_Sprite(pan, "MOMV_Pan_Item1.png", middle);
        Pan_Item2 = Add_Sprite(pan, "MOMV_Pan_Item2.png", middle);
        Pan_Red_Mixing = Add_Sprite(pan, "MOMV_Pan_Red_Mixing.png", middle);
        for (Sprite* layer : {Pan_Item1, Pan_Item2, Pan_Red_Mixing}) layer->setOpacity(0);
    });

    // The table's sprites start 1000 to the right of their places: the bottle at 1100 comes to
    // rest at 100.
    Musterd_Oil_Thumb = Add_Sprite(this, "MOMV_Musterd_Oil_Thumb.png", {1100, 222});
    Custer_Oil_Thumb = Add_Sprite(this, "MOMV_Custer_Oil_Thumb.png", {1250, 222});
    Coconut_Oil_Thumb = Add_Sprite(this, "MOMV_Coconut_Oil_Thumb.png", {1400, 222});
    Sesame_Oil_Thumb = Add_Sprite(this, "MOMV_Sesame_Oil_Thumb.png", {1550, 222});
    // The bowls' places, x 219 and 429, lie among those of the bottles, so the bottles have to
    // leave first.
    Item1_Thumb = Add_Sprite(this, "MOMV_Item1_Thumb1.png", {1219, 193});
    Item2_Thumb = Add_Sprite(this, "MOMV_Item2_Thumb1.png", {1429, 193});

    // The list copies the pointers as they are now, so `Build_Stove` must have filled them before
    // this call.
    Build_Clock({Pan_Musterd_Oil, Pan_Coconut_Oil, Pan_Custer_Oil, Pan_Sesame_Oil, Pan_Item1, Pan_Item2},
                Pan_Red_Mixing);
    Finish_Frame();
    // These hang on the held tool and move with it. The rim is added after the herbs so that it
    // covers them.
    Bowl_Item1 = Add_Sprite(Active_Tool, "MOMV_Bowel_Item1.png", {98, 92});
    Bowl_Item2 = Add_Sprite(Active_Tool, "MOMV_Bowel_Item2.png", {98, 92});
    Bowl_Front = Add_Sprite(Active_Tool, "MOMV_Small_Bowel_Front.png", {96, 66});
    Held_Parts = {Bowl_Front, Bowl_Item2, Bowl_Item1};
    // Hidden at first, since the bottles use the same tool and carry none of these parts.
    for (Sprite* part : Held_Parts) part->setVisible(false);
    Build_Drops("MOMV_Musterd_Drop.png", "MOMV_Pan_Item1.png");
    Build_Steps();
    return true;
}
