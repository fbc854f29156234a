/*
 * Runs a cooking scene in which a stove is lit, things are tipped into a pan, a clock cooks them
 * and the stove is put out. The Build methods create the sprites and the clock, Enter_Effect
 * brings stove and pan in, and the step makers return rows whose callbacks lead to Tool_Entry_Exit
 * when their work is done. Bottles and bowls share one path: Pick_Up, Dropped_On_Pan,
 * Tip_Into_Pan, Poured. Tags hold the progress: a thumb or pan layer goes from -1 to 1 when used,
 * and the knob goes from -1 to 1 to 2. Oil_Drop, Item_Drop and Tool_Sound_Id are shared, so each
 * use sets them afresh.
 */
#include "scenes/massage/stove_view.h"

#include <utility>

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "scenes/kitchen/kitchen_kit.h"
#include "scenes/massage/massage_kit.h"
#include "services/bridge_class.h"
#include "services/effects.h"

using namespace engine;

namespace {

// The pan's opening, where a held thing's drop box must come.
const Rect kPanOpening{236, 555, 138, 100};
// Praise for a pour and for the cooking; the knob's is its own.
constexpr Vec2 kPanPraise{325, 593};
constexpr Vec2 kKnobPraise{318, 445};
constexpr Vec2 kKnobHint{316, 443};

}  // namespace

Stove_View::Stove_View(Scene* (*next)()) : Kitchen_View(true), Next_(next) {}

void Stove_View::Build_Stove(const std::function<void(Sprite* pan)>& fill) {
    Background = Add_Sprite(this, "MOMV_BG.png", {320, 568});
    // The stove waits off screen to the right, the pan to the left.
    Stove = Add_Sprite(this, "MOMV_Stove.png", {1320, 493});
    Stove_Knob = Add_Sprite(Stove, "MOMV_Stove_Off.png", {228, 85});
    Stove_Flame = Add_Sprite(Stove, "MOMV_Stove_Flame1.png", {225, 206});
    Stove_Flame->setVisible(false);
    Pan = Add_Sprite(this, "MOMV_Pan_Back.png", {-730, 586});
    // The caller's layers are added between the pan's back and its front, so at equal depth the
    // front covers them. Calling `fill` after Pan_Front would draw the food over the rim.
    fill(Pan);
    Pan_Front = Add_Sprite(Pan, "MOMV_Pan_Front.png", Centre_Of(Pan));
    Pan_Smoke = Add_Particle(this, "MV_Pan_Smoke_Particls.plist", {322, 589});
}

void Stove_View::Build_Clock(std::vector<Node*> raw, Node* cooked) {
    Clock_Options options{.leave = Clock_Options::Leave::Hide, .dimmerFadeOut = 2.7f, .keepAlarmId = true};
    // The raw layers fade out over the same 5 s in which the cooked one fades in. The pointers are
    // kept until the clock starts, so these nodes must live that long.
    options.started = [raw = std::move(raw), cooked] {
        for (Node* layer : raw) layer->runAction(FadeOut::create(5));
        cooked->runAction(FadeIn::create(5));
    };
    options.finished = [this] {
        Pan_Smoke->stopSystem();
        Tool_Done_Particle(kPanPraise);
        After(0.2f, &Stove_View::Tool_Entry_Exit);
    };
    Clock.Build(this, Tool_Sound_Id, std::move(options));
}

void Stove_View::Build_Drops(const std::string& dropImage, const std::string& itemImage) {
    Oil_Drop = Add_Sprite(this, dropImage, {324, 705}, 2);
    // The two drops wait hidden in different ways: this one by opacity, Item_Drop by visibility,
    // which Tip_Bowl turns on with Show.
    Oil_Drop->setOpacity(0);
    Item_Drop = Add_Sprite(this, itemImage, {343, 763}, 2);
    Item_Drop->setVisible(false);
}

void Stove_View::Enter_Effect() {
    // Makes a new action at each call, so that each of the two sequences owns its own.
    auto sound = [] { return CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }); };
    Stove->runAction(Sequence::create(sound(), Show::create(), EaseBackOut::create(MoveBy::create(0.8f, {-1000, 0}))));
    Pan->runAction(Sequence::create(DelayTime::create(0.9f), sound(), Show::create(),
                                    EaseBackOut::create(MoveBy::create(0.8f, {1000, 0}))));
    // The stove moves from 0 to 0.8 s and the pan from 0.9 to 1.7 s, so the first step starts 0.2
    // s after both are in place.
    After(1.9f, &Stove_View::Tool_Entry_Exit);
}

// The knob: lit in the first step, put out in the last.

Activity_Frame::Step Stove_View::Knob_Step(bool lights) {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint = [this] { Hint_Tap(kKnobHint); },
        .began = [this, lights] { Turn_Knob(lights); },
    };
}

