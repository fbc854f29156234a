#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "scenes/care/bath_view.h"
#include "services/game_state.h"
#include "services/hand_indication.h"
#include "shell/setting_panel.h"

// The fingers and the clock a bath player works with: the test harness, or a runner script session
// that keeps every command as a script line.
class Bath_Driver {
public:
    virtual ~Bath_Driver() = default;
    virtual void down(engine::Vec2 p) = 0;
    virtual void move(engine::Vec2 p) = 0;
    virtual void up(engine::Vec2 p) = 0;
    virtual void frames(int n) = 0;
    virtual engine::Scene* runningScene() = 0;
    void tap(engine::Vec2 p) {
        down(p);
        frames(1);
        up(p);
    }
};

// Finishes the bath through touches alone: it picks up what the hint hand points at and takes it
// where the hand points next; where a step asks for many strokes it rubs the tool over what still
// needs it, as a child would, and it pops the bubbles it sees.
class Bath_Player {
public:
    using Vec2 = engine::Vec2;

    explicit Bath_Player(Bath_Driver& driver) : d(driver) {}

    // The running bath, once the scene switch is over (null if another scene runs).
    Bath_View* attach() {
        for (int i = 0; i < 600 && !current(); ++i) d.frames(1);
        view = current();
        return view;
    }

    Hint_Gesture hint() const { return BV_Hand ? BV_Hand->Shown_Gesture() : Hint_Gesture{}; }
    bool waitFor(const std::function<bool()>& condition, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) {
            if (condition()) return true;
            d.frames(1);
        }
        return condition();
    }
    bool waitForHint(double seconds = 3) {
        return waitFor([&] { return hint().kind != Hint_Gesture::Kind::None; }, seconds);
    }
    // Waits out the progress step a stroke started, as a child waits for the bar.
    void waitForBar() {
        for (int i = 0; i < 40 && view->Progress_Bar->getNumberOfRunningActions() > 0; ++i) d.frames(1);
        d.frames(1);
    }
    // The finger moved along a straight line over `seconds`, without lifting.
    void glide(Vec2 from, Vec2 to, double seconds) {
        const int steps = std::max(1, static_cast<int>(seconds * 60));
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            d.move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            d.frames(1);
        }
    }
    static Vec2 worldOf(const engine::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

    // Plays the current step until the next one starts (false if the bath got stuck).
    bool playStep() {
        const int step = view->Tool_Step;
        for (int attempt = 0; attempt < 5 && view->Tool_Step == step; ++attempt) {
            if (step == 6) {
                popBubbles();
            } else {
                if (!waitFor([&] { return hint().kind != Hint_Gesture::Kind::None || view->Tool_Step != step; }, 10))
                    return false;
                if (view->Tool_Step != step) break;
                followHint(step);
            }
            waitFor([&] { return view->Tool_Step != step; }, 8);
        }
        return view->Tool_Step != step;
    }
    // Plays on until `step` starts.
    bool playUntil(int step) {
        while (view->Tool_Step < step) {
            if (!playStep()) {
                ADD_FAILURE() << "stuck in step " << view->Tool_Step;
                return false;
            }
        }
        return true;
    }
    // Plays the whole bath; true once the level-complete popup has opened.
    bool playToTheEnd() {
        if (!playUntil(21)) return false;
        return waitFor([&] { return BV_STN && BV_STN->LC_Shown > 0; }, 10);
    }

    Bath_View* view = nullptr;

private:
    Bath_View* current() {
        engine::Scene* scene = d.runningScene();
        if (!scene || scene->getChildren().empty() || scene->layerClassName() != "Bath_View") return nullptr;
        return dynamic_cast<Bath_View*>(scene->getChildren().front().get());
    }

    void popBubbles() {
        for (int tries = 0; tries < 2000 && view->Tool_Step == 6; ++tries) {
            engine::Node* target = nullptr;
            for (const auto& child : view->Bubble_Layer->getChildren()) {
                // Bubbles up under the overlay's top bar are left alone.
                if (child->getTag() >= 1 && worldOf(child.get()).y < 900) target = child.get();
            }
            if (!target) {
                d.frames(2);
                continue;
            }
            d.tap(worldOf(target));
            waitForBar();
        }
    }

    void followHint(int step) {
        const Hint_Gesture pick = hint();
        const Vec2 start = pick.points.front();
        d.down(start);
        d.frames(1);
        if (!view->Tool_Busy) {
            d.up(start);
            d.frames(1);
            return;
        }
        const Hint_Gesture drop = hint();
        Vec2 finger = start;
        if (drop.kind == Hint_Gesture::Kind::Blink) {
            glide(finger, drop.points.front(), 0.5);
            finger = drop.points.front();
            if (step == 2) finger = mop(finger);
        } else {
            finger = scrub(step, finger);
        }
        d.up(finger);
        d.frames(1);
    }

    // Wipes round the puddle the hand points at, then the next one, until the floor is dry.
    Vec2 mop(Vec2 finger) {
        for (int i = 0; i < 4000 && view->Tool_Busy; ++i) {
            const Hint_Gesture g = hint();
            const Vec2 puddle = g.kind == Hint_Gesture::Kind::Blink ? g.points.front() : finger;
            const Vec2 to = puddle + Vec2{i % 2 ? 6.0f : -6.0f, 0};
            d.move(to);
            d.frames(1);
            finger = to;
        }
        return finger;
    }

    // Where a stroke works, relative to the held tool's box, for the steps of many strokes.
    Vec2 workingPoint(int step) const {
        const engine::Rect box = view->Active_Tool->getBoundingBox();
        switch (step) {
            case 15:
                return {box.midX() + 25, box.midY() + 25};
            case 17:
                return {box.minX() - 5, box.maxY() - 25};
            default:
                return {box.midX(), box.midY()};
        }
    }
    // The next spot the step still has to treat; null when none.
    const engine::Sprite* nextSpot(int step) const {
        for (int i = 0; i < Bath_View::kSpots; ++i) {
            if (step == 7 && view->Foam_Spot[i]->getTag() == -1) return view->Foam_Spot[i];
            if (step == 9 && view->Water_Drop[i]->getTag() == -1) return view->Water_Drop[i];
            if (step == 15 && view->Shampoo_Bubble[i]->getTag() == -1) return view->Shampoo_Bubble[i];
            if (step == 17 && view->Water_Drop[i]->getTag() == 2) return view->Water_Drop[i];
        }
        return nullptr;
    }

    // Strokes the held tool over the puppy until the step is done.
    Vec2 scrub(int step, Vec2 finger) {
        const Vec2 start = finger;
        for (int i = 0; i < 600 && view->Tool_Busy; ++i) {
            Vec2 to;
            if (step == 8 || step == 16) {
                // The shower comes down over the puppy and keeps moving there.
                to = start + Vec2{i % 2 ? 10.0f : -10.0f, -200};
            } else if (step == 19) {
                to = worldOf(view->Rig.Character_Body) + Vec2{i % 2 ? 5.0f : -5.0f, 120};
            } else if (const engine::Sprite* spot = nextSpot(step)) {
                const Vec2 off = workingPoint(step) - view->Active_Tool->getPosition();
                to = worldOf(spot) - off;
            } else {
                break;
            }
            d.move(to);
            d.frames(1);
            finger = to;
            waitForBar();
        }
        return finger;
    }

    Bath_Driver& d;
};
