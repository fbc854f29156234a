/*
 * Plays sounds and runs short visual effects on nodes the caller owns, and tests touches against
 * them. The animated helpers only queue actions and return at once, so their result appears over
 * the following frames. A burst removes itself when its time is up, while the scaling effects take
 * the node's scale at the moment of the call as its resting size. Most helpers do nothing when
 * given a null node.
 */
#include "services/effects.h"

#include <algorithm>
#include <vector>

#include "engine/actions.h"
#include "engine/application.h"
#include "engine/audio_engine.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/random.h"

using namespace engine;

unsigned Play_Sound(const std::string& file, bool loop) {
    return engine::AudioEngine::getInstance()->playEffect(file, loop);
}

void Appriciation() {
    static const char* const kVoices[5] = {"Appriciation_Well_Done.mp3", "Appriciation_Superb.mp3",
                                           "Appriciation_perfect.mp3", "Appriciation_good_job.mp3",
                                           "Appriciation_fantastic.mp3"};
    // The remainder is 0 to 4, one index for each voice.
    AudioEngine::getInstance()->playEffect(kVoices[engine::arc4random() % 5], false, 1, 0, 1);
}

void Particle(Node* node, Vec2 point, float delay, bool big, int z) {
    if (!node) {
        log("Particle: no parent for the burst");
        return;
    }
    ParticleSystem* burst = ParticleSystem::create(big ? "PhaseCompleteParticle.plist" : "Tool_Complete.plist");
    if (big) burst->setScale(1);
    const std::string sound = big ? "Phase_complete.mp3" : "tool_particle.mp3";
    // A small burst whose emitter runs 1.5 s is kept 3.5 s after it starts, a big one 2.5 s, so
    // that the last particles can fade before removal.
    const float extra = big ? 1.0f : 2.0f;
    // An endless emitter (duration -1) would never be removed; it gets only the extra time.
    const float life = std::max(0.0f, burst->getDuration()) + extra;
    // Nothing shows until the delay is over: the burst and its sound start together.
    burst->stopSystem();
    node->addChild(burst, z);
    // The burst runs its own timeline, so the captured pointer stays good while the callback runs.
    // Removal has to come last, as it ends these actions too.
    burst->runAction(Sequence::create(DelayTime::create(delay), Place::create(point), CallFunc::create([burst, sound] {
                                          burst->resetSystem();
                                          AudioEngine::getInstance()->playEffect(sound);
                                      }),
                                      DelayTime::create(life), RemoveSelf::create()));
}

void Frame_Animation_WO_SOUND(Sprite* sprite, float delay, int first, int last, const std::string& prefix, int repeat,
                              float frameDelay) {
    if (!sprite) {
        log("Frame_Animation_WO_SOUND: no sprite for frames %s", prefix.c_str());
        return;
    }
    std::vector<std::string> frames;
    for (int n = first; n <= last; ++n) {
        std::string name = prefix + std::to_string(n) + ".png";
        // Numbers without a file are skipped, so a gap in the series shortens the animation
        // instead of showing an empty frame.
        if (FileUtils::isFileExist(name)) frames.push_back(std::move(name));
    }
    Animation* animation = Animation::create(std::move(frames), frameDelay);
    // A repeat of -1 becomes the largest unsigned value here, which is how callers ask for an
    // endless loop.
    sprite->runAction(Sequence::create(DelayTime::create(delay),
                                       Repeat::create(Animate::create(animation), static_cast<unsigned>(repeat))));
}

void Scale_In_out(Node* node, float delay, int repeat) {
    if (!node) return;
    // Call this with the node at rest: started in the middle of another scaling, it would take
    // that passing size as the one to return to. The dip is absolute, so a scale of 1 goes to 0.92
    // and 0.5 goes to 0.42.
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    node->runAction(Sequence::create(
        DelayTime::create(delay),
        Repeat::create(Sequence::create(ScaleTo::create(0.3f, sx - 0.08f, sy - 0.08f), ScaleTo::create(0.3f, sx, sy)),
                       static_cast<unsigned>(repeat))));
}

void Jelly_effect(Node* node, float delay, int repeat) {
    if (!node) return;
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    // Each round ends stretched at sx + 0.1 and sy - 0.1, so the closing ScaleTo is needed to
    // restore the shape. The trailing delay keeps the node's action running a little longer.
    node->runAction(Sequence::create(DelayTime::create(delay),
                                     Repeat::create(Sequence::create(ScaleTo::create(0.5f, sx - 0.1f, sy + 0.1f),
                                                                     ScaleTo::create(0.5f, sx + 0.1f, sy - 0.1f)),
                                                    static_cast<unsigned>(repeat)),
                                     ScaleTo::create(0.1f, sx, sy), DelayTime::create(delay)));
}

bool Object_Touch(Node* space, Node* object, Vec2 point) {
    if (!space || !object || !object->getParent()) {
        log("Object_Touch: needs a space and an object that has a parent");
        return false;
    }
    // A direct child is tested by its bounding box. For deeper nodes the box is built from the
    // unscaled content size around the converted position: 100 by 60 at (200, 300) covers x 150 to
    // 250 and y 270 to 330, whatever the node's scale.
    if (object->getParent() == space) return object->getBoundingBox().containsPoint(point);
    const Vec2 centre = space->convertToNodeSpace(object->getParent()->convertToWorldSpace(object->getPosition()));
    const Size size = object->getContentSize();
    const Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    return box.containsPoint(point);
}