void Stove_View::Turn_Knob(bool lights) {
    // Lighting needs tag -1 and putting out needs tag 1, so a second tap in the same step does
    // nothing. Taps are also ignored while the stove is still sliding in.
    if (!Touched(Stove_Knob) || Stove_Knob->getTag() != (lights ? -1 : 1) || Stove->getNumberOfRunningActions() > 0)
        return;
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    BridgeClass::Vibrate(30);
    if (lights) {
        Tool_Sound_Id = Play_Sound("Stove_On_Off.mp3");
        // The fire burns on through the later steps, which overwrite Tool_Sound_Id, so it needs an
        // id of its own to be stopped by.
        Fire_Sound_Id = Play_Sound("Fire.mp3", true);
        Stove_Knob->setTag(1);
        Stove_Knob->setTexture("MOMV_Stove_On.png");
        Stove_Flame->setVisible(true);
        Frame_Animation_WO_SOUND(Stove_Flame, 0, 1, 2, "MOMV_Stove_Flame", -1, 0.15f);
    } else {
        AudioEngine::getInstance()->stopEffect(Fire_Sound_Id);
        Tool_Sound_Id = Play_Sound("Stove_On_Off.mp3");
        Stove_Knob->setTag(2);
        Stove_Knob->setTexture("MOMV_Stove_Off.png");
        // The flame goes on cycling, unseen.
        Stove_Flame->setVisible(false);
    }
    Tool_Done_Particle(kKnobPraise);
    After(0.5f, &Stove_View::Tool_Entry_Exit);
}

// A bottle: held by its middle, tipped over the pan, four drops fall and its layer in the pan fills.

Activity_Frame::Step Stove_View::Bottle_Step(const Bottle& bottle) {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint = [this, from = bottle.hintFrom] { Hint_Drag(from, kPanHint); },
        .drop_hint = [this] { Hint_Tap(kPanHint); },
        .began =
            [this, bottle] {
                if (!Thumb_Free(bottle.thumb)) return;
                Pick_Up(bottle.thumb, bottle.held);
                // The bottle then turns about its middle when Tip_Into_Pan rotates it.
                Active_Tool->setAnchorPoint({0.5f, 0.5f});
            },
        .moved =
            [this, bottle] {
                // Dropped_On_Pan also marks the bottle as used, so it returns true for one move
                // only and the pour cannot start twice.
                if (Dropped_On_Pan(bottle.thumb, bottle.layer)) Pour_Bottle(bottle);
            },
        .home = bottle.thumb,
    };
}

void Stove_View::Pour_Bottle(const Bottle& bottle) {
    auto* pouring = CallFunc::create([this, bottle] {
        Active_Tool->setTexture(bottle.tilted);
        Oil_Drop->setTexture(bottle.drop);
        Oil_Drop->runAction(massage::Drops_Into(bottle.layer, 70, &Tool_Sound_Id));
    });
    auto* finished = CallFunc::create([this, upright = bottle.held] {
        Active_Tool->setTexture(upright);
        Poured();
    });
    // The 4 s hold leaves the drops time to fall before the bottle turns back and `finished`
    // restores its upright image.
    Tip_Into_Pan({403, 760}, -90, 4, pouring, nullptr, finished);
}

// A bowl: held by its foot, tipped over the pan; what it carries falls in and shows in the pan.

Activity_Frame::Step Stove_View::Bowl_Step(const Bowl& bowl) {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint = [this, from = bowl.hintFrom] { Hint_Drag(from, kPanHint); },
        .drop_hint = [this] { Hint_Tap(kPanHint); },
        .began =
            [this, bowl] {
                if (!Thumb_Free(bowl.thumb)) return;
                Pick_Up(bowl.thumb, bowl.held);
                // Shown after Pick_Up, which hides everything in Held_Parts; the other way round,
                // parts listed there would vanish again.
                bowl.front->setVisible(true);
                bowl.content->setVisible(true);
            },
        .moved =
            [this, bowl] {
                if (Dropped_On_Pan(bowl.thumb, bowl.layer)) Tip_Bowl(bowl);
            },
        .home = bowl.thumb,
    };
}

