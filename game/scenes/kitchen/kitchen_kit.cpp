/*
 * Builds the kitchen scenes' drop squares, delayed slides and filling bars from the arguments
 * alone, keeping no state between calls.
 */
#include "scenes/kitchen/kitchen_kit.h"

#include "engine/actions.h"
#include "engine/sprite.h"

using namespace engine;

namespace kitchen {

Rect Drop_Box(const Node* tool) {
    const Rect box = tool->getBoundingBox();
    // A box from (100, 200) to (180, 260) has its centre at (140, 230), so the square spans x 140
    // to 190 and y 230 to 280.
    return {box.midX(), box.midY(), 50, 50};
}

Rect Centre_Square(const Node* node) { return Drop_Box(node); }

void Glide_In(Node* node, float delay, Vec2 by) {
    node->runAction(
        Sequence::create(DelayTime::create(delay), Show::create(), EaseBackOut::create(MoveBy::create(1, by))));
}

void Glide_Out(Node* node, float delay, Vec2 by) {
    node->runAction(
        Sequence::create(DelayTime::create(delay), Show::create(), EaseBackIn::create(MoveBy::create(1, by))));
}

ProgressTimer* Add_Rising_Bar(Node* parent, const std::string& image, Vec2 at, Vec2 midpoint, float percent) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create(image));
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint(midpoint);
    // Only the height follows the percentage; the width stays full.
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(percent);
    bar->setPosition(at);
    parent->addChild(bar);
    return bar;
}

}  // namespace kitchen
