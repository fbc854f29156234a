/*
 * Plays a timed clock scene over another scene by chaining actions on sprites that Build adds to
 * its layer. Build must come first; until then the other two methods return at once. Enter_Clock
 * turns the hand to a looping tick and schedules Exit_Clock, which rings the alarm and sends the
 * dial away. The tick's id lives in the scene's own variable, held here by pointer, so that
 * variable must outlive the running actions.
 */
#include "scenes/care/clock_overlay.h"

#include <utility>
#include <vector>

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "scenes/scene_kit.h"

using namespace engine;

void Clock_Overlay::Build(Node* layer, unsigned& toolSoundId, Clock_Options options) {
    layer_ = layer;
    toolSoundId_ = &toolSoundId;
    options_ = std::move(options);

    // Placed so that at twice its size the dimmer covers the whole design space.
    Black_Screen = Add_Sprite(layer, "Black_Screen.png", {368.33f, 371}, 2);
    Black_Screen->setScale(2);
    Black_Screen->setOpacity(0);
    Clock_Dial = Add_Sprite(layer, "MOMV_Clock.png", {320, 818}, 2);
    Clock_Dial->setVisible(false);
    // The hand turns about a point a fifth up its length, pinned at the dial's centre.
    Clock_Hand = Add_Sprite(Clock_Dial, "MOMV_Clock_Frok.png", {102.5f, 102});
    Clock_Hand->setAnchorPoint({0.5f, 0.2f});
    Clock_Front = Add_Sprite(Clock_Dial, "MOMV_Clock_Front.png", {102.5f, 102});
}

void Clock_Overlay::Enter_Clock() {
    if (!layer_) return;
    Black_Screen->runAction(FadeIn::create(0.2f));
    Clock_Dial->setVisible(true);
    if (options_.popIn) Clock_Dial->runAction(EaseBackIn::create(ScaleTo::create(0.5f, 1)));

    auto start = CallFunc::create([this] {
        if (options_.started) options_.started();
        *toolSoundId_ = AudioEngine::getInstance()->playEffect("ClockSound.mp3", true, 1, 0, 1);
    });
    auto stop = CallFunc::create([this] { AudioEngine::getInstance()->stopEffect(*toolSoundId_); });
    Clock_Hand->runAction(Sequence::create(DelayTime::create(0.5f), start, RotateBy::create(5, 360), stop));

    // The hand's sequence ends at 0.5 + 5 = 5.5 s, so the tick is stopped through its id before
    // keepAlarmId can overwrite that id. An earlier exit could stop the alarm instead and leave
    // the tick looping.
    layer_->scheduleOnce([this](float) { Exit_Clock(); }, 5.6f, "Exit_Clock");
}

void Clock_Overlay::Exit_Clock() {
    if (!layer_) return;
    if (options_.before_alarm) options_.before_alarm();
    const unsigned alarm = AudioEngine::getInstance()->playEffect("AlarmSound.mp3", false, 1, 0, 1);
    if (options_.keepAlarmId) *toolSoundId_ = alarm;
    if (options_.after_alarm) options_.after_alarm();

    Black_Screen->runAction(Sequence::create(DelayTime::create(2.5f), FadeOut::create(options_.dimmerFadeOut)));

    std::vector<RefPtr<Action>> away;
    // Five swings of 0.24 s and the 0.12 s straightening make 1.32 s.
    away.emplace_back(Repeat::create(Sequence::create(RotateTo::create(0.12f, 3), RotateTo::create(0.12f, -3)), 5));
    away.emplace_back(RotateTo::create(0.12f, 0));
    away.emplace_back(EaseBackOut::create(ScaleTo::create(0.5f, 0.9f)));
    if (options_.leave == Clock_Options::Leave::Rise) {
        away.emplace_back(MoveBy::create(0.5f, {0, 500}));
        away.emplace_back(Hide::create());
    } else {
        away.emplace_back(Hide::create());
        away.emplace_back(DelayTime::create(1));
    }
    away.emplace_back(CallFunc::create([this] {
        if (options_.finished) options_.finished();
    }));
    Clock_Dial->runAction(Sequence::create(std::move(away)));
}
