/*
 * Runs an activity as a table of steps, with touches, hints and the held tool all routed through
 * the current row. A touch that passes the gates calls the row's began, which may pick up a tool;
 * moves then drive that tool, and a release sends it home and schedules the next hint. Tool_Busy
 * decides which callbacks a touch reaches, while running actions on the tool and the bar act as
 * locks against new touches. Begin_Frame must come first, then the scene's rows, then
 * Finish_Frame.
 */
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
// Accepts null, so scenes without a progress bar can pass through the same touch gates.
bool Runs_Action(const Node* n) { return n && n->getNumberOfRunningActions() > 0; }
}  // namespace

Activity_Frame::~Activity_Frame() = default;

bool Activity_Frame::Begin_Frame(int direction, bool isPrint, Hand_Indication*& handGlobal,
                                 Setting_Panel*& overlayGlobal) {
    // One before the first row, so the first Tool_Entry_Exit has nothing to leave and enters row
    // 0. Frame.overlayZ is read on the next line, so a scene changes it before this call.
    Tool_Step = -1;
    Begin_Overlay(direction, isPrint, handGlobal, overlayGlobal, Frame.overlayZ);

    // An empty sprite that shows nothing; its running delay is what marks praise as recently
    // given.
    Praise_Gate = Sprite::create();
    addChild(Praise_Gate);
    return true;
}

void Activity_Frame::Finish_Frame() {
    // The remaining Frame settings for the bar and the start delays are read from here on, so they
    // must be set by now.
    if (Frame.progressBar) Progress_Create();

    // The held tool passes under the hint layer and the overlay.
    Active_Tool = Sprite::create();
    Active_Tool->setAnchorPoint({0.5f, 0});
    Active_Tool->setScale(Tool_Scale);
    Active_Tool->setVisible(false);
    addChild(Active_Tool, 2);

    Listen_To_Touches();

    Fit_To_Banner();
    After(Frame.enterEffectDelay, &Activity_Frame::Enter_Effect);
    // Without a delay no step is entered until the scene calls Tool_Entry_Exit itself.
    if (Frame.firstStepDelay) After(*Frame.firstStepDelay, &Activity_Frame::Tool_Entry_Exit);
}

// The progress bar waits off screen, named for its state.
void Activity_Frame::Progress_Create() {
    Progress_Back = Sprite::create(Frame.progressBackImage);
    // With the default settings and no gap the bar waits at x = 1620, and opening moves it 1000
    // left to 620.
    Progress_Back->setPosition(Frame.progressOpen.x + Max_Gap_WIDTH + Frame.progressSlide, Frame.progressOpen.y);
    if (Frame.progressRotated) Progress_Back->setRotation(90);
    Progress_Back->setName("CLOSE");
    Progress_Back->setVisible(false);
    addChild(Progress_Back);
    Progress_Bar = ProgressTimer::create(Sprite::create(Frame.progressFillImage));
    Progress_Bar->setType(ProgressTimer::Type::Bar);
    const Size back = Progress_Back->getContentSize();
    Progress_Bar->setPosition(back.width / 2, back.height / 2);
    Progress_Bar->setBarChangeRate(Frame.progressChangeRate);
    Progress_Bar->setMidpoint(Frame.progressMidpoint);
    Progress_Bar->setPercentage(0);
    // As a child of the back, the fill slides, turns and hides with it.
    Progress_Back->addChild(Progress_Bar);
}

