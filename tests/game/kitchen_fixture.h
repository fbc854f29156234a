#pragma once

#include <functional>
#include <string>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/transition.h"
#include "level_fixture.h"

// The kitchen's sub-scenes as the feeding meets them: pushed with its 0.5 s tiled fade over a small
// parent that stands still below and goes on 1.3 s after the pop, as the feeding's sequence does.
class KitchenTest : public LevelTest {
protected:
    class Parent_Layer : public engine::Layer {
    public:
        const char* typeName() const override { return "Kitchen_Parent"; }
    };

    // Runs the parent, which pushes the scene `create` makes at once.
    void Push_Over_Parent(engine::Scene* (*create)()) {
        engine::Scene* scene = engine::Scene::create();
        auto* parent = engine::autoreleased(new Parent_Layer);
        scene->addChild(parent);
        show(scene);
        parent->runAction(engine::Sequence::create(
            engine::CallFunc::create([create] {
                engine::Director::getInstance()->pushScene(create(), engine::Transition::fadeTiledTopRight(0.5f));
            }),
            engine::DelayTime::create(1.3f), engine::CallFunc::create([this] { resumedAt = now(); })));
        h->frames(1);
        ASSERT_NE(player->Attach(), nullptr);
        mark = h->mark();
    }
    // Plays whatever runs over the parent, scene after scene, until the parent runs again.
    bool Play_Back_To_Parent(double seconds = 300) {
        for (int i = 0; i < static_cast<int>(seconds) && h->sceneName() != "Kitchen_Parent"; ++i) {
            if (!player->Play_Step() && h->sceneName() != "Kitchen_Parent") {
                ADD_FAILURE() << player->Stuck() << " in " << h->sceneName();
                return false;
            }
        }
        return h->sceneName() == "Kitchen_Parent";
    }
    // The guide of the running scene once it is an L (the player plays it until then).
    template <class L>
    L* Play_Until_Running(double seconds = 60) {
        waitFor([&] { return Running<L>() != nullptr; }, seconds);
        return Running<L>();
    }

    // Puts a finger on where the step's hint starts: the scene then holds the step's tool.
    template <class Frame>
    void pickUpAtTheHint(const Frame* view) {
        ASSERT_TRUE(waitForHint());
        const Vec2 p = hint().points.front();
        h->down(p.x, p.y);
        h->frames(1);
        ASSERT_TRUE(view->Tool_Busy);
    }

    double now() const { return h->engine().now(); }
    // When the last event of that kind and file (or scene name) came, -1 if none.
    double lastTime(const std::string& kind, const std::string& what, size_t since = 0) const {
        double at = -1;
        for (const auto& e : h->events(kind, since)) {
            const char* key = kind == "scene" ? "name" : "file";
            if (e.contains(key) && e[key] == what) at = e["t"].get<double>();
        }
        return at;
    }
    int vibrations(size_t since) const {
        int n = 0;
        for (const auto& c : javaCalls(*h, since)) n += c == "vibrate(30)";
        return n;
    }
    // Moves the finger along a straight line, a move a frame, until `done` holds (if given) after a
    // move; returns the point of that move (or `to`).
    Vec2 glide(Vec2 from, Vec2 to, int frames = 20, const std::function<bool()>& done = {}) {
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            const Vec2 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            h->move(p.x, p.y);
            if (done && done()) return p;
            h->frames(1);
        }
        return to;
    }
    // Where a node of the running scene is drawn.
    static Vec2 at(const engine::Node* n) { return worldOf(n); }

    double resumedAt = -1;
};
