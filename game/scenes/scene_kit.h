#pragma once

#include <new>
#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"

// Small helpers every scene's build uses.

// A scene holding one new layer of class L, built by L's init(). A layer that cannot be made or
// built leaves the scene empty. L befriends this template, as its constructor and init are its own:
//     template <class L> friend engine::Scene* Create_Scene();
template <class L>
engine::Scene* Create_Scene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new (std::nothrow) L();
    if (!layer) return scene;
    engine::autoreleased(layer);
    if (layer->init()) scene->addChild(layer);
    return scene;
}

// A sprite of `image` at `at` under `parent`.
engine::Sprite* Add_Sprite(engine::Node* parent, const std::string& image, engine::Vec2 at, int z = 0);

// A particle system of `plist` at `at` under `parent`, stopped until the scene starts it.
engine::ParticleSystem* Add_Particle(engine::Node* parent, const std::string& plist, engine::Vec2 at, int z = 0);

// The centre of a node's content, in its own space: where a child sits to be centred on it.
engine::Vec2 Centre_Of(const engine::Node* node);

// Where a node stands in the space of `space` (one of its ancestors, or a node of the same scene).
engine::Vec2 Position_In(const engine::Node* space, const engine::Node* node);

// A water drop's drip on a wet puppy, over and over: it runs down 25 points, shrinking and fading,
// in 1 s, is back at once and rests 0.3 s.
engine::Action* Drip_Loop();

// A node's content size centred on where it stands, in the space of `space`: the box a spot drawn on a
// puppy's part covers, whatever the part's scale.
engine::Rect Box_In(const engine::Node* space, const engine::Node* node);