Vec2 Activity_Frame::To_Layer(Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

const Activity_Frame::Step& Activity_Frame::Current() const {
    // One shared empty row stands in for out-of-range steps, so callers test only the callback
    // they want and the returned reference stays valid.
    static const Step kNone;
    if (Tool_Step < 0 || Tool_Step >= static_cast<int>(Steps.size())) return kNone;
    return Steps[static_cast<size_t>(Tool_Step)];
}

// The step machine

void Activity_Frame::Tool_Entry_Exit() {
    // With two rows, successive calls enter row 0, enter row 1, then run Steps_Done; later calls
    // stop here, so the end runs once. With no rows the first call goes straight to Steps_Done.
    if (Tool_Step >= static_cast<int>(Steps.size())) return;
    // Runs before the step number changes, so whatever leave looks up through Current is still the
    // ending step.
    if (const Step& ending = Current(); ending.leave) ending.leave();
    ++Tool_Step;
    if (Tool_Step == static_cast<int>(Steps.size())) {
        Steps_Done();
        return;
    }
    if (const Step& next = Current(); next.enter) next.enter();
}

void Activity_Frame::Tool_Indication() {
    Hide_Hints();
    if (Hint() && Current().pick_hint) Current().pick_hint();
}

void Activity_Frame::Tap_Indication() {
    Hide_Hints();
    if (Hint() && Current().drop_hint) Current().drop_hint();
}

std::optional<Vec2> Activity_Frame::Guide_Aim() const {
    const auto& aim = Tool_Busy ? Current().aim : Current().next_tap;
    if (!aim) return std::nullopt;
    return aim();
}

// Touches

bool Activity_Frame::onTouchBegan(Touch* touch) {
    // Only a finger that picks something up now is followed: one whose lift never came (input was off
    // when it left) must not keep the tool from the next.
    Held_Touch_.reset();
    Touch_Point = To_Layer(touch);
    if (Popup_Shown() || Tool_Busy) return true;
    // Tool_Busy is already false while a released tool flies home, so its running action is what
    // blocks a new pick-up until it lands. A filling or sliding bar blocks in the same way.
    if (Runs_Action(Active_Tool) || Runs_Action(Progress_Bar) || Runs_Action(Progress_Back) || Scene_Busy())
        return true;
    if (Current().began) Current().began();
    Scene_Touch_Began();
    // began reports a pick-up only by setting Tool_Busy, as Click_Common_Action does; a touch that
    // missed leaves no finger recorded.
    if (Tool_Busy) Held_Touch_ = touch->getId();
    return true;
}

void Activity_Frame::onTouchMoved(Touch* touch) {
    // Only the finger that picked the tool up moves it.
    if (Held_Touch_ && *Held_Touch_ != touch->getId()) return;
    // Updated before the callbacks run, because they take no touch argument apart from follow and
    // read the position from here.
    Touch_Point = To_Layer(touch);
    const Step& step = Current();
    if (!Tool_Busy) {
        if (step.swipe && !Popup_Shown()) step.swipe();
        return;
    }
    if (step.follow) {
        step.follow(Touch_Point);
    } else {
        Active_Tool->setPosition(Touch_Point);
    }
    // Under an open popup the tool still follows the finger, but it treats and drops nothing.
    if (step.moved && !Popup_Shown()) step.moved();
}

void Activity_Frame::onTouchEnded(Touch* touch) {
    if (Held_Touch_ && *Held_Touch_ != touch->getId()) return;
    Held_Touch_.reset();
    Touch_Point = To_Layer(touch);
    if (!Tool_Busy) {
        if (const Step& step = Current(); step.lifted) step.lifted();
        return;
    }
    Tool_End();
    After(Frame.hintDelay, &Activity_Frame::Tool_Indication);
}

// Picking up and letting go

void Activity_Frame::Click_Common_Action(Sprite* thumb, const std::string& imageName, Vec2 point) {
    // A tool picked up again before the hint its release asked for shows: that hint (and what it
    // switches on) would come while the tool is held.
    Cancel(&Activity_Frame::Tool_Indication);
    Hide_Hints();
    Play_Sound(Frame.pickUpSound);
    Tool_Busy = true;
    Held_Thumb_ = thumb;
    if (thumb) thumb->setVisible(false);
    // Clears the tilt, fade, flip and anchor an earlier step may have left, since one sprite
    // serves every tool.
    Active_Tool->setRotation(0);
    Active_Tool->setOpacity(255);
    Active_Tool->setTexture(imageName);
    Active_Tool->setVisible(true);
    Active_Tool->setScale(Tool_Scale);
    Active_Tool->setAnchorPoint({0.5f, 0});
    Active_Tool->setPosition(point);
    Active_Tool->setFlippedX(false);
    Tap_Indication();
    if (Setting_Panel* overlay = Overlay()) overlay->Hide_All_Btn();
}

void Activity_Frame::Tool_End() {
    // Ends whatever the tool was doing, such as a pour, so it cannot compete with the flight home.
    Active_Tool->stopAllActions();
    const Step& step = Current();
    if (step.released) step.released();
    // The step's own home wins over the thumbnail. With neither, or when stays answers true, the
    // tool is left where it is and remains visible.
    Sprite* home = step.home ? step.home : Held_Thumb_;
    if (step.stays && step.stays()) home = nullptr;
    if (home) {
        Vec2 to = home->getPosition();
        // A home inside another node has its position in that node's space, so it is converted to
        // this layer, where the held tool moves.
        if (home->getParent() != this && home->getParent()) {
            Return_Point = Position_In(this, home);
            to = Return_Point;
        }
        Play_Sound("Tool_Exit.mp3");
        if (Frame.flyBackHold > 0)
            Active_Tool->runAction(Sequence::create(MoveTo::create(Frame.flyBackTime, to), Hide::create(),
                                                    DelayTime::create(Frame.flyBackHold)));
        else
            Active_Tool->runAction(Sequence::create(MoveTo::create(Frame.flyBackTime, to), Hide::create()));
        // Waits as long as the flight, so the thumbnail appears just as the held tool hides.
        home->runAction(Sequence::create(DelayTime::create(Frame.flyBackTime), Show::create()));
    }
    Reset_Began();
}

void Activity_Frame::Reset_Began() {
    for (ParticleSystem* p : Tool_Particle) p->stopSystem();
    Hide_Hints();
    // Also reopens the gate of Play_Gated_Sound, whose delay runs on the background, so the next
    // tool can sound at once.
    if (Background) Background->stopAllActions();
    AudioEngine::getInstance()->stopEffect(Tool_Sound_Id);
    if (Setting_Panel* overlay = Overlay()) overlay->Show_All_Btn();
    Tool_Busy = false;
    Held_Thumb_ = nullptr;
    // Comes last so that idle loops restarted here are not stopped by the lines above.
    After_Reset();
}

bool Activity_Frame::Play_Gated_Sound(const std::string& file, float length, bool stopsLast) {
    Node* gate = Background ? static_cast<Node*>(Background) : this;
    // Any action on the gate node counts, not just the sound's delay. With a length of 0.5, calls
    // from each move within that half second return false and play nothing.
    if (Runs_Action(gate)) return false;
    if (stopsLast) AudioEngine::getInstance()->stopEffect(Tool_Sound_Id);
    Tool_Sound_Id = AudioEngine::getInstance()->playEffect(file);
    gate->runAction(DelayTime::create(length));
    return true;
}

// Swapping tools and the bar

void Activity_Frame::Commom_Tool_Done(Node* oldTool, Node* newTool, const Tool_Swap& swap) {
    // By default the used shelf tool leaves from 0.2 to 0.7 s, the next arrives from 0.7 to 1.2 s,
    // and the hint follows at 1.21 s, once the new tool is at rest.
    Play_Sound("Tool_Exit.mp3");
    Active_Tool->runAction(EaseBackIn::create(MoveBy::create(0.5f, {swap.toolMove, 0})));
    if (oldTool)
        oldTool->runAction(Sequence::create(DelayTime::create(swap.oldDelay),
                                            EaseBackIn::create(MoveBy::create(0.5f, {swap.shelfSlide, 0})),
                                            Hide::create(), CallFunc::create([] {})));
    if (newTool)
        newTool->runAction(Sequence::create(DelayTime::create(swap.newDelay), Show::create(),
                                            CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }),
                                            EaseBackOut::create(MoveBy::create(0.5f, {-swap.shelfSlide, 0}))));
    After(swap.hintAfter, &Activity_Frame::Tool_Indication);
}

