/*
 * Creates sprites and particle systems already placed under their parent, and converts node
 * positions between spaces. Box_In builds on Position_In, so both treat a node's position as its
 * centre.
 */
#include "scenes/scene_kit.h"

#include "engine/actions.h"

using namespace engine;

Sprite* Add_Sprite(Node* parent, const std::string& image, Vec2 at, int z) {
    Sprite* s = Sprite::create(image);
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

ParticleSystem* Add_Particle(Node* parent, const std::string& plist, Vec2 at, int z) {
    ParticleSystem* p = ParticleSystem::create(plist);
    p->setPosition(at);
    parent->addChild(p, z);
    p->stopSystem();
    return p;
}

Vec2 Centre_Of(const Node* node) {
    const Size s = node->getContentSize();
    return {s.width / 2, s.height / 2};
}

Vec2 Position_In(const Node* space, const Node* node) {
    // Without a parent there is no space to convert from, and directly under `space` the position
    // is already right.
    const Node* parent = node->getParent();
    if (!parent || parent == space) return node->getPosition();
    return space->convertToNodeSpace(parent->convertToWorldSpace(node->getPosition()));
}

Rect Box_In(const Node* space, const Node* node) {
    const Vec2 c = Position_In(space, node);
    const Size s = node->getContentSize();
    // A 40 by 20 node standing at (100, 50) gives a box from (80, 40) to (120, 60).
    return {c.x - s.width / 2, c.y - s.height / 2, s.width, s.height};
}

Action* Drip_Loop() {
    // The instant move up must cancel the move down exactly, or the drop would sink further on
    // each round.
    return Repeat::create(
        Sequence::create(Spawn::create(MoveBy::create(1, {0, -25}), ScaleTo::create(1, 0.2f), FadeOut::create(1)),
                         Spawn::create(MoveBy::create(0, {0, 25}), ScaleTo::create(0, 1), FadeIn::create(0)),
                         DelayTime::create(0.3f)),
        Node::kRepeatForever);
}
