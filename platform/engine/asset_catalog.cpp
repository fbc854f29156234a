/*
 * Merges JSON catalog documents into one collection per asset kind and answers lookups from them.
 * loadFolder feeds the files it finds to loadText, which checks and merges the sections and stops
 * at the first error. The plain lookups are const and leave no mark, while the require forms wrap
 * them and hand a failed name to recordMissing. Loading adds entries and never replaces one, so
 * two documents that disagree are an error rather than an override.
 */
#include "engine/asset_catalog.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/trace.h"

namespace engine {

namespace {

// emplace leaves an existing entry alone, so a repeat passes only when it equals the first. An
// image given as [10, 20] in two files is fine; [10, 21] in the second fails and [10, 20] stays.
template <class Map, class Value>
bool mergeValue(Map& map, const std::string& name, const Value& value, const std::string& origin, std::string& error) {
    auto [it, inserted] = map.emplace(name, value);
    if (!inserted && !(it->second == value)) {
        error = origin + ": \"" + name + "\" is listed twice with different values";
        return false;
    }
    return true;
}

}  // namespace

bool AssetCatalog::loadFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "asset catalog folder not found: " + folder.string();
        return false;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration order is unspecified; sorting makes the load order, and so the first
    // error reported, the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        // Reading through rdbuf leaves the state of the stream unchanged, so this catches a file
        // that did not open. An empty file gets past it and is refused by loadText as not a JSON
        // object.
        if (!in.good() && !in.eof()) {
            error = "cannot read " + file.string();
            return false;
        }
        if (!loadText(text.str(), file.filename().string(), error)) return false;
    }
    return true;
}

// Entries go straight into the member maps, so a failure partway keeps what was merged before it:
// a bad sound leaves the document's images in place. The origin argument only labels error
// messages.
bool AssetCatalog::loadText(const std::string& jsonText, const std::string& origin, std::string& error) {
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // turns into an error.
    nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = origin + ": not a JSON object";
        return false;
    }
    try {
        // An absent section becomes an empty one. items() refers to the json it is called on, so
        // the sections are named locals that outlive their loops.
        const nlohmann::json images = doc.value("images", nlohmann::json::object());
        const nlohmann::json sounds = doc.value("sounds", nlohmann::json::object());
        const nlohmann::json particles = doc.value("particles", nlohmann::json::object());
        const nlohmann::json skeletons = doc.value("skeletons", nlohmann::json::object());
        const nlohmann::json files = doc.value("files", nlohmann::json::array());
        for (const auto& [name, size] : images.items()) {
            // Only the shape is checked here; an element that is not a number makes get throw, and
            // the catch below turns that into an error.
            if (!size.is_array() || size.size() != 2) {
                error = origin + ": image \"" + name + "\" needs [width, height]";
                return false;
            }
            if (!mergeValue(images_, name, Size{size[0].get<float>(), size[1].get<float>()}, origin, error))
                return false;
        }
        for (const auto& [name, length] : sounds.items()) {
            if (!mergeValue(sounds_, name, length.get<double>(), origin, error)) return false;
        }
        for (const auto& [name, duration] : particles.items()) {
            if (!mergeValue(particles_, name, duration.get<double>(), origin, error)) return false;
        }
        for (const auto& [name, body] : skeletons.items()) {
            SkeletonAsset asset;
            asset.atlas = body.value("atlas", std::string());
            // Without a size or an origin the defaults of SkeletonAsset stand, so the origin stays
            // at 0.5, 0.
            if (body.contains("size")) {
                const nlohmann::json& size = body["size"];
                if (!size.is_array() || size.size() != 2) {
                    error = origin + ": skeleton \"" + name + "\" needs a size of [width, height]";
                    return false;
                }
                asset.size = {size[0].get<float>(), size[1].get<float>()};
            }
            if (body.contains("origin")) {
                const nlohmann::json& at = body["origin"];
                if (!at.is_array() || at.size() != 2) {
                    error = origin + ": skeleton \"" + name + "\" needs an origin of [x, y] in its bounds";
                    return false;
                }
                asset.origin = {at[0].get<float>(), at[1].get<float>()};
            }
            const nlohmann::json animations = body.value("animations", nlohmann::json::object());
            for (const auto& [anim, length] : animations.items()) asset.animations[anim] = length.get<double>();
            auto [it, inserted] = skeletons_.emplace(name, asset);
            // The mergeValue rule applied field by field: an equal repeat is accepted, a
            // difference in any field is an error.
            if (!inserted && (it->second.atlas != asset.atlas || it->second.size != asset.size ||
                              it->second.origin != asset.origin || it->second.animations != asset.animations)) {
                error = origin + ": skeleton \"" + name + "\" is listed twice with different values";
                return false;
            }
            // The atlas counts as a file by itself, so exists finds it without an entry under
            // "files".
            if (!asset.atlas.empty()) files_.insert(asset.atlas);
        }
        for (const auto& name : files) files_.insert(name.get<std::string>());
    } catch (const nlohmann::json::exception& e) {
        error = origin + ": " + e.what();
        return false;
    }
    return true;
}

