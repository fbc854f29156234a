/*
 * Plays a level by doing what the running scene asks for, frame by frame. Play_Step is the core:
 * it waits until the scene gives an aim or a hint, presses there, lets Carry move whatever was
 * picked up, lifts, and repeats until the step number changes. Play_Until and Play_To_The_End call
 * it in a loop. A press or a frame can replace the scene, so the guide is looked up again and
 * compared before it is used. After a failure, stuck_ holds the reason.
 */
#include "harness/level_player.h"

#include <algorithm>
#include <cmath>

#include "shell/setting_panel.h"

namespace harness {

using engine::Vec2;

namespace {

constexpr int kFramesPerSecond = 60;

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// Null when no scene runs, the scene is empty, or its first child is not a Play_Guide.
Play_Guide* Level_Player::Guide() {
    engine::Scene* scene = d_.runningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<Play_Guide*>(scene->getChildren().front().get());
}

Hint_Gesture Level_Player::Hint() {
    Play_Guide* guide = Guide();
    Hand_Indication* hand = guide ? guide->Guide_Hint() : nullptr;
    if (!hand) return {};
    Hint_Gesture shown = hand->Shown_Gesture();
    // The hand gives its points in its own space, while presses and moves are made in world
    // coordinates.
    for (Vec2& p : shown.points) p = hand->convertToWorldSpace(p);
    return shown;
}

bool Level_Player::Level_Complete() {
    Play_Guide* guide = Guide();
    const Setting_Panel* overlay = guide ? guide->Guide_Overlay() : nullptr;
    return overlay && overlay->LC_Shown > 0;
}

Play_Guide* Level_Player::Attach(double seconds) {
    Wait_For([&] { return Guide() != nullptr; }, seconds);
    return Guide();
}

bool Level_Player::Wait_For(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once more after the last: 1 s gives 61 frames
    // and up to 62 tests.
    const int frames = static_cast<int>(seconds * kFramesPerSecond) + 1;
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        d_.frames(1);
    }
    return condition();
}

void Level_Player::Wait_Settled() {
    Play_Guide* guide = Guide();
    if (!guide || !guide->Guide_Settling()) return;
    // Gives up after 60 frames. The guide is compared before it is asked, so a scene that has been
    // replaced ends the loop without a call on the old guide.
    for (int i = 0; i < kFramesPerSecond && Guide() == guide && guide->Guide_Settling(); ++i) d_.frames(1);
    d_.frames(1);
}

void Level_Player::Glide(Vec2 from, Vec2 to, double seconds) {
    // Half a second makes 30 moves, the last one exactly at the end point. A very short time still
    // gives one move. The finger has to be down already, and it stays down.
    const int steps = std::max(1, static_cast<int>(seconds * kFramesPerSecond));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        d_.move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        d_.frames(1);
    }
}

// The order matters: the old pointer is used only if it is still the running guide.
bool Level_Player::Same_Step(Play_Guide* guide, int step) { return Guide() == guide && guide->Guide_Step() == step; }

bool Level_Player::Play_Step() {
    Play_Guide* guide = Attach();
    if (!guide) {
        stuck_ = "no scene with a guide runs";
        return false;
    }
    const int step = guide->Guide_Step();
    // A step may take many presses (ten bubbles, a release before the tool was there): each attempt
    // waits for the scene to say what to do next.
    for (int attempt = 0; attempt < 200 && Same_Step(guide, step) && !Level_Complete(); ++attempt) {
        const bool ready = Wait_For(
            [&] {
                // A changed step or a finished level also ends the wait, otherwise it would run
                // its full 20 s; the check after the wait then leaves the loop.
                if (!Same_Step(guide, step) || Level_Complete()) return true;
                return !guide->Guide_Settling() && (Hint().kind != Hint_Gesture::Kind::None || guide->Guide_Aim());
            },
            20);
        if (!ready) {
            stuck_ = "step " + std::to_string(step) + ": no hint and nothing to aim at for 20 s";
            return false;
        }
        if (!Same_Step(guide, step) || Level_Complete()) break;

        // With nothing held, an aim takes precedence over the hint.
        if (std::optional<Vec2> press = guide->Guide_Aim(); press && !guide->Guide_Holding()) {
            // Pressed where the scene says: a tap, unless it picks something up, which is then carried.
            d_.down(*press);
            d_.frames(1);
            if (Same_Step(guide, step) && guide->Guide_Holding()) {
                // No hint led to this press, so Carry gets an empty one and relies on the aim or
                // on a hint shown while holding.
                d_.up(Carry(guide, step, *press, {}));
                d_.frames(1);
                // A release may end the step a little later, so it gets up to a second before the
                // next attempt presses again.
                Wait_For([&] { return !Same_Step(guide, step); }, 1);
                continue;
            }
            d_.up(*press);
            d_.frames(1);
            Wait_Settled();
            continue;
        }
        // Read before the press, because the hand may hide once the tool is taken, and Carry may
        // still need its path.
        const Hint_Gesture pick = Hint();
        if (pick.points.empty()) {
            d_.frames(1);
            continue;
        }
        const Vec2 start = pick.points.front();
        d_.down(start);
        d_.frames(1);
        // Nothing was picked up, so the press was a plain tap and the finger is lifted where it
        // went down.
        if (!Same_Step(guide, step) || !guide->Guide_Holding()) {
            d_.up(start);
            d_.frames(1);
            Wait_For([&] { return !Same_Step(guide, step); }, 1);
            continue;
        }
        const Vec2 finger = Carry(guide, step, start, pick);
        d_.up(finger);
        d_.frames(1);
        Wait_For([&] { return !Same_Step(guide, step); }, 1);
    }
    if (Same_Step(guide, step) && !Level_Complete()) {
        stuck_ = "step " + std::to_string(step) + " did not end";
        return false;
    }
    return true;
}

