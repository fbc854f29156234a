#pragma once

#include <algorithm>
#include <cmath>

#include "engine/menu.h"
#include "harness/level_player.h"
#include "scenes/play/play_view.h"

// A child at the playground, through a level player's fingers: it takes the world to a ride's
// station, with an arrow when one tap lands there and by dragging the world otherwise, then takes the
// puppy from where the hint hand starts to where it points and lets go. There is no end to play to:
// a test, a script or a benchmark says which rides to visit.
class Playground_Child {
public:
    using Vec2 = engine::Vec2;
    // Points of finger travel per percent of the world's scroll (the world is 5963 wide, the view 640).
    static constexpr float kPointsPerPercent = (Play_View::kWorldWidth - 640) / 100;

    explicit Playground_Child(harness::Level_Player& player) : p_(player) {}

    Play_View* View() { return dynamic_cast<Play_View*>(p_.Guide()); }
    float Percent() { return View()->World_Scroll->getScrolledPercentHorizontal(); }
    // Waits until what the child does counts again.
    bool Settle(double seconds = 20) {
        return p_.Wait_For(
            [&] {
                Play_View* v = View();
                return v && !v->Guide_Settling();
            },
            seconds);
    }
    bool Hint_Shown() { return p_.Hint().kind == Hint_Gesture::Kind::OneWayMove; }

    void Tap(Vec2 at) {
        p_.driver().tap(at);
        p_.driver().frames(1);
    }
    void Tap_Arrow(bool right) {
        const engine::MenuItemImage* arrow = right ? View()->Right_Arrow : View()->Left_Arrow;
        Tap(arrow->getParent()->convertToWorldSpace(arrow->getPosition()));
    }
    // Drags the world sideways by `dx` points (to the left for a negative one, which shows more of
    // its right), on a stretch of the screen away from the puppy, the arrows and the overlay.
    void Drag_World(float dx, double seconds = 0.6) {
        const float y = 640;
        const Vec2 from{dx < 0 ? 600.0f : 40.0f, y};
        const Vec2 to{from.x + dx, y};
        p_.driver().down(from);
        p_.driver().frames(1);
        p_.Glide(from, to, seconds);
        p_.driver().up(to);
        p_.driver().frames(1);
    }

    // Scrolls until the view rests at ride `ride`'s station and the hint points at its seat.
    bool Go_To_Station(int ride) {
        const Play_View::Window w = Play_View::Station_Window(ride);
        const float middle = (w.from + w.to) / 2;
        for (int tries = 0; tries < 12; ++tries) {
            if (!Settle()) return false;
            const float p = Percent();
            const bool there = p >= w.from && p <= w.to;
            if (there && Hint_Shown() && View()->Hint_Ride == ride) return true;
            if (there) {
                // At the ride already, but no hint since it came back: a nudge makes the view stop again.
                Drag_World(p < middle ? -30.0f : 30.0f, 0.3);
                continue;
            }
            if (const int arrow = Arrow_Into(p, w)) {
                Tap_Arrow(arrow > 0);
            } else {
                Drag_World(std::clamp((p - middle) * kPointsPerPercent, -520.0f, 520.0f));
            }
        }
        return false;
    }

    // Takes the puppy from the start of the hint hand's move (on its body, a little above its feet)
    // to where the hand points, and lets go there.
    void Follow_The_Hint(Vec2 offset = {0, 0}) {
        const Hint_Gesture hint = p_.Hint();
        if (hint.points.size() < 2) return;
        const Vec2 from = hint.points.front() + Vec2{0, 60};
        const Vec2 to = hint.points.back() + offset;
        p_.driver().down(from);
        p_.driver().frames(1);
        p_.Glide(from, to, 0.8);
        p_.driver().up(to);
        p_.driver().frames(1);
    }

    // Takes the world to the ride, drops the puppy on its seat and waits until the puppy is home
    // again and input is back.
    bool Ride(int ride) {
        if (!Go_To_Station(ride)) return false;
        const int done = View()->Rides_Done;
        Follow_The_Hint();
        if (View()->Ride_Seat[ride]->getTag() != 1) return false;
        return p_.Wait_For([&] { return View()->Rides_Done > done; }, 20) && Settle();
    }
    // Every ride, left to right.
    bool Ride_All() {
        for (int ride = 1; ride <= Play_View::kRides; ++ride) {
            if (!Ride(ride)) return false;
        }
        return true;
    }

private:
    // The arrow (1 right, -1 left) whose one tap takes the view from `p` well into the window, if any.
    static int Arrow_Into(float p, Play_View::Window w) {
        for (const int arrow : {1, -1}) {
            const float landing = std::clamp(p + 20.0f * static_cast<float>(arrow), 0.0f, 100.0f);
            const float margin = landing == 0 || landing == 100 ? 0 : 0.5f;
            if (landing >= w.from + margin && landing <= w.to - margin) return arrow;
        }
        return 0;
    }

    harness::Level_Player& p_;
};
