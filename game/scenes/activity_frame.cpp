#include "scenes/activity_frame.h"

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/engine.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"
#include "shell/setting_panel.h"

using namespace engine;

namespace {
bool Runs_Action(const Node* n) { return n && n->getNumberOfRunningActions() > 0; }
}  // namespace

Activity_Frame::~Activity_Frame() = default;

bool Activity_Frame::Begin_Frame(int direction, bool isPrint, Hand_Indication*& handGlobal,
                                 Setting_Panel*& overlayGlobal) {
    // The overlay reads Direction and IS_Print while it builds, so they come first.
    Direction = direction;
    Tool_Step = -1;
    IS_Print = isPrint;

    Hand_ = Hand_Indication::create();
    handGlobal = Hand_;
    if (Hand_) addChild(Hand_, Frame.overlayZ);
    STN_ = Setting_Panel::create();
    overlayGlobal = STN_;
    if (STN_) addChild(STN_, Frame.overlayZ);

    Praise_Gate = Sprite::create();
    addChild(Praise_Gate);
    return true;
}

void Activity_Frame::Finish_Frame() {
    // The progress bar waits off screen, named for its state.
    Progress_Back = Sprite::create(Frame.progressBackImage);
    Progress_Back->setPosition(Frame.progressOpen.x + Max_Gap_WIDTH + Frame.progressSlide, Frame.progressOpen.y);
    if (Frame.progressRotated) Progress_Back->setRotation(90);
    Progress_Back->setName("CLOSE");
    Progress_Back->setVisible(false);
    addChild(Progress_Back);
    Progress_Bar = ProgressTimer::create(Sprite::create(Frame.progressFillImage));
    Progress_Bar->setType(ProgressTimer::Type::Bar);
    const Size back = Progress_Back->getContentSize();
    Progress_Bar->setPosition(back.width / 2, back.height / 2);
    // Filling from the right end, which the quarter turn puts at the bottom: the bar rises.
    Progress_Bar->setBarChangeRate({1, 0});
    Progress_Bar->setMidpoint({1, 0});
    Progress_Bar->setPercentage(0);
    Progress_Back->addChild(Progress_Bar);

    // The held tool passes under the hint layer and the overlay.
    Active_Tool = Sprite::create();
    Active_Tool->setAnchorPoint({0.5f, 0});
    Active_Tool->setScale(Frame.toolScale);
    Active_Tool->setVisible(false);
    addChild(Active_Tool, 2);

    auto* listener = TouchListenerOneByOne::create();
    listener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    listener->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    // A cancelled touch ends the gesture the same way a lifted finger does.
    listener->onTouchCancelled = [this](Touch* t) { onTouchEnded(t); };
    Engine::current().events().addEventListenerWithSceneGraphPriority(listener, this);

    // Scaled from the bottom edge, so the banner takes its room from the top.
    setAnchorPoint({0.5f, 0});
    scheduleUpdate();
    scheduleOnce([this](float) { Enter_Effect(); }, Frame.enterEffectDelay, "Enter_Effect");
    if (Frame.firstStepDelay)
        scheduleOnce([this](float) { Tool_Entry_Exit(); }, *Frame.firstStepDelay, "Tool_Entry_Exit");
}

void Activity_Frame::update(float) { setScaleY(BridgeClass::scaleMyView()); }

