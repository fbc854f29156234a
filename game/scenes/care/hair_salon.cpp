// The hair salon's room: the tool panel with its twenty thumbnails, the pin panel, the hood heater,
// the clock and the Done button; and what the steps share.
#include "scenes/care/hair_salon.h"

#include "engine/actions.h"
#include "engine/engine.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"
#include "shell/setting_panel.h"

using namespace engine;

// Builds the salon's scene and holds the helpers its steps share. init lays out the room from back
// to front, then adds the tool particles and the steps. Unlock_Index carries the progress:
// Unlock_Tool raises it and recolours the thumbnails, and Thumb_Touched and Pick_Thumb_Hint follow
// from that, since a white, visible, resting thumbnail is what can be picked. Done_Touched closes
// a stage and holds touches off while the tools change over.
Scene* HairSalon::createScene() { return Create_Scene<HairSalon>(); }

// The frame's settings are filled in here because init calls Begin_Frame and Finish_Frame later,
// so both find them already set.
HairSalon::HairSalon() {
    Tool_Scale = 1;
    Frame.firstStepDelay = 1.5f;
    Frame.flyBackTime = 0.2f;
    Frame.hintDelay = 0.2f;
    Frame.praiseGated = false;
    Frame.progressOpen = {610, 568};
    Frame.progressOutEased = false;
}

bool HairSalon::init() {
    if (!Begin_Frame(1, true, HS_Hand, HS_STN)) return false;

    Background = Add_Sprite(this, "HS_BG.png", {320, 568});
    Character_Create();
    Colour_Shown = Add_Sprite(this, "HS_Hair_Color_0.png", {289, 701});
    Colour_Shown->setName("HS_Hair_Color_0.png");
    Colour_Shown->setScale(0.79f);
    Colour_Shown->setVisible(false);
    // Drawn over the puppy and the colour under it: what the spray erases.
    Hair_Texture = RenderTexture::create(640, 1136);
    // Centred on {320, 568}, the 640 by 1136 texture spans the layer from its origin, so a layer
    // point and a texture point have the same coordinates.
    Hair_Texture->setPosition(320, 568);
    addChild(Hair_Texture);
    Colour_Stamp = Add_Sprite(this, "HS_Hair_Color_0.png", {289, 701});
    Colour_Stamp->setScale(0.79f);
    Colour_Stamp->setVisible(false);
    // Entry 0 is a filler, as the checkpoints count from 1. They are hidden sprites that serve as
    // positions, so a change of kCheckpoints needs a matching list here.
    const Vec2 checkpoints[kCheckpoints + 1] = {{},         {198, 647}, {197, 700}, {210, 754}, {259, 785}, {260, 739},
                                                {264, 689}, {330, 740}, {355, 683}, {310, 795}, {318, 649}, {226, 721},
                                                {304, 710}, {293, 758}, {238, 673}, {279, 657}};
    for (int i = 1; i <= kCheckpoints; ++i) {
        Hair_Checkpoint[i] = Add_Sprite(this, "CV_Dummy.png", checkpoints[i]);
        Hair_Checkpoint[i]->setVisible(false);
    }

    Tool_Panel_Create();
    Hair_Pin_Panel_Create();
    Heater_Create();
    Clock.Build(this, Tool_Sound_Id,
                {.leave = Clock_Options::Leave::Rise,
                 .dimmerFadeOut = 3,
                 .before_alarm = [this] { Heater_Alarm(); },
                 .after_alarm = [this] { Heater_Results(); },
                 .finished = [this] { Clock_Done(); }});
    Done_Btn = Add_Sprite(this, "BT_Done.png", {600 + Max_Gap_WIDTH, 350});
    Done_Btn->setVisible(false);

    Finish_Frame();
    Tool_Particles_Create();
    Build_Steps();
    return true;
}

