// The first oil's steps, in the order the child plays them: the stove on, the four oils, the two
// bowls, the clock, the stove out.
#include "scenes/massage/massage_oil_making1_view.h"

using namespace engine;

// Sprite pointers are copied into the steps here, so `init` calls this last; a sprite created
// afterwards would leave a null pointer in its step.
void MassageOilMaking1_View::Build_Steps() {
    const std::vector<Sprite*> oils{Musterd_Oil_Thumb, Custer_Oil_Thumb, Coconut_Oil_Thumb, Sesame_Oil_Thumb};
    const std::vector<Sprite*> bowls{Item1_Thumb, Item2_Thumb};

    // The closing pair is a point just above the bottle's resting place: the thumb stands at (100,
    // 222) once in, and the point is 49 higher.
    Step mustard = Bottle_Step({Musterd_Oil_Thumb,
                                "MOMV_Use_Musterd_Oil1.png",
                                "MOMV_Use_Musterd_Oil2.png",
                                "MOMV_Musterd_Drop.png",
                                Pan_Musterd_Oil,
                                {100, 271}});
    // The four bottles come in together, to rest at x 100, 250, 400 and 550.
    mustard.enter = [this, oils] {
        // This one step brings in all four bottles, so the three bottle steps after it keep the
        // `enter` that `Bottle_Step` gives them. The lambda holds its own copy of `oils`, because
        // it runs after this method has returned.
        Thumbs_In(oils);
        After(1.1f, &MassageOilMaking1_View::Tool_Indication);
    };
    // Both bowls share the held image and the rim; the content, the pan layer and the images are
    // what tell them apart.
    Step firstBowl = Bowl_Step({.thumb = Item1_Thumb,
                                .held = "MOMV_Small_Bowel_Back.png",
                                .content = Bowl_Item1,
                                .front = Bowl_Front,
                                .layer = Pan_Item1,
                                .fallingImage = "MOMV_Pan_Item1.png",
                                .emptyImage = "MOMV_Item1_Thumb2.png",
                                .tipped = 1.5f,
                                .hintFrom = {229, 244}});
    // The bottles leave to the left and the bowls come in after them.
    firstBowl.enter = [this, oils, bowls] {
        // The bowls wait 1.2 s so that they don't cross the leaving bottles. The hint follows at
        // 2.3 s, which is that wait plus the same 1.1 s the bottles are given to arrive.
        Thumbs_Out(oils);
        Thumbs_In(bowls, 1.2f);
        After(2.3f, &MassageOilMaking1_View::Tool_Indication);
    };

    // The list copies its steps, so `mustard` and `firstBowl` need their own `enter` before this
    // point; a later change to either would not reach `Steps`. The order here is the order of
    // play, with the knob turned on first and off last.
    Steps = {
        Knob_Step(true),
        mustard,
        Bottle_Step({Custer_Oil_Thumb,
                     "MOMV_Use_Custer_Oil_1.png",
                     "MOMV_Use_Custer_Oil_2.png",
                     "MOMV_Use_Custer_Drop.png",
                     Pan_Custer_Oil,
                     {247, 271}}),
        Bottle_Step({Coconut_Oil_Thumb,
                     "MOMV_Use_Coconut_Oil_1.png",
                     "MOMV_Use_Coconut_Oil_2.png",
                     "MOMV_Use_CoconetDrop.png",
                     Pan_Coconut_Oil,
                     {400, 271}}),
        Bottle_Step({Sesame_Oil_Thumb,
                     "MOMV_Use_Sesame_Oil_1.png",
                     "MOMV_Use_Sesame_Oil_2.png",
                     "MOMV_Use_Sesame_Drop.png",
                     Pan_Sesame_Oil,
                     {550, 271}}),
        firstBowl,
        Bowl_Step({.thumb = Item2_Thumb,
                   .held = "MOMV_Small_Bowel_Back.png",
                   .content = Bowl_Item2,
                   .front = Bowl_Front,
                   .layer = Pan_Item2,
                   .fallingImage = "MOMV_Pan_Item2.png",
                   .emptyImage = "MOMV_Item2_Thumb2.png",
                   .tipped = 2.2f,
                   .hintFrom = {423, 244},
                   .smokes = true}),
        Clock_Step(bowls, 1.2f),
        Knob_Step(false),
    };
}
