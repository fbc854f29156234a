// The massage's room: the backdrop, the puppy, the tool panel with its three sets of thumbs, the
// cream's rubbing hand, the bar, the slider, what the held tool carries and the particles.
#include "scenes/massage/massage_view.h"

#include "engine/actions.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"

using namespace engine;

// Builds the massage room and supplies the small helpers its steps share. The constructor sets the
// bar's values in Frame before init creates the scene; init then adds the sprites, parking the
// panel and slider off screen and hiding what comes later, and builds the steps last. During play,
// visibility, tags and running actions decide what can be taken, and one held tool, Active_Tool,
// serves the steps in turn with its extra parts switched on and off.
Scene* Massage_View::createScene() { return Create_Scene<Massage_View>(); }

// The bar stands upright at the left edge and fills from the bottom; it waits 1000 to the left.
Massage_View::Massage_View() : Kitchen_View(false) {
    Frame.progressBar = true;
    Frame.progressBackImage = "MV_Progressbar_Back.png";
    Frame.progressFillImage = "MV_Progressbar_Fill.png";
    Frame.progressOpen = {53, 501};
    Frame.progressSlide = -1000;
    Frame.progressRotated = false;
    // Midpoint and change rate work together: with a rate of {0, 1} only the height follows the
    // progress, and the full width shows throughout.
    Frame.progressMidpoint = {0, 0};
    Frame.progressChangeRate = {0, 1};
}

bool Massage_View::init() {
    if (!Begin_Frame(1, true, MV_Hand, MV_STN)) return false;

    Background = Add_Sprite(this, "MV_BG.png", {320, 568});
    Charcter_Create();
    Tool_Panel_Create();
    Rub_Hand = Add_Sprite(this, "MV_RubHand_Move.png", {335, 484});
    Rub_Hand->setOpacity(0);
    Finish_Frame();
    // Its lower-left corner on the frame's.
    Progress_Bar->setPosition(Centre_Of(Progress_Bar));
    Slider_Create();

    // As children of Active_Tool, the bowl's parts move and tip with it, so their positions are in
    // the tool's own space.
    Held_Bowl_Front = Add_Sprite(Active_Tool, "MV_Move_Bowel_Front.png", {77.5f, 52});
    Held_Bowl_Oil1 = Add_Sprite(Active_Tool, "MV_Move_Bowel_Oil1.png", {68.5f, 73});
    Held_Bowl_Oil2 = Add_Sprite(Active_Tool, "MV_Move_Bowel_Oil2.png", {68.5f, 73});
    for (Sprite* part : {Held_Bowl_Front, Held_Bowl_Oil1, Held_Bowl_Oil2}) part->setVisible(false);
    Babylotion_Drop = Add_Sprite(this, "MV_Babylotion_Drop1.png", {337, 544}, 2);
    Babylotion_Drop->setOpacity(0);
    Oil1_Particle = Add_Particle(this, "MV_Oil1_Particls.plist", {317, 585}, 2);
    Oil2_Particle = Add_Particle(this, "MV_Oil2_Particls.plist", {317, 585}, 2);
    // Depth -1 puts these three behind the tool that carries them, while the oil streams above
    // belong to the scene and stay put when the bowl moves.
    Ice_Particle = Add_Particle(Active_Tool, "MV_Ice_Particls.plist", {70.5f, 42}, -1);
    Comb_Particle = Add_Particle(Active_Tool, "MV_Comb_Particle.plist", {76, 141}, -1);
    Brush1_Particle = Add_Particle(Active_Tool, "MV_BRUSH1_Particls.plist", {81.5f, 139}, -1);
    Tool_Particle = {Ice_Particle, Comb_Particle, Brush1_Particle};
    // Last, because step makers such as Pour_Step take sprite and particle pointers by value:
    // built earlier, they would keep null ones.
    Build_Steps();
    return true;
}

// The panel waits 500 below its place, the first set of thumbs on it; the others wait hidden for
// the swaps.
void Massage_View::Tool_Panel_Create() {
    Tool_Panel = Add_Sprite(this, "MV_Bottom_Panel.png", {320, -420});
    Oil1_Bowl_Thumb = Add_Sprite(Tool_Panel, "MV_Tool1_Thumb.png", {201.5f, 55.5f});
    Oil2_Bowl_Thumb = Add_Sprite(Tool_Panel, "MV_Tool1_Thumb.png", {464.5f, 55.5f});
    IcePack_Thumb = Add_Sprite(Tool_Panel, "MV_IcePack_Thumb.png", {115.5f, 69.5f});
    Cream_Thumb = Add_Sprite(Tool_Panel, "MV_Cream_Thumb.png", {311.5f, 81.5f});
    Brush_Thumb = Add_Sprite(Tool_Panel, "MV_Brush_Thumb.png", {518.5f, 78.5f});
    Babylotion_Thumb = Add_Sprite(Tool_Panel, "MV_Babylotion_Thumb.png", {107.5f, 90.5f});
    Brush1_Thumb = Add_Sprite(Tool_Panel, "MV_Brush1_Thumb.png", {320.5f, 91.5f});
    Bone_Thumb = Add_Sprite(Tool_Panel, "MV_Bone_Thumb.png", {511.5f, 65.5f});
    for (Sprite* later : {IcePack_Thumb, Cream_Thumb, Brush_Thumb, Babylotion_Thumb, Brush1_Thumb, Bone_Thumb})
        later->setVisible(false);
}