// Thumbnails start at scale 0 and grey, so they neither show nor can be picked until an entry
// scales them up and an unlock turns them white. The empty places for 11 to 19 are filled by the
// loop.
void HairSalon::Tool_Panel_Create() {
    Tool_Panel = Add_Sprite(this, "HS_Panel.png", {320, -510});
    Tool_Panel->setVisible(false);
    const Vec2 at[kThumbs + 1] = {{},         {410, 470}, {615, 470}, {850, 450}, {385, 434}, {444, 447}, {376, 394},
                                  {438, 392}, {496, 437}, {492, 394}, {830, 428}, {},         {},         {},
                                  {},         {},         {},         {},         {},         {},         {610, 428}};
    for (int n = 1; n <= kThumbs; ++n) {
        std::string image;
        Vec2 place = at[n];
        if (n >= 11 && n <= 19) {
            const int k = n - 10;
            image = "HS_Color_Thumb_" + std::to_string(k) + ".png";
            // The colours stand in one row, 72 apart: thumbnail 11 gives k = 1 and x = 358,
            // thumbnail 19 gives k = 9 and x = 934.
            place = {358 + 72.0f * static_cast<float>(k - 1), 460};
        } else if (n >= 4 && n <= 9) {
            image = "HS_Panel_Thumb_4.png";
        } else {
            image = "HS_Panel_Thumb_" + std::to_string(n) + ".png";
        }
        Tool_Thumb[n] = Add_Sprite(Tool_Panel, image, place);
        Tool_Thumb[n]->setColor(kGrey);
        Tool_Thumb[n]->setScale(0);
    }
    Tool_Thumb[1]->setColor(kWhite);
}

void HairSalon::Hair_Pin_Panel_Create() {
    Pin_Panel = Add_Sprite(this, "HS_Panel.png", {320, -510});
    Pin_Scroll = ScrollView::create();
    Pin_Scroll->setDirection(ScrollView::Direction::Horizontal);
    Pin_Scroll->setContentSize({Pin_Panel->getContentSize().width, 150});
    // The inner width is fixed and does not follow kPins. Pins stand 178 apart from x = 163, so a
    // fourteenth would be centred at 2477; a longer row needs a wider container.
    Pin_Scroll->setInnerContainerSize({2600, 150});
    Pin_Scroll->setBounceEnabled(true);
    Pin_Scroll->setScrollBarEnabled(false);
    Pin_Scroll->setPosition(241, 304);
    Pin_Scroll->setVisible(false);
    Pin_Panel->addChild(Pin_Scroll);
    for (int k = 1; k <= kPins; ++k) {
        Button* pin = Button::create("HS_HairPin_Thumb_" + std::to_string(k) + ".png");
        pin->setTag(k);
        pin->setPosition(163 + 178.0f * static_cast<float>(k - 1), 110);
        pin->addTouchEventListener([this](Ref* sender, TouchEventType type) { Pin_Thumb_Click(sender, type); });
        Pin_Scroll->addChild(pin);
        Pin_Button[k] = pin;
    }
}

// It waits at y = 2200, far above the 1136-high room. The switch and the particles are its
// children, so they travel with it.
void HairSalon::Heater_Create() {
    Heater = Add_Sprite(this, "HS_Heater.png", {291, 2200});
    Heater->setVisible(false);
    Heater_Switch = Add_Sprite(Heater, "HS_Heater_OFF.png", {284, 87});
    Heater_Particle = Add_Particle(Heater, "Heater_Particle.plist", {285, 50}, -1);
}

// The emitters are children of Active_Tool, so it must exist before this runs. They follow the
// tool as it moves, and the order of -1 draws them behind it.
void HairSalon::Tool_Particles_Create() {
    Spray_Particle = Add_Particle(Active_Tool, "Spray_Tool_Particle.plist", {47, 185}, -1);
    Dryer_Particle = Add_Particle(Active_Tool, "Hair_Dryer_Particle.plist", {43, 185}, -1);
    Comb_Particle = Add_Particle(Active_Tool, "HS_Comb_Particle.plist", {90, 73}, -1);
    Colour_Particle = Add_Particle(Active_Tool, "Color_Spray_Particle.plist", {38, 205}, -1);
}

