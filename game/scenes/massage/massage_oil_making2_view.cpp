// The mixer's table: the mixer with its jug, the cap beside it and the four mini-bowls.
#include "scenes/massage/massage_oil_making2_view.h"

#include "engine/director.h"
#include "engine/transition.h"
#include "scenes/massage/massage_oil_making2_view1.h"
#include "services/game_state.h"

using namespace engine;

Scene* MassageOilMaking2_View::createScene() { return Create_Scene<MassageOilMaking2_View>(); }

// Unlike the other oil scenes, the mixer starts its steps itself a second in.
MassageOilMaking2_View::MassageOilMaking2_View() : Kitchen_View(true) {
    Frame.enterEffectDelay = 0.5f;
    Frame.firstStepDelay = 1.0f;
}

bool MassageOilMaking2_View::init() {
    if (!Begin_Frame(1, false, MOMV2_Hand, MOMV2_STN)) return false;

    Background = Add_Sprite(this, "MOMV_BG.png", {320, 568});
    // The mixer waits off screen to the right. What goes into the jug is drawn between its back and
    // its front, hidden until poured, each ingredient over the one before.
    Mixer = Add_Sprite(this, "MOMV_Mixer.png", {1348, 490});
    Mixer_Switch = Add_Sprite(Mixer, "MOMV_Mixer_Off.png", {150, 135.5f});
    Mixer_Light = Add_Sprite(Mixer, "MOMV_Mixer_OffLight.png", {235, 188.5f});
    Jug_Back = Add_Sprite(Mixer, "MOMV_Mixer_Jug_Back.png", {168, 363.5f});
    Jug_Leaf = Add_Sprite(Mixer, "MOMV_Mixer_Jug_Leaf.png", {151, 538.5f});
    Jug_Kiwi = Add_Sprite(Mixer, "MOMV_Mixer_Jug_Kiwi.png", {151, 538.5f});
    Jug_Olivira = Add_Sprite(Mixer, "MOMV_Mixer_Jug_Olivira.png", {151, 538.5f});
    Jug_GG = Add_Sprite(Mixer, "MOMV_Mixer_Jug_GG.png", {151, 538.5f});
    for (Sprite* layer : {Jug_Leaf, Jug_Kiwi, Jug_Olivira, Jug_GG}) layer->setVisible(false);
    Jug_Mixing = Add_Sprite(Mixer, "MOMV_Mixer_Jug_Mixing_Anim_1.png", {165, 363.5f});
    Jug_Mixing->setOpacity(0);
    Jug_Front = Add_Sprite(Mixer, "MOMV_Mixer_Jug_Front.png", {168, 363.5f});
    Jug_Cap = Add_Sprite(Mixer, "MOMV_Mixer_Jug_Cap1.png", {154, 485.5f});
    Loose_Cap = Add_Sprite(this, "MOMV_Mixer_Jug_Cap2.png", {247, 899});
    Loose_Cap->setVisible(false);
    Leaf_Thumb = Add_Sprite(this, "MOMV_Leaf_Thumb.png", {1078, 198});
    Kiwi_Thumb = Add_Sprite(this, "MOMV_Kiwi_Thumb.png", {1238, 198});
    Olivira_Thumb = Add_Sprite(this, "MOMV_Olivira_Thumb.png", {1398, 198});
    GG_Thumb = Add_Sprite(this, "MOMV_GG_Thumb.png", {1558, 198});

    Finish_Frame();
    Bowl_Leaf = Add_Sprite(Active_Tool, "MOMV_MiniBowel_Leaf.png", {98, 66});
    Bowl_Kiwi = Add_Sprite(Active_Tool, "MOMV_MiniBowel_Kiwi.png", {98, 66});
    Bowl_Olivira = Add_Sprite(Active_Tool, "MOMV_MiniBowel_Olivira.png", {98, 66});
    Bowl_GG = Add_Sprite(Active_Tool, "MOMV_MiniBowel_GG.png", {98, 66});
    Bowl_Front = Add_Sprite(Active_Tool, "MOMV_MiniBowel_Front.png", {98, 66});
    for (Sprite* part : {Bowl_Leaf, Bowl_Kiwi, Bowl_Olivira, Bowl_GG, Bowl_Front}) part->setVisible(false);
    Build_Steps();
    return true;
}

// The recipe goes on at the stove.
void MassageOilMaking2_View::Finish_Sub_Scene() {
    Director::getInstance()->replaceScene(MassageOilMaking2_View1::createScene(), Transition::fade(0.5f));
}