void Activity_Frame::Progress_Entry_Exit() {
    if (!Progress_Back) return;
    const float s = Frame.progressSlide;
    if (Progress_Back->getName() == "CLOSE") {
        Progress_Bar->setPercentage(0);
        // The name changes as the slide starts, so it tells where the bar is heading, not where it
        // is.
        Progress_Back->setName("OPEN");
        Play_Sound("PanelIn.mp3");
        Progress_Back->setVisible(true);
        Progress_Back->runAction(EaseBackOut::create(MoveBy::create(0.5f, {-s, 0})));
    } else {
        Progress_Back->setName("CLOSE");
        Play_Sound("PanelOut.mp3");
        ActionInterval* out = MoveBy::create(0.5f, {s, 0});
        if (Frame.progressOutEased) out = EaseBackIn::create(out);
        Progress_Back->runAction(Sequence::create(out, Hide::create()));
    }
}

// Shared step patterns

void Activity_Frame::Slide_In(Node* tool, float delay, Vec2 by) {
    tool->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }),
                                     Show::create(), EaseBackOut::create(MoveBy::create(1, by))));
}

void Activity_Frame::Slide_Out(Node* tool, float delay, Vec2 by) {
    tool->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }),
                                     EaseBackIn::create(MoveBy::create(1, by)), Hide::create()));
}

