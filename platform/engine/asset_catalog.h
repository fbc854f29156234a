#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct SkeletonAsset {
    std::string atlas;
    // The skeleton's bounds at scale 1, in design points.
    Size size;
    // Where the skeleton's origin (its feet, the node's position) lies in those bounds, as fractions
    // of them: the bottom centre unless the bounds reach below the feet (a shadow, the paws).
    Vec2 origin{0.5f, 0};
    // Animation name to its length in seconds.
    std::map<std::string, double> animations;
};

// Every asset the game names, with what the engine needs to know of it: an image's size in design
// points, a sound's length, a particle system's duration (-1: until stopped), a skeleton's
// animations, and plain files (fonts, atlases). The catalog is a folder of JSON files merged
// together:
//   { "images": {"Name.png": [w, h]}, "sounds": {"Name.mp3": seconds},
//     "particles": {"Name.plist": seconds}, "skeletons": {"Name.json": {"atlas": "Name.atlas",
//     "size": [w, h], "origin": [x, y], "animations": {"idle": seconds}}}, "files": ["Font.ttf"] }
// A name the game asks for that the catalog lacks is recorded (and traced as "asset-missing").
class AssetCatalog {
public:
    // Loads every *.json below `folder`. Returns false with `error` set when a file is unreadable,
    // malformed, or gives one name two different values.
    bool loadFolder(const std::filesystem::path& folder, std::string& error);
    // Merges one catalog document given as JSON text (tests use this for small fixtures).
    bool loadText(const std::string& jsonText, const std::string& origin, std::string& error);

    // Whether a file of that name exists (any kind). Asking is never a fault.
    bool exists(const std::string& name) const;

    std::optional<Size> imageSize(const std::string& name) const;
    std::optional<double> soundLength(const std::string& name) const;
    std::optional<double> particleDuration(const std::string& name) const;
    const SkeletonAsset* skeleton(const std::string& name) const;

    // The same lookups from game code that needs the asset: a missing name is recorded.
    std::optional<Size> requireImage(const std::string& name);
    std::optional<double> requireSound(const std::string& name);
    std::optional<double> requireParticle(const std::string& name);
    const SkeletonAsset* requireSkeleton(const std::string& name);
    bool requireFile(const std::string& name);

    // Names the game asked for that the catalog lacks, in the order first asked.
    const std::vector<std::string>& missing() const { return missing_; }
    void clearMissing() {
        missing_.clear();
        missingSet_.clear();
    }

    size_t imageCount() const { return images_.size(); }
    std::vector<std::string> imageNames() const;

private:
    void recordMissing(const std::string& name);

    std::map<std::string, Size> images_;
    std::map<std::string, double> sounds_;
    std::map<std::string, double> particles_;
    std::map<std::string, SkeletonAsset> skeletons_;
    std::set<std::string> files_;
    std::vector<std::string> missing_;
    std::set<std::string> missingSet_;
};

}  // namespace engine
