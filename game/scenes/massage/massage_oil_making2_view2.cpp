// The straining table: the big bowl with its layers and the net, the pan of cooked oil, and the net,
// the castor oil and the green tablets to take.
#include "scenes/massage/massage_oil_making2_view2.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "services/effects.h"
#include "services/game_state.h"

using namespace engine;

Scene* MassageOilMaking2_View2::createScene() { return Create_Scene<MassageOilMaking2_View2>(); }

MassageOilMaking2_View2::MassageOilMaking2_View2() = default;

bool MassageOilMaking2_View2::init() {
    if (!Begin_Frame(1, false, MOMV22_Hand, MOMV22_STN)) return false;

    Background = Add_Sprite(this, "MOMV_BG.png", {320, 568});
    // The pan and the bowl wait off screen to the left; the bowl stands over the pan until the pan
    // is taken up and has left again.
    Pan_Back = Add_Sprite(this, "MOMV_Pan_Back.png", {-885, 626}, 1);
    Pan_Back->setAnchorPoint({0.2f, 0.3f});
    Pan_Mixture = Add_Sprite(Pan_Back, "MOMV_Pan_Green_Mixing.png", {234.5f, 89.5f});
    Pan_Front = Add_Sprite(Pan_Back, "MOMV_Pan_Front.png", Centre_Of(Pan_Back));
    Big_Bowl = Add_Sprite(this, "MOMV_Big_Bowl_Back.png", {-661, 470}, 2);
    Bowl_Green_Mixture = Add_Sprite(Big_Bowl, "MOMV_Big_Bowl_GreenMixture.png", {136.5f, 152});
    Bowl_Custer_Mixture = Add_Sprite(Big_Bowl, "MOMV_Big_Bowl_Custer_Ol_Mixing.png", {136.5f, 152});
    Bowl_Tablet_Oil = Add_Sprite(Big_Bowl, "MOMV_Big_Bowl_Green_Tablet_Oil.png", {136.5f, 152});
    for (Sprite* layer : {Bowl_Green_Mixture, Bowl_Custer_Mixture, Bowl_Tablet_Oil}) layer->setScale(0);
    Bowl_Net = Add_Sprite(Big_Bowl, "MOMV_Net_Thumb.png", {176.5f, 138});
    Bowl_Net->setVisible(false);
    Bowl_Front = Add_Sprite(Big_Bowl, "MOMV_Big_Bowl_Front.png", Centre_Of(Big_Bowl));
    Pan_Flow = Add_Sprite(this, "MOMV_Pan_GreenFlow.png", {317, 558}, 2);
    Pan_Flow->setVisible(false);
    Net_Thumb = Add_Sprite(this, "MOMV_Net_Thumb.png", {1155, 205});
    Net_Thumb->setScale(0.8f);
    Custer_Oil_Thumb = Add_Sprite(this, "MOMV_Custer_Oil_Thumb.png", {1384, 216});
    Tablet_Thumb = Add_Sprite(this, "MOMV_Green_Tablet_Thumb.png", {1546, 216});

    Finish_Frame();
    Custer_Drop_Particle = Add_Particle(this, "MOMV_Custerd_oil_drop_particls.plist", {312, 625}, 2);
    Tablet_Drop_Particle = Add_Particle(this, "MV_Tablet_Drop_Particle.plist", {326, 585}, 2);
    Build_Steps();
    return true;
}

void MassageOilMaking2_View2::Enter_Effect() {
    Slide_In(Big_Bowl, 0, {1000, 0});
    After(1.1f, &MassageOilMaking2_View2::Tool_Entry_Exit);
}

// While the net is carried away, nothing is taken.
bool MassageOilMaking2_View2::Scene_Busy() const { return Bowl_Net->getNumberOfRunningActions() > 0; }

// Back to the massage, which was paused below the whole recipe.
void MassageOilMaking2_View2::Finish_Sub_Scene() { Director::getInstance()->popScene(); }
