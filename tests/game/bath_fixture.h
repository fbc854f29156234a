#pragma once

#include <algorithm>
#include <string>

#include "engine/actions.h"
#include "menu_fixture.h"
#include "scenes/care/bath_view.h"
#include "services/hand_indication.h"
#include "services/replace_level.h"
#include "shell/level_screen.h"
#include "shell/setting_panel.h"

// The bath, started from the level screen, and a player that finishes it through touches alone:
// it picks up what the hint hand points at and takes it where the hand points next; where a step
// asks for many strokes it rubs the tool over what still needs it, as a child would.
class BathTest : public MenuTest {
protected:
    using Vec2 = engine::Vec2;

    void SetUp() override {
        MenuTest::SetUp();
        Total_Show_Lvl = 9;
        for (int k = 1; k <= 9; ++k) Show_Lvl_Thumb[k] = k;
        Full_AD_Delay = 1000;  // no interstitial on the way in
        Banner_AD_Delay = 1000;
    }

    // Taps the bath's thumbnail on the level screen and waits for the bath to run.
    void startFromLevelScreen() {
        show(LevelScreen::createScene());
        h->wait(3.05);
        auto* screen = dynamic_cast<LevelScreen*>(h->runningScene()->getChildren().front().get());
        ASSERT_NE(screen, nullptr);
        const engine::Node* thumb = screen->Level_Thumb[1];
        const Vec2 at = thumb->getParent()->convertToWorldSpace(thumb->getPosition());
        h->tap(at.x, at.y);
        for (int i = 0; i < 600 && h->sceneName() != "Bath_View"; ++i) h->frames(1);
        attach();
    }
    // Starts the bath the way the overlay's replay does.
    void startDirect() {
        Selected_Level = 1;
        Replace_Level();
        for (int i = 0; i < 600 && h->sceneName() != "Bath_View"; ++i) h->frames(1);
        attach();
    }
    void attach() {
        view = dynamic_cast<Bath_View*>(h->runningScene()->getChildren().front().get());
        ASSERT_NE(view, nullptr);
        stn = BV_STN;
        mark = h->mark();
    }

    Hint_Gesture hint() const { return BV_Hand->Shown_Gesture(); }
    bool waitFor(const std::function<bool()>& condition, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) {
            if (condition()) return true;
            h->frames(1);
        }
        return condition();
    }
    // Waits out the progress step a stroke started, as a child waits for the bar.
    void waitForBar() {
        for (int i = 0; i < 40 && view->Progress_Bar->getNumberOfRunningActions() > 0; ++i) h->frames(1);
        h->frames(1);
    }
    // A finger moved there along a straight line over `seconds`, without lifting.
    void glide(Vec2 from, Vec2 to, double seconds) {
        const int steps = std::max(1, static_cast<int>(seconds * 60));
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            h->move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            h->frames(1);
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
        return waitFor([&] { return stn->LC_Shown > 0; }, 10);
    }

    void popBubbles() {
        for (int tries = 0; tries < 2000 && view->Tool_Step == 6; ++tries) {
            engine::Node* target = nullptr;
            for (const auto& child : view->Bubble_Layer->getChildren()) {
                // Bubbles up under the overlay's top bar are left alone.
                if (child->getTag() >= 1 && worldOf(child.get()).y < 900) target = child.get();
            }
            if (!target) {
                h->frames(2);
                continue;
            }
            const Vec2 at = worldOf(target);
            h->tap(at.x, at.y);
            waitForBar();
        }
    }

    void followHint(int step) {
        const Hint_Gesture pick = hint();
        const Vec2 start = pick.points.front();
        h->down(start.x, start.y);
        h->frames(1);
        if (!view->Tool_Busy) {
            h->up(start.x, start.y);
            h->frames(1);
            return;
        }
        const Hint_Gesture drop = hint();
        Vec2 finger = start;
        if (drop.kind == Hint_Gesture::Kind::Blink || drop.kind == Hint_Gesture::Kind::TapEffect) {
            glide(finger, drop.points.front(), 0.5);
            finger = drop.points.front();
            if (step == 2) finger = mop(finger);
        } else {
            finger = scrub(step, finger);
        }
        h->up(finger.x, finger.y);
        h->frames(1);
    }

    // Wipes round the puddle the hand points at, then the next one, until the floor is dry.
    Vec2 mop(Vec2 finger) {
        for (int i = 0; i < 4000 && view->Tool_Busy; ++i) {
            const Hint_Gesture g = hint();
            const Vec2 puddle = g.kind == Hint_Gesture::Kind::Blink ? g.points.front() : finger;
            const Vec2 to = puddle + Vec2{i % 2 ? 6.0f : -6.0f, 0};
            h->move(to.x, to.y);
            h->frames(1);
            finger = to;
        }
        return finger;
    }

    // Where a stroke works, relative to the finger, for the steps that need many strokes.
    Vec2 workingPoint(int step) const {
        const engine::Rect box = view->Active_Tool->getBoundingBox();
        switch (step) {
            case 15: return {box.midX() + 25, box.midY() + 25};
            case 17: return {box.minX() - 5, box.maxY() - 25};
            default: return {box.midX(), box.midY()};
        }
    }
    // The next spot the step still has to treat, in design space; nullptr when none.
    const engine::Sprite* nextSpot(int step) const {
        for (int i = 0; i < Bath_View::kSpots; ++i) {
            const engine::Sprite* foam = view->Foam_Spot[i];
            const engine::Sprite* drop = view->Water_Drop[i];
            const engine::Sprite* bubble = view->Shampoo_Bubble[i];
            if (step == 7 && foam->getTag() == -1) return foam;
            if (step == 9 && drop->getTag() == -1) return drop;
            if (step == 15 && bubble->getTag() == -1) return bubble;
            if (step == 17 && drop->getTag() == 2) return drop;
        }
        return nullptr;
    }

    // Strokes the held tool over the puppy until the step is done.
    Vec2 scrub(int step, Vec2 finger) {
        const Vec2 start = finger;
        for (int i = 0; i < 600 && view->Tool_Busy; ++i) {
            Vec2 to;
            if (step == 8 || step == 16) {
                // Bring the shower down over the puppy and keep it moving there.
                to = start + Vec2{i % 2 ? 10.0f : -10.0f, -200};
            } else if (step == 19) {
                const engine::Node* body = view->Rig.Character_Body;
                to = worldOf(body) + Vec2{i % 2 ? 5.0f : -5.0f, 120};
            } else if (const engine::Sprite* spot = nextSpot(step)) {
                const Vec2 off = workingPoint(step) - view->Active_Tool->getPosition();
                to = worldOf(spot) - off;
            } else {
                break;
            }
            h->move(to.x, to.y);
            h->frames(1);
            finger = to;
            waitForBar();
        }
        return finger;
    }

    Bath_View* view = nullptr;
    Setting_Panel* stn = nullptr;
    size_t mark = 0;
};