void HairSalon::Enter_Effect() {
    Play_Sound("PanelIn.mp3");
    // The move is relative: it lifts the panel from -510 to -10, and Steps_Done takes the same 500
    // off again. Change both together.
    Tool_Panel->runAction(Sequence::create(Show::create(), MoveBy::create(0.5f, {0, 500})));
    const float waits[4] = {0, 0.5f, 0.74f, 0.98f};
    for (int n = 1; n <= 3; ++n)
        Tool_Thumb[n]->runAction(
            Sequence::create(DelayTime::create(waits[n]), EaseBackOut::create(ScaleTo::create(1, 1))));
}

// The heater's moves, the clock's hand and the pin panel's entry and rest keep touches away.
bool HairSalon::Scene_Busy() const {
    return Runs_Action(Clock.Clock_Hand) || Runs_Action(Heater) || Runs_Action(Pin_Panel);
}

void HairSalon::update(float dt) {
    Activity_Frame::update(dt);
    // The scroll view and its pins handle touches themselves, so an open popup has to switch them
    // off here, checked on every frame.
    Pin_Scroll->setEnabled(!PopupOpen);
}

// A method of its own so that After and Cancel can name it, which lets Done_Touched withdraw a
// pending call.
void HairSalon::Touch_Enable() { Engine::current().events().setEnabled(true); }

// After every release the spray's and the colour's bursts stop, and the hair stops blowing.
void HairSalon::After_Reset() {
    for (ParticleSystem* p : {Dryer_Particle, Comb_Particle}) p->stopSystem();
    for (ParticleSystem* p : {Colour_Particle, Spray_Particle}) {
        // Their actions end before the emitter stops, so a sequence still running on them cannot
        // act on it afterwards.
        p->stopAllActions();
        p->stopSystem();
    }
    Hair_Sprite->stopAllActions();
}

// The panel is down and hidden after two seconds; View_Done follows three seconds later.
void HairSalon::Steps_Done() {
    Tool_Panel->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([] { Play_Sound("PanelIn.mp3"); }),
                                           MoveBy::create(1, {0, -500}), Hide::create()));
    After(5, &HairSalon::View_Done);
}

// What the steps share

// Which thumbnails are white: the next tool's as each stage ends.
void HairSalon::Unlock_Tool() {
    ++Unlock_Index;
    // Everything goes grey first, so a stage must whiten each thumbnail it wants usable, even
    // those that were white before. From index 10 on, this method leaves them all grey.
    for (int n = 1; n <= kThumbs; ++n) Tool_Thumb[n]->setColor(kGrey);
    if (Unlock_Index == 2 || Unlock_Index == 3) {
        Tool_Thumb[Unlock_Index]->setColor(kWhite);
    } else if (Unlock_Index == 4) {
        // The spray, the shampoo and the dryer leave; the rollers and the comb come in.
        for (int n = 1; n <= 3; ++n)
            Tool_Thumb[n]->runAction(Sequence::create(
                DelayTime::create(0.5f), EaseBackIn::create(MoveBy::create(1, {-800, 0})), Hide::create()));
        // Each starts 0.24 seconds after the one before. The rollers turn white at once, but
        // Thumb_Touched refuses a thumbnail with a running action, so roller 4 can be picked after
        // 2.5 seconds and roller 9 after 3.7. The comb, 10, comes in grey.
        for (int n = 4; n <= 10; ++n)
            Tool_Thumb[n]->runAction(Sequence::create(DelayTime::create(1.5f + 0.24f * static_cast<float>(n - 4)),
                                                      EaseBackOut::create(ScaleTo::create(1, 1))));
        for (int n = 4; n <= 9; ++n) Tool_Thumb[n]->setColor(kWhite);
    } else if (Unlock_Index >= 5 && Unlock_Index <= 9) {
        for (int n = 4; n <= 9; ++n) Tool_Thumb[n]->setColor(kWhite);
    }
    Mouth_Action();
}