void Activity_Frame::Open_Bar_Once(Node* tool) {
    // Relies on the tool still having tag -1; any other value counts as already opened.
    if (tool->getTag() != -1) return;
    Progress_Entry_Exit();
    tool->setTag(1);
}

bool Activity_Frame::Bar_Moving() const { return Runs_Action(Progress_Bar); }

void Activity_Frame::Bar_Add(float percent, float seconds) {
    if (!Progress_Bar) return;
    // The target counts from the percentage shown now: called at 25 during a rise to 30, adding 10
    // aims at 35, not 40. Check Bar_Moving first where amounts must add up.
    Progress_Bar->runAction(ProgressTo::create(seconds, Progress_Bar->getPercentage() + percent));
}

Sprite* Activity_Frame::Spot_Under(std::span<Sprite* const> spots, int state, const Rect& brush) const {
    // Where several spots overlap the brush, their order in the span decides.
    for (Sprite* spot : spots) {
        if (spot->getTag() == state && Box_In(this, spot).intersectsRect(brush)) return spot;
    }
    return nullptr;
}

Vec2 Activity_Frame::Aim_Brush_At(const Node* spot, const Rect& brush) const {
    const Vec2 brushCentre{brush.midX(), brush.midY()};
    // The brush must have been measured at the current Touch_Point, as its offset from the finger
    // is kept. With the finger at (100, 200), the brush centre at (100, 260) and the spot at (300,
    // 500), the finger goes to (300, 440).
    return convertToWorldSpace(Position_In(this, spot) - (brushCentre - Touch_Point));
}

void Activity_Frame::Pour(Vec2 spout, float tilt, Action* pouring, Action* done, Action* after) {
    // Only after may be null. A release that reaches Tool_End mid-pour stops the whole sequence,
    // so done and after do not run.
    std::vector<RefPtr<Action>> steps;
    steps.emplace_back(MoveTo::create(0.3f, spout));
    steps.emplace_back(RotateBy::create(0.2f, -tilt));
    steps.emplace_back(pouring);
    steps.emplace_back(RotateBy::create(0.2f, tilt));
    steps.emplace_back(done);
    if (after) steps.emplace_back(after);
    Active_Tool->runAction(Sequence::create(std::move(steps)));
}

// Praise and the end

void Activity_Frame::Tool_Done_Particle(Vec2 point) {
    // When gated, a second success 4 s after the first gets particles but no praise, as the
    // default gate lasts 10 s.
    if (!Frame.praiseGated) {
        Appriciation();
    } else if (!Runs_Action(Praise_Gate)) {
        Appriciation();
        Praise_Gate->runAction(Sequence::create(DelayTime::create(Frame.praiseGateTime)));
    }
    Particle(this, point, 0.1f, false, 2);
}

void Activity_Frame::View_Done() {
    // Input may still be off from the last step, and the buttons shown at the end need it.
    Engine::current().events().setEnabled(true);
    if (Setting_Panel* overlay = Overlay()) overlay->Icon_Hide();
    Particle(this, {320, 568}, 0.2f, true, 1);
    // A sub-scene hands over through its own finish and never reports the level complete.
    if (Frame.isSubScene) {
        After(2.0f, &Activity_Frame::Finish_Sub_Scene);
        return;
    }
    if (Setting_Panel* overlay = Overlay()) {
        overlay->Hide_All_Btn();
        overlay->Level_Complete_Call();
    }
}