void Stove_View::Tip_Bowl(const Bowl& bowl) {
    auto* pouring = CallFunc::create([this, bowl] {
        Tool_Sound_Id = Play_Sound("MV_Item_Drop.mp3");
        Item_Drop->setTexture(bowl.fallingImage);
        // An earlier bowl's fall leaves the drop at (325, 586), so it is put back at the top each
        // time.
        Item_Drop->setPosition(343, 763);
        Sprite* layer = bowl.layer;
        auto* falls = CallFunc::create([this, layer] {
            // The layer appears at once when the drop has landed: 0.3 s for the content to slide
            // out, then 0.5 + 0.3 s of falling, 1.1 s in all. With `bowl.tipped` under 0.6 s, the
            // praise would come before the food shows.
            Item_Drop->runAction(Sequence::create(Show::create(), MoveTo::create(0.5f, {325, 636}),
                                                  MoveBy::create(0.3f, {0, -50}), Hide::create(),
                                                  CallFunc::create([layer] { layer->setOpacity(255); })));
        });
        bowl.content->runAction(Sequence::create(
            Spawn::create(RotateTo::create(0.3f, 75), MoveTo::create(0.3f, {12.57f, 148.7f})), Hide::create(), falls));
    });
    auto* finished = CallFunc::create([this, bowl] {
        if (bowl.smokes) Pan_Smoke->resetSystem();
        bowl.thumb->setTexture(bowl.emptyImage);
        Poured();
    });
    Tip_Into_Pan({492, 739}, -75, bowl.tipped, pouring, nullptr, finished);
}

// The clock: the table clears and the pan cooks under the clock.

Activity_Frame::Step Stove_View::Clock_Step(std::vector<Sprite*> leaving, float after) {
    // The row takes no touches: the step ends through the `finished` callback set in Build_Clock.
    // `after` is counted from the moment the thumbs start to leave.
    return {
        .enter =
            [this, leaving = std::move(leaving), after] {
                Thumbs_Out(leaving);
                After(after, &Stove_View::Enter_Clock);
            },
    };
}

// Wraps the clock's own method, as After is given methods of this class.
void Stove_View::Enter_Clock() { Clock.Enter_Clock(); }

// What the rows share

void Stove_View::Thumbs_In(const std::vector<Sprite*>& thumbs, float delay) {
    for (size_t i = 0; i < thumbs.size(); ++i) {
        if (i == 0) {
            Slide_In(thumbs[i], delay, {-1000, 0});
        } else {
            kitchen::Glide_In(thumbs[i], delay, {-1000, 0});
        }
    }
}

// On through the left edge.
void Stove_View::Thumbs_Out(const std::vector<Sprite*>& thumbs) {
    for (Sprite* thumb : thumbs) kitchen::Glide_Out(thumb, 0, {-1000, 0});
}

bool Stove_View::Thumb_Free(const Sprite* thumb) const {
    // Refuses a thumb that has been used, and one that is still moving, whose running action would
    // go on while a copy is held.
    return Touched(thumb) && thumb->getTag() == -1 && thumb->getNumberOfRunningActions() == 0;
}

void Stove_View::Pick_Up(Sprite* thumb, const std::string& image) {
    Click_Common_Action(thumb, image, Touch_Point);
    // Clears what an earlier bowl showed, so that a bottle taken up next does not carry its parts.
    for (Sprite* part : Held_Parts) part->setVisible(false);
}

bool Stove_View::Dropped_On_Pan(Sprite* thumb, Sprite* layer) {
    // The opening spans x 236 to 374 and y 555 to 655, and touching it with the drop box is
    // enough. A miss changes nothing, so the drag goes on and the next move tests again.
    if (layer->getTag() != -1 || !kitchen::Drop_Box(Active_Tool).intersectsRect(kPanOpening)) return false;
    Reset_Began();
    thumb->setTag(1);
    layer->setTag(1);
    Tool_Sound_Id = Play_Sound("Put_Sfx.mp3");
    return true;
}

void Stove_View::Tip_Into_Pan(Vec2 spout, float angle, float hold, Action* pouring, Action* middle, Action* finished) {
    // A list, because `middle` may be null and is then left out; `pouring` and `finished` are
    // added unchecked. With a hold of 4 s, pouring starts at 0.6 s, the turn back at 4.6 s and
    // `finished` at 5.1 s.
    std::vector<RefPtr<Action>> steps;
    steps.emplace_back(DelayTime::create(0.1f));
    steps.emplace_back(Spawn::create(MoveTo::create(0.5f, spout), RotateTo::create(0.5f, angle)));
    steps.emplace_back(pouring);
    steps.emplace_back(DelayTime::create(hold));
    if (middle) steps.emplace_back(middle);
    steps.emplace_back(RotateTo::create(0.5f, 0));
    steps.emplace_back(finished);
    Active_Tool->runAction(Sequence::create(std::move(steps)));
}

void Stove_View::Poured() {
    Tool_End();
    Tool_Done_Particle(kPanPraise);
    After(0.5f, &Stove_View::Tool_Entry_Exit);
}

// The end: the burst, and the recipe goes on in its next scene.

void Stove_View::Steps_Done() { After(0.5f, &Stove_View::View_Done); }

void Stove_View::Finish_Sub_Scene() {
    // Replacing, not pushing, keeps the scene stack at its depth, so whatever lies beneath is
    // still one pop away. Without a next scene nothing happens here.
    if (Next_) Director::getInstance()->replaceScene(Next_(), Transition::fade(0.5f));
}
