/*
 * Builds a puppy whose skeleton and atlas names share one number, so both files must exist for it,
 * and returns it already attached, with its animation looping.
 */
#include "scenes/skeleton_puppy.h"

using namespace engine;

skeleton::SkeletonAnimation* Add_Skeleton_Puppy(Node* parent, int puppyNo, Vec2 at, float scale,
                                                const std::string& animation, int z) {
    const std::string n = std::to_string(puppyNo);
    auto* puppy = skeleton::SkeletonAnimation::createWithJsonFile("Dog_" + n + ".json", "Dog_" + n + ".atlas", 1);
    puppy->setScale(scale);
    puppy->setPosition(at);
    parent->addChild(puppy, z);
    puppy->setAnimation(0, animation, true);
    return puppy;
}
