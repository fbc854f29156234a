/*
 * Keeps the clocks and queues of a skeleton's animation tracks; it computes no poses. Setting an
 * entry starts it at once, adding one queues it, and update() moves every track on, handing over
 * to queued entries as they fall due. A track's `completeAt` stays unset while nothing is queued
 * and is fixed when the first follower arrives. The getters read the same tracks, so they show the
 * state as of the last update, set, add or clear.
 */
#include "skeleton/skeleton_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/trace.h"

namespace skeleton {

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                         float scale) {
    return engine::autoreleased(new SkeletonAnimation(jsonFile, atlasFile, scale));
}

SkeletonAnimation::SkeletonAnimation(const std::string& jsonFile, const std::string& atlasFile, float scale)
    : json_(jsonFile), atlas_(atlasFile), skeletonScale_(scale) {
    anchor_ = {0.5f, 0};
    engine::AssetCatalog& assets = engine::Engine::current().assets();
    asset_ = assets.requireSkeleton(jsonFile);
    assets.requireFile(atlasFile);
    // Without its asset the node still exists, with the bottom centre as anchor, but setting or
    // adding any animation fails because lengthOf() finds none.
    if (!asset_) {
        engine::log("skeleton file not found: %s", jsonFile.c_str());
        return;
    }
    if (asset_->atlas != atlasFile) {
        engine::log("skeleton %s is drawn from %s, not %s", jsonFile.c_str(), asset_->atlas.c_str(), atlasFile.c_str());
    }
    contentSize_ = {asset_->size.width * scale, asset_->size.height * scale};
    anchor_ = asset_->origin;
    scheduleUpdate();
}

// A pointer, so that a missing animation (null) differs from one of length zero. It points into
// the asset and is not owned.
const double* SkeletonAnimation::lengthOf(const std::string& name) const {
    if (!asset_) return nullptr;
    auto it = asset_->animations.find(name);
    return it == asset_->animations.end() ? nullptr : &it->second;
}

float SkeletonAnimation::findAnimationDuration(const std::string& name) const {
    const double* length = lengthOf(name);
    return length ? static_cast<float>(*length) : 0.0f;
}

// Gives the track time at which `e` makes way for the queue. A 2 s loop at time 5 gives
// (floor(2.5) + 1) * 2 = 6, and at exactly 4 it also gives 6, a full cycle on. A 1.5 s one-shot
// gives 1.5 at time 1, but 4 at time 4. A loop of zero length counts as a one-shot, which avoids
// dividing by zero.
double SkeletonAnimation::completionAfter(const Entry& e, double time) {
    // A finished one-shot completes now, so what follows starts from its beginning.
    if (!e.loop || e.duration <= 0) return std::max(e.duration, time);
    // The end of the cycle in progress.
    return (std::floor(time / e.duration) + 1) * e.duration;
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    const double* length = lengthOf(name);
    if (!length) {
        engine::log("skeleton %s has no animation \"%s\"", json_.c_str(), name.c_str());
        return false;
    }
    // Creates the track if needed; coming after the name check, it leaves the tracks untouched
    // when the call fails.
    Track& t = tracks_[track];
    t.playing = true;
    t.current = Entry{name, loop, *length, 0};
    t.time = 0;
    t.completeAt = -1;
    t.queue.clear();
    scheduleUpdate();  // a removed and re-added skeleton plays again
    engine::Engine::current().trace().emit("skeleton",
                                           {{"op", "set"}, {"track", track}, {"name", name}, {"loop", loop}});
    return true;
}

bool SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const double* length = lengthOf(name);
    if (!length) {
        engine::log("skeleton %s has no animation \"%s\"", json_.c_str(), name.c_str());
        return false;
    }
    Track& t = tracks_[track];
    // With `completeAt` at 0, the start test in advance() reduces to waiting out the entry's
    // delay.
    if (!t.playing && t.queue.empty()) {
        t.time = 0;  // an empty track counts the delay from now
        t.completeAt = 0;
    }
    t.queue.push_back(Entry{name, loop, *length, delay > 0 ? delay : 0});
    // Fixed once and kept for later adds. Recomputed every frame, a loop's end would keep moving
    // ahead and the queue would never start. A 1 s loop at 2.3 completes at 3, so a follower with
    // delay 0.5 starts at 3.5, the loop running on until then.
    if (t.playing && t.completeAt < 0) t.completeAt = completionAfter(t.current, t.time);
    scheduleUpdate();
    engine::Engine::current().trace().emit("skeleton", {{"op", "add"},
                                                        {"track", track},
                                                        {"name", name},
                                                        {"loop", loop},
                                                        {"delay", engine::traceNumber(delay > 0 ? delay : 0)}});
    return true;
}

// Clearing a track that does not exist changes nothing but still emits the event.
void SkeletonAnimation::clearTrack(int track) {
    tracks_.erase(track);
    engine::Engine::current().trace().emit("skeleton", {{"op", "clear"}, {"track", track}});
}

void SkeletonAnimation::clearTracks() {
    while (!tracks_.empty()) clearTrack(tracks_.begin()->first);
}

void SkeletonAnimation::advance(Track& t, double dt) {
    t.time += dt;
    // Several short entries may complete inside one frame; each hands the rest of it on.
    while (!t.queue.empty() && t.time >= t.completeAt + t.queue.front().delay) {
        // Time already spent in the next entry: due at 1 + 0.5 and reached at 1.6, it starts 0.1 s
        // in, so no time is lost between frames.
        const double overshoot = t.time - (t.completeAt + t.queue.front().delay);
        t.current = t.queue.front();
        t.queue.pop_front();
        t.playing = true;
        t.time = overshoot;
        // Counted from the entry's start, not from the overshoot, so a loop shorter than the
        // overshoot gives way after one cycle and the while loop can pass through it in the same
        // frame.
        t.completeAt = t.queue.empty() ? -1 : completionAfter(t.current, 0);
    }
}

void SkeletonAnimation::update(float dt) {
    for (auto& [index, track] : tracks_) advance(track, dt);
}

std::string SkeletonAnimation::getCurrentAnimation(int track) const {
    auto it = tracks_.find(track);
    // A track waiting out its first delay exists but is not playing, and its current entry is
    // still blank; the other getters test `playing` for the same reason.
    return it != tracks_.end() && it->second.playing ? it->second.current.name : std::string();
}

bool SkeletonAnimation::isLooping(int track) const {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.playing && it->second.current.loop;
}

float SkeletonAnimation::getAnimationTime(int track) const {
    auto it = tracks_.find(track);
    if (it == tracks_.end() || !it->second.playing) return 0;
    const Track& t = it->second;
    const double d = t.current.duration;
    if (d <= 0) return 0;
    // The clock itself keeps running: at time 5 a 2 s loop reads 1 and a 2 s one-shot reads 2.
    return static_cast<float>(t.current.loop ? std::fmod(t.time, d) : std::min(t.time, d));
}

float SkeletonAnimation::getAnimationDuration(int track) const {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.playing ? static_cast<float>(it->second.current.duration) : 0.0f;
}

bool SkeletonAnimation::isComplete(int track) const {
    auto it = tracks_.find(track);
    if (it == tracks_.end() || !it->second.playing) return false;
    const Track& t = it->second;
    return !t.current.loop && t.time >= t.current.duration;
}

size_t SkeletonAnimation::queuedCount(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? 0 : it->second.queue.size();
}

void SkeletonAnimation::describe(engine::NodeFields& out) const {
    out.set("skeleton", json_);
    // Only track 0 is described; animations on other tracks do not show here.
    out.set("animation", getCurrentAnimation(0));
}

}  // namespace skeleton
