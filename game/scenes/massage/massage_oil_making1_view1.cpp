// The pouring table: the pan with the cooked mixture, the big bowl and the red stream between them.
#include "scenes/massage/massage_oil_making1_view1.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "services/effects.h"
#include "services/game_state.h"

using namespace engine;

Scene* MassageOilMaking1_View1::createScene() { return Create_Scene<MassageOilMaking1_View1>(); }

MassageOilMaking1_View1::MassageOilMaking1_View1() : Pan_Pour_View() { Frame.enterEffectDelay = 0.5f; }

bool MassageOilMaking1_View1::init() {
    if (!Begin_Frame(1, false, MOMV11_Hand, MOMV11_STN)) return false;

    Background = Add_Sprite(this, "MOMV_BG.png", {320, 568});
    // The pan waits off screen to the left, the bowl to the right; the bowl stands over the pan
    // until the pan is taken up.
    Pan = Add_Sprite(this, "MOMV_Pan_Back.png", {-853, 538}, 1);
    Pan->setAnchorPoint({0.2f, 0.3f});
    Pan_Red_Mixing = Add_Sprite(Pan, "MOMV_Pan_Red_Mixing.png", {234.5f, 89.5f});
    Pan_Front = Add_Sprite(Pan, "MOMV_Pan_Front.png", Centre_Of(Pan));
    Big_Bowl = Add_Sprite(this, "MOMV_Big_Bowl_Back.png", {1356, 379}, 2);
    Big_Bowl_Mixture = Add_Sprite(Big_Bowl, "MOMV_Big_Bowl_RedMixture.png", {136.5f, 152});
    Big_Bowl_Mixture->setScale(0);
    Big_Bowl_Front = Add_Sprite(Big_Bowl, "MOMV_Big_Bowl_Front.png", Centre_Of(Big_Bowl));
    Red_Flow = Add_Sprite(this, "MOMV_Pan_RedFlow.png", {337, 455}, 2);
    Red_Flow->setVisible(false);

    Finish_Frame();
    // Never given an image: it only follows the finger, unseen, while the pan is held.
    Active_Tool->setScale(Item_Scale);
    Build_Steps();
    return true;
}

void MassageOilMaking1_View1::Enter_Effect() {
    Pan->runAction(Sequence::create(CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }), Show::create(),
                                    EaseBackOut::create(MoveBy::create(0.8f, {1000, 0}))));
    After(1.1f, &MassageOilMaking1_View1::Tool_Entry_Exit);
}

// Back to the massage, which was paused below all along.
void MassageOilMaking1_View1::Finish_Sub_Scene() { Director::getInstance()->popScene(); }