bool AssetCatalog::exists(const std::string& name) const {
    return images_.count(name) || sounds_.count(name) || particles_.count(name) || skeletons_.count(name) ||
           files_.count(name);
}

std::optional<Size> AssetCatalog::imageSize(const std::string& name) const {
    auto it = images_.find(name);
    if (it == images_.end()) return std::nullopt;
    return it->second;
}

std::optional<double> AssetCatalog::soundLength(const std::string& name) const {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return std::nullopt;
    return it->second;
}

std::optional<double> AssetCatalog::particleDuration(const std::string& name) const {
    auto it = particles_.find(name);
    if (it == particles_.end()) return std::nullopt;
    return it->second;
}

// The pointer goes into the map, whose nodes do not move when more documents are loaded, so it
// stays valid as long as the catalog keeps the entry.
const SkeletonAsset* AssetCatalog::skeleton(const std::string& name) const {
    auto it = skeletons_.find(name);
    return it == skeletons_.end() ? nullptr : &it->second;
}

// The set decides whether a name is new and the vector keeps the order, so a name asked for on
// every frame is stored and traced once until clearMissing. With no current engine it is stored
// but not traced.
void AssetCatalog::recordMissing(const std::string& name) {
    if (!missingSet_.insert(name).second) return;
    missing_.push_back(name);
    if (Engine* e = Engine::currentOrNull()) e->trace().emit("asset-missing", {{"name", name}});
}

std::optional<Size> AssetCatalog::requireImage(const std::string& name) {
    auto size = imageSize(name);
    if (!size) recordMissing(name);
    return size;
}

// Tests whether a value is present, not its size, so a listed length of 0 counts as found. A name
// listed only as an image is missing here, since soundLength searches the sounds alone.
std::optional<double> AssetCatalog::requireSound(const std::string& name) {
    auto length = soundLength(name);
    if (!length) recordMissing(name);
    return length;
}

std::optional<double> AssetCatalog::requireParticle(const std::string& name) {
    auto duration = particleDuration(name);
    if (!duration) recordMissing(name);
    return duration;
}

const SkeletonAsset* AssetCatalog::requireSkeleton(const std::string& name) {
    const SkeletonAsset* s = skeleton(name);
    if (!s) recordMissing(name);
    return s;
}

// Unlike the other require calls this accepts a name of any kind, because exists searches all five
// collections.
bool AssetCatalog::requireFile(const std::string& name) {
    bool found = exists(name);
    if (!found) recordMissing(name);
    return found;
}

// Names come out sorted, as the map iterates in key order.
std::vector<std::string> AssetCatalog::imageNames() const {
    std::vector<std::string> names;
    for (const auto& [name, size] : images_) names.push_back(name);
    return names;
}

}  // namespace engine