// Returns the first usable thumbnail in first..last and stores its number in Tool_No; on a miss it
// returns null and Tool_No keeps its old value. The touch goes through world space because the
// thumbnails' boxes are in the panel's space.
Sprite* HairSalon::Thumb_Touched(int first, int last) {
    const Vec2 onPanel = Tool_Panel->convertToNodeSpace(convertToWorldSpace(Touch_Point));
    for (int n = first; n <= last; ++n) {
        Sprite* thumb = Tool_Thumb[n];
        if (thumb->getBoundingBox().containsPoint(onPanel) && thumb->isVisible() && thumb->getColor() == kWhite &&
            !Runs_Action(thumb)) {
            Tool_No = n;
            return thumb;
        }
    }
    return nullptr;
}

void HairSalon::Pick_Thumb(int n, const std::string& image) { Click_Common_Action(Tool_Thumb[n], image, Touch_Point); }

bool HairSalon::Done_Touched(const std::function<void()>& stageEnd) {
    if (!Done_Btn->getBoundingBox().containsPoint(Touch_Point) || !Done_Btn->isVisible() ||
        Done_Btn->getOpacity() != 255)
        return false;
    Hide_Hints();
    Play_Sound("Button_Press.mp3");
    // Below full opacity a second tap finds it taken, until it hides.
    Done_Btn->stopAllActions();
    Done_Btn->setOpacity(254);
    // FadeIn with no duration restores opacity 255 once the button is hidden, so it can be tapped
    // the next time it is shown.
    Done_Btn->runAction(
        Sequence::create(ScaleTo::create(0.15f, 1.1f), ScaleTo::create(0.15f, 1), Hide::create(), FadeIn::create(0)));
    // Runs before touches are switched off, so the lock below holds even if the stage's end
    // switches them on.
    if (stageEnd) stageEnd();
    Engine::current().events().setEnabled(false);
    // An earlier pending call would otherwise end this lock too soon. Touches return 0.2 seconds
    // after Tool_Entry_Exit starts.
    Cancel(&HairSalon::Touch_Enable);
    After(1.2f, &HairSalon::Touch_Enable);
    After(1, &HairSalon::Tool_Entry_Exit);
    return true;
}

// Uses the same visibility and opacity test as Done_Touched, so a button already taken, at 254, is
// not offered. The point is in world space.
std::optional<Vec2> HairSalon::Done_Tap() const {
    if (!Done_Btn->isVisible() || Done_Btn->getOpacity() != 255) return std::nullopt;
    return convertToWorldSpace(Done_Btn->getPosition());
}

// What to pick in the first four stages: the thumbnail the last unlock turned white, or the first
// roller still on the panel.
void HairSalon::Pick_Thumb_Hint() {
    Sprite* thumb = nullptr;
    if (Unlock_Index >= 1 && Unlock_Index <= 3) {
        thumb = Tool_Thumb[Unlock_Index];
    } else if (Unlock_Index <= 9) {
        // Used rollers are skipped by visibility: with 4 and 5 hidden, the hint points at 6. Past
        // index 9 no thumbnail is chosen and no hint appears.
        for (int n = 4; n <= 9 && !thumb; ++n) {
            if (Tool_Thumb[n]->isVisible()) thumb = Tool_Thumb[n];
        }
    }
    if (thumb) Hint()->TapEffect(Layer_Point(thumb) + Vec2{0, 25}, 0, 0.7f, -1, 180);
}

// Over the head, where the spray, the dryer and the comb work.
void HairSalon::Head_Sweep_Hint() {
    Hint()->FourMove({179, 657}, {261, 753}, {327, 646}, {411, 659}, -45, 0, 0.7f, -1);
}

void HairSalon::Praise_At(Vec2 point) {
    Appriciation();
    Particle(this, point, 0.1f, false, 2);
}

// The rectangle must be in the space of Active_Tool's parent, as that is where its bounding box is
// measured.
bool HairSalon::Held_Meets(const Rect& r) const { return Active_Tool->getBoundingBox().intersectsRect(r); }

// A null node counts as standing still, so callers need no check of their own.
bool HairSalon::Runs_Action(const Node* node) const { return node && node->getNumberOfRunningActions() > 0; }