// Moves the held tool until the step changes or the scene no longer holds it, and returns the
// finger's last position, so that the caller lifts it there. At most 6000 rounds of one move each,
// 100 s of play.
Vec2 Level_Player::Carry(Play_Guide* guide, int step, Vec2 finger, const Hint_Gesture& pick) {
    Hint_Gesture drop = Hint();
    // A hand that went from the tool to where it belongs and hid once the tool was taken: the tool
    // goes where it went.
    if (drop.kind == Hint_Gesture::Kind::None && pick.kind == Hint_Gesture::Kind::OneWayMove) drop = pick;
    size_t corner = 0;
    for (int i = 0; i < 6000 && Same_Step(guide, step) && guide->Guide_Holding(); ++i) {
        // Asked anew each round, since the aim may move on while the tool is held; the hint
        // decides only when there is none.
        std::optional<Vec2> target = guide->Guide_Aim();
        const bool sweeping =
            !target && (drop.kind == Hint_Gesture::Kind::FourMove || drop.kind == Hint_Gesture::Kind::TowWayMove);
        if (!target) {
            // A hint may move on while the tool is held (the mop's next puddle); a hidden hand keeps
            // the last one.
            if (const Hint_Gesture now = Hint(); now.kind != Hint_Gesture::Kind::None) drop = now;
            if (drop.points.empty()) break;
            if (drop.kind == Hint_Gesture::Kind::OneWayMove) {
                target = drop.points.back();
            } else if (sweeping) {
                // Visits the hint's points in turn and starts over after the last: with four
                // points 0, 1, 2, 3, then 0 again.
                target = drop.points[corner % drop.points.size()];
            } else {
                target = drop.points.front();
            }
        }
        Vec2 to;
        // From 50 units away two moves of 20 leave 10, which counts as there. The strokes then
        // stay 6 from the target, so they do not set off a new approach.
        if (Distance(finger, *target) > 12) {
            // Toward the target at a child's pace.
            const Vec2 d = *target - finger;
            const float len = Distance(finger, *target);
            to = len <= 20 ? *target : finger + Vec2{d.x * 20 / len, d.y * 20 / len};
        } else {
            // There: small strokes, so that every frame is a move.
            to = *target + Vec2{i % 2 ? 6.0f : -6.0f, 0};
            // One stroke at a point is enough; the next round heads for the following one.
            if (sweeping) ++corner;
        }
        d_.move(to);
        d_.frames(1);
        finger = to;
        Wait_Settled();
    }
    return finger;
}

bool Level_Player::Play_Until(int step, double seconds) {
    // The seconds serve as a limit on the number of steps played, not as a measure of time.
    const int attempts = static_cast<int>(seconds);
    for (int i = 0; i < attempts; ++i) {
        Play_Guide* guide = Attach();
        // A later step counts too, so a step that was passed over does not make this fail.
        if (guide && guide->Guide_Step() >= step) return true;
        if (!Play_Step()) return false;
    }
    stuck_ = "step " + std::to_string(step) + " not reached";
    return false;
}

bool Level_Player::Play_To_The_End(double seconds) {
    const int attempts = static_cast<int>(seconds);
    for (int i = 0; i < attempts; ++i) {
        if (Level_Complete()) return true;
        // A failed step still counts as success if the level-complete popup has come up by then.
        if (!Play_Step()) return Level_Complete();
    }
    stuck_ = "the level did not end";
    return false;
}

}  // namespace harness
