/*
 * Provides a small activity for testing the frame: init builds the picture and registers one step,
 * a touch on the thumb turns it into the held tool, and carrying that into the target box finishes
 * the step a second later. It then ends as a level, or pops itself when created as a sub-scene.
 * Hand and STN are static and so shared by all instances.
 */
#pragma once

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "scenes/activity_frame.h"
#include "services/hand_indication.h"
#include "shell/setting_panel.h"

// A two-step activity of the tests' own on the frame: drag the thumb onto the target box (step 0),
// then the scene ends. It plays like a level: overlay, hints, a progress bar and praise.
class Fixture_View : public Activity_Frame {
public:
    static inline Hand_Indication* Hand = nullptr;
    static inline Setting_Panel* STN = nullptr;
    static constexpr engine::Vec2 kThumbAt{100, 300};
    // Spans x 300 to 420 and y 500 to 620; the hint's end point, 360,560, is its middle.
    static inline const engine::Rect kTarget{300, 500, 120, 120};

    static engine::Scene* createScene(bool subScene = false) {
        engine::Scene* scene = engine::Scene::create();
        auto* layer = engine::autoreleased(new Fixture_View(subScene));
        // If init fails, the scene is still returned, but without the layer.
        if (layer->init()) scene->addChild(layer);
        return scene;
    }
    const char* typeName() const override { return "Fixture_View"; }

    engine::Sprite* Thumb = nullptr;
    // Goes up on entering and on leaving the single step, so one full pass brings it to 2.
    int Steps_Seen = 0;
    int Sub_Scene_Finished = 0;

protected:
    // Has to be set here because init already reads it when it begins the frame.
    explicit Fixture_View(bool subScene) { Frame.isSubScene = subScene; }

    bool init() {
        if (!Begin_Frame(1, !Frame.isSubScene, Hand, STN)) return false;
        Background = engine::Sprite::create("Black_Screen.png");
        Background->setPosition(320, 568);
        addChild(Background);
        Thumb = engine::Sprite::create("BT_ON.png");
        Thumb->setPosition(kThumbAt);
        addChild(Thumb);
        Finish_Frame();
        Steps = {{
            .enter =
                [this] {
                    ++Steps_Seen;
                    Tool_Indication();
                },
            .pick_hint =
                [this] {
                    Hint()->OneWayMove(kThumbAt, {360, 560}, 0, 0, 1, -1);
                },
            .began =
                [this] {
                    if (Thumb->isVisible() && Thumb->getBoundingBox().containsPoint(Touch_Point))
                        Click_Common_Action(Thumb, "BT_OFF.png", Touch_Point);
                },
            .moved = [this] { Drop_Test(); },
            .leave = [this] { ++Steps_Seen; },
        }};
        return true;
    }

    void Drop_Test() {
        // Tests the position of the held tool, not of the finger.
        if (!kTarget.containsPoint(Active_Tool->getPosition())) return;
        Active_Tool->setVisible(false);
        Reset_Began();
        Tool_Done_Particle(Touch_Point);
        Progress_Bar->setPercentage(100);
        runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                           engine::CallFunc::create([this] { Tool_Entry_Exit(); })));
    }
    void Steps_Done() override { View_Done(); }
    void Finish_Sub_Scene() override {
        ++Sub_Scene_Finished;
        engine::Director::getInstance()->popScene();
    }
};