// The slider waits 1000 to the right of its place; the rubbing hand rides on its knob.
void Massage_View::Slider_Create() {
    Slider_Back = Add_Sprite(this, "MV_Slider_Back.png", {1589, 388});
    Slider_Back->setName("CLOSE");
    Slider_Back->setVisible(false);
    Slider_Button = Add_Sprite(Slider_Back, "MV_Slider_Button.png", {19.5f, 216});
    Slider_Hand = Add_Sprite(Slider_Button, "MV_RubHand_Move.png", {-214, 58});
    Slider_Hand->setOpacity(0);
}

// A delay counts as a running action too, so a panel swap reads as busy from the call until the
// panel is back up.
bool Massage_View::Scene_Busy() const {
    return Tool_Panel->getNumberOfRunningActions() > 0 || Slider_Back->getNumberOfRunningActions() > 0;
}

bool Massage_View::onTouchBegan(Touch* touch) {
    Finger_Down_ = true;
    return Kitchen_View::onTouchBegan(touch);
}

void Massage_View::onTouchEnded(Touch* touch) {
    Finger_Down_ = false;
    Kitchen_View::onTouchEnded(touch);
}

// The tags alone aren't enough: Cream_Layer keeps tag 2 between strokes, so the finger must also
// be down.
bool Massage_View::Guide_Holding() const {
    if (Tool_Busy) return true;
    return Finger_Down_ && (Slider_Button->getTag() == 1 || Cream_Layer->getTag() == 2);
}

// What several steps share

void Massage_View::Pick_Up(Sprite* thumb, const std::string& image) {
    // Runs at each pick-up because the same tool may last have been a bowl; a step that wants the
    // bowl's parts must show them after this call.
    Click_Common_Action(thumb, image, Touch_Point);
    for (Sprite* part : {Held_Bowl_Front, Held_Bowl_Oil1, Held_Bowl_Oil2}) part->setVisible(false);
}

// Visibility matters because the sets share places on the panel: the ice pack sits at x 115.5 and
// the lotion at 107.5, so a hidden thumb could otherwise answer the touch.
bool Massage_View::Thumb_Ready(const Sprite* thumb) const {
    return Touched(thumb) && thumb->isVisible() && thumb->getNumberOfRunningActions() == 0;
}

// The square starts at the box's centre and isn't centred on it: with the centre at (300, 500) and
// side 50 it covers x 300 to 350 and y 500 to 550.
bool Massage_View::Held_Over(const Rect& target, float side) const {
    const Rect box = Active_Tool->getBoundingBox();
    return Rect{box.midX(), box.midY(), side, side}.intersectsRect(target);
}

// Two sequences run side by side on the panel. The first ends at 0.3 + 1 = 1.3 s, just when the
// second's delay does, so the thumbs change while the panel is down; change one time and the other
// must follow. The moves of -500 and 500 cancel out, and the whole swap takes 2.3 s.
void Massage_View::Swap_Tools(std::initializer_list<Sprite*> going, std::initializer_list<Sprite*> coming) {
    Tool_Panel->runAction(Sequence::create(DelayTime::create(0.3f), EaseBackIn::create(MoveBy::create(1, {0, -500}))));
    // The lists are copied into vectors because the callback runs 1.3 s later, when the arrays
    // behind the initializer lists are gone.
    auto swap = CallFunc::create([going = std::vector<Sprite*>(going), coming = std::vector<Sprite*>(coming)] {
        for (Sprite* thumb : going) thumb->setVisible(false);
        for (Sprite* thumb : coming) thumb->setVisible(true);
        Play_Sound("Tool_Exit.mp3");
    });
    Tool_Panel->runAction(Sequence::create(DelayTime::create(1.3f), swap, Show::create(),
                                           EaseBackOut::create(MoveBy::create(1, {0, 500}))));
}

void Massage_View::Hint_Sweep(Vec2 a, Vec2 b) {
    if (Hint()) Hint()->TowWayMove(a, b, -180, 0, 0.5f, -1);
}
