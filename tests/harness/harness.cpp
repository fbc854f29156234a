/*
 * Runs the game on the headless platform for a test and answers questions about it from two
 * sources: the recorded trace, filtered by event kind and starting index, and the node tree of the
 * running scene. The harness owns the platform, so nodes it returns are borrowed and must not be
 * kept past it. When it is destroyed it reports missing assets first and only then shuts the
 * platform down.
 */
#include "harness/harness.h"

#include <atomic>
#include <random>

#include <gtest/gtest.h>

#include "engine/asset_catalog.h"
#include "engine/director.h"
#include "engine/log.h"
#include "headless/node_dump.h"

namespace harness {

namespace {

// Checks the node before its children, so a parent wins over a descendant of the same name.
engine::Node* findByName(engine::Node* node, const std::string& name) {
    if (node->getName() == name) return node;
    for (engine::Node* child : node->sortedChildren()) {
        if (engine::Node* hit = findByName(child, name)) return hit;
    }
    return nullptr;
}

// Compares the full path of each node visited; if several share a path, the first one reached is
// returned.
engine::Node* findByPath(engine::Node* node, const std::string& path) {
    if (headless::nodePath(*node) == path) return node;
    for (engine::Node* child : node->sortedChildren()) {
        if (engine::Node* hit = findByPath(child, path)) return hit;
    }
    return nullptr;
}

}  // namespace

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    // The counter keeps folders of one process apart even if the random number repeats; the random
    // number does so between processes running at once.
    path_ = std::filesystem::temp_directory_path() /
            ("puppy-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The overload with an error code does not throw when a file cannot be removed, which matters
    // in a destructor.
    std::filesystem::remove_all(path_, ec);
}

headless::Options defaultOptions() {
    headless::Options options;
    options.assetsDir = PUPPY_ASSETS_DIR "/catalog";
    return options;
}

Harness::Harness(headless::Options options) {
    engine::setLogEcho(nullptr);
    platform_ = std::make_unique<headless::Platform>(std::move(options));
}

Harness::~Harness() {
    if (!allowMissing_) {
        // The list is read from the engine, so this has to come before the platform is reset. The
        // failures are non-fatal, so each missing name gets reported.
        for (const auto& name : missingAssets())
            ADD_FAILURE() << "the game asked for an asset the catalog lacks: " << name;
    }
    platform_.reset();
}

std::vector<std::string> Harness::missingAssets() const {
    return const_cast<headless::Platform&>(*platform_).engine().assets().missing();
}

std::vector<engine::Json> Harness::events(std::string_view kind, size_t since) const {
    std::vector<engine::Json> out;
    const auto& all = trace();
    // A mark is the trace's size when it was taken: with a mark of 40 and 45 events now, entries
    // 40 to 44 are looked at. A mark at the end gives an empty list.
    for (size_t i = since; i < all.size(); ++i) {
        if (all[i]["ev"] == kind) out.push_back(all[i]);
    }
    return out;
}

std::vector<std::string> Harness::soundsPlayed(size_t since) const {
    std::vector<std::string> out;
    for (const auto& e : events("sound", since)) out.push_back(e["file"].get<std::string>());
    return out;
}

bool Harness::played(const std::string& file, size_t since) const {
    for (const auto& f : soundsPlayed(since)) {
        if (f == file) return true;
    }
    return false;
}

std::vector<std::string> Harness::logLines(size_t since) const {
    std::vector<std::string> out;
    for (const auto& e : events("log", since)) out.push_back(e["text"].get<std::string>());
    return out;
}

engine::Scene* Harness::runningScene() const {
    return const_cast<headless::Platform&>(*platform_).engine().director().getRunningScene();
}

std::string Harness::sceneName() const {
    engine::Scene* s = runningScene();
    return s ? s->layerClassName() : std::string();
}

engine::Node* Harness::find(const std::string& name) const {
    engine::Scene* s = runningScene();
    return s ? findByName(s, name) : nullptr;
}

engine::Node* Harness::findPath(const std::string& path) const {
    engine::Scene* s = runningScene();
    return s ? findByPath(s, path) : nullptr;
}

}  // namespace harness
