/*
 * Builds and runs what activity scenes share: it stores the scene's settings, creates the hint
 * layer and the overlay, passes single-finger touches to virtual handlers and rescales the layer
 * each frame. Begin_Overlay fills the two pointers that the hint helpers and the popup check use;
 * until then these are null and those calls skip them.
 */
#include "scenes/activity_layer.h"

#include "engine/engine.h"
#include "services/bridge_class.h"
#include "services/game_state.h"
#include "services/hand_indication.h"
#include "shell/setting_panel.h"

using namespace engine;

Activity_Layer::~Activity_Layer() = default;

void Activity_Layer::Begin_Overlay(int direction, bool isPrint, Hand_Indication*& handGlobal,
                                   Setting_Panel*& overlayGlobal, int z, Node* parent) {
    Direction = direction;
    IS_Print = isPrint;
    Node* holder = parent ? parent : this;
    Hand_ = Hand_Indication::create();
    Hand_Global_.Bind(handGlobal, Hand_);
    if (Hand_) holder->addChild(Hand_, z);
    STN_ = Setting_Panel::create();
    STN_Global_.Bind(overlayGlobal, STN_);
    if (STN_) holder->addChild(STN_, z);
}

void Activity_Layer::Fit_To_Banner() {
    // Bottom centre is the fixed point of the vertical scale that update() sets, and without
    // scheduleUpdate() that scale would not follow the banner.
    setAnchorPoint({0.5f, 0});
    scheduleUpdate();
}

void Activity_Layer::Listen_To_Touches() {
    auto* listener = TouchListenerOneByOne::create();
    listener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    listener->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](Touch* t) { onTouchEnded(t); };
    Engine::current().events().addEventListenerWithSceneGraphPriority(listener, this);
}

void Activity_Layer::update(float) { setScaleY(BridgeClass::scaleMyView()); }

bool Activity_Layer::Popup_Shown() const {
    // The order matters: PopupOpen is read only after the overlay has had its Reclaim_Popup()
    // call.
    if (STN_) STN_->Reclaim_Popup();
    return PopupOpen;
}

void Activity_Layer::Hide_Hints() {
    if (!Hand_) return;
    Hand_->HideHand();
    Hand_->HideRound1();
    Hand_->HideRound2();
    Hand_->HideArrow1();
}

void Activity_Layer::Blink_At(Vec2 point, int angle, float scale) {
    if (Hand_) Hand_->Blink(point, angle, 0, scale, -1);
}