Vec2 Activity_Frame::To_Layer(Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

// --- the step machine

void Activity_Frame::Tool_Entry_Exit() {
    const int old = Tool_Step;
    Tool_Step = old + 1;
    Step_Action(old);
}

// --- touches

bool Activity_Frame::onTouchBegan(Touch* touch) {
    Touch_Point = To_Layer(touch);
    if (PopupOpen || Tool_Busy) return true;
    if (Runs_Action(Active_Tool) || Runs_Action(Progress_Bar) || Runs_Action(Progress_Back) || Scene_Busy())
        return true;
    Step_Touch_Began();
    if (Tool_Busy) Held_Touch_ = touch->getId();
    return true;
}

void Activity_Frame::onTouchMoved(Touch* touch) {
    // Only the finger that picked the tool up moves it.
    if (Held_Touch_ && *Held_Touch_ != touch->getId()) return;
    Touch_Point = To_Layer(touch);
    if (!Tool_Busy) return;
    Active_Tool->setPosition(Held_Tool_Position(Touch_Point));
    Step_Drop_Test();
}

void Activity_Frame::onTouchEnded(Touch* touch) {
    if (Held_Touch_ && *Held_Touch_ != touch->getId()) return;
    Held_Touch_.reset();
    Touch_Point = To_Layer(touch);
    if (!Tool_Busy) return;
    Tool_End();
    scheduleOnce([this](float) { Tool_Indication(); }, Frame.hintDelay, "Tool_Indication");
}

// --- picking up and letting go

void Activity_Frame::Click_Common_Action(Sprite* thumb, const std::string& imageName, Vec2 point) {
    if (Hand_) {
        Hand_->HideHand();
        Hand_->HideRound1();
        Hand_->HideRound2();
        Hand_->HideArrow1();
    }
    Play_Sound(Frame.pickUpSound);
    Tool_Busy = true;
    Held_Thumb_ = thumb;
    if (thumb) thumb->setVisible(false);
    Active_Tool->setRotation(0);
    Active_Tool->setOpacity(255);
    Active_Tool->setTexture(imageName);
    Active_Tool->setVisible(true);
    Active_Tool->setScale(Frame.toolScale);
    Active_Tool->setAnchorPoint({0.5f, 0});
    Active_Tool->setPosition(point);
    Active_Tool->setFlippedX(false);
    Tap_Indication();
    if (STN_) STN_->Hide_All_Btn();
}

void Activity_Frame::Tool_End() {
    Active_Tool->stopAllActions();
    Sprite* thumb = Return_Thumb();
    if (thumb) {
        Vec2 home = thumb->getPosition();
        if (thumb->getParent() != this && thumb->getParent()) {
            Return_Point = convertToNodeSpace(thumb->getParent()->convertToWorldSpace(thumb->getPosition()));
            home = Return_Point;
        }
        Play_Sound("Tool_Exit.mp3");
        if (Frame.flyBackHold > 0)
            Active_Tool->runAction(Sequence::create(MoveTo::create(Frame.flyBackTime, home), Hide::create(),
                                                    DelayTime::create(Frame.flyBackHold)));
        else
            Active_Tool->runAction(Sequence::create(MoveTo::create(Frame.flyBackTime, home), Hide::create()));
        thumb->runAction(Sequence::create(DelayTime::create(Frame.flyBackTime), Show::create()));
    }
    Reset_Began();
}

void Activity_Frame::Reset_Began() {
    for (ParticleSystem* p : Tool_Particle) p->stopSystem();
    if (Hand_) {
        Hand_->HideHand();
        Hand_->HideRound1();
        Hand_->HideRound2();
        Hand_->HideArrow1();
    }
    if (Background) Background->stopAllActions();
    AudioEngine::getInstance()->stopEffect(Tool_Sound_Id);
    if (STN_) STN_->Show_All_Btn();
    Tool_Busy = false;
    Held_Thumb_ = nullptr;
    After_Reset();
}

bool Activity_Frame::Play_Gated_Sound(const std::string& file, float length) {
    Node* gate = Background ? static_cast<Node*>(Background) : this;
    if (Runs_Action(gate)) return false;
    Tool_Sound_Id = AudioEngine::getInstance()->playEffect(file);
    gate->runAction(DelayTime::create(length));
    return true;
}

// --- swapping tools and the bar

void Activity_Frame::Commom_Tool_Done(Node* oldTool, Node* newTool) {
    Play_Sound("Tool_Exit.mp3");
    Active_Tool->runAction(EaseBackIn::create(MoveBy::create(0.5f, {Frame.toolMove, 0})));
    if (oldTool)
        oldTool->runAction(Sequence::create(DelayTime::create(Frame.oldDelay),
                                            EaseBackIn::create(MoveBy::create(0.5f, {Frame.shelfSlide, 0})),
                                            Hide::create(), CallFunc::create([] {})));
    if (newTool)
        newTool->runAction(Sequence::create(DelayTime::create(Frame.newDelay), Show::create(),
                                            CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }),
                                            EaseBackOut::create(MoveBy::create(0.5f, {-Frame.shelfSlide, 0}))));
    scheduleOnce([this](float) { Tool_Indication(); }, Frame.hintAfterSwap, "Tool_Indication");
}

void Activity_Frame::Progress_Entry_Exit() {
    const float s = Frame.progressSlide;
    if (Progress_Back->getName() == "CLOSE") {
        Progress_Bar->setPercentage(0);
        Progress_Back->setName("OPEN");
        Play_Sound("PanelIn.mp3");
        Progress_Back->setVisible(true);
        Progress_Back->runAction(EaseBackOut::create(MoveBy::create(0.5f, {-s, 0})));
    } else {
        Progress_Back->setName("CLOSE");
        Play_Sound("PanelOut.mp3");
        Progress_Back->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5f, {s, 0})), Hide::create()));
    }
}

// --- praise and the end

void Activity_Frame::Tool_Done_Particle(Vec2 point) {
    if (!Frame.praiseGated) {
        Appriciation();
    } else if (!Runs_Action(Praise_Gate)) {
        Appriciation();
        Praise_Gate->runAction(Sequence::create(DelayTime::create(Frame.praiseGateTime)));
    }
    Particle(this, point, 0.1f, false, 2);
    Praise_Reaction();
}

void Activity_Frame::View_Done() {
    Engine::current().events().setEnabled(true);
    if (STN_) STN_->Icon_Hide();
    Particle(this, {320, 568}, 0.2f, true, 1);
    if (Frame.isSubScene) {
        scheduleOnce([this](float) { Finish_Sub_Scene(); }, 2.0f, "Finish_Sub_Scene");
        return;
    }
    if (STN_) {
        STN_->Hide_All_Btn();
        STN_->Level_Complete_Call();
    }
}
