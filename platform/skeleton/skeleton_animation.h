#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/asset_catalog.h"
#include "engine/node.h"

namespace skeleton {

// Stand-in for the skeletal-animation runtime: a node that plays named animations on numbered
// tracks. Animations and their lengths come from the asset catalog's "skeletons" section; the
// node's content size is the skeleton's bounds there, times the skeleton scale, with the anchor
// at the skeleton's origin in them (the bottom centre unless the catalog says otherwise), so boxes
// and hit tests work as for a sprite.
// Nothing is drawn headless; every set, add and clear shows in the trace as a "skeleton" event.
// Track time advances with the scene's frames and stands still while the scene is paused.
class SkeletonAnimation : public engine::Node {
public:
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale = 1);

    // Plays `name` on the track at once, replacing what plays there and what was queued.
    // Returns false (with a log line) for an animation the skeleton does not have.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues `name` on the track: it starts `delay` seconds after the entry before it completes,
    // a looping one at the end of the cycle it is in (on an empty track, `delay` from now).
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // Stops the track and drops its queue.
    void clearTrack(int track = 0);
    void clearTracks();

    // The animation playing on the track ("" when the track is empty).
    std::string getCurrentAnimation(int track = 0) const;
    bool isLooping(int track = 0) const;
    // Seconds into the current animation (into its current cycle when looping; a finished one
    // holds its last pose, at its full length).
    float getAnimationTime(int track = 0) const;
    // Length of the current animation, 0 when the track is empty.
    float getAnimationDuration(int track = 0) const;
    // Whether a non-looping animation on the track has reached its end.
    bool isComplete(int track = 0) const;
    // Length of an animation of this skeleton by name, 0 when it has none of that name.
    float findAnimationDuration(const std::string& name) const;
    size_t queuedCount(int track = 0) const;

    const std::string& getJsonFile() const { return json_; }
    const std::string& getAtlasFile() const { return atlas_; }
    float getSkeletonScale() const { return skeletonScale_; }

    void update(float dt) override;
    const char* typeName() const override { return "SkeletonAnimation"; }
    void describe(engine::NodeFields& out) const override;

protected:
    SkeletonAnimation(const std::string& jsonFile, const std::string& atlasFile, float scale);

private:
    struct Entry {
        std::string name;
        bool loop = false;
        double duration = 0;
        double delay = 0;
    };
    struct Track {
        bool playing = false;
        Entry current;
        double time = 0;         // since the current entry (or the wait on an empty track) began
        double completeAt = -1;  // when the current entry completes for the queue's sake; -1 unset
        std::deque<Entry> queue;
    };

    const double* lengthOf(const std::string& name) const;
    static double completionAfter(const Entry& e, double time);
    void advance(Track& track, double dt);

    std::string json_;
    std::string atlas_;
    float skeletonScale_;
    const engine::SkeletonAsset* asset_ = nullptr;
    std::map<int, Track> tracks_;
};

}  // namespace skeleton
