#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/trace.h"
#include "headless/headless_platform.h"

namespace harness {

// A folder of its own for one test, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Options with the project's asset catalog and no settings file.
headless::Options defaultOptions();

// Plays the game (or a fixture) the way a child would, on the headless platform, and reads back
// what a player or the Java side would see. A test fails when the game asked for an asset that the
// catalog lacks, unless the test allows it.
class Harness {
public:
    explicit Harness(headless::Options options = defaultOptions());
    ~Harness();

    headless::Platform& platform() { return *platform_; }
    engine::Engine& engine() { return platform_->engine(); }

    bool boot(std::unique_ptr<engine::Application> app) { return platform_->launch(std::move(app)); }

    // --- driving
    void frames(int n) { platform_->frames(n); }
    void wait(double seconds) { platform_->wait(seconds); }
    void tap(float x, float y) { platform_->tap({x, y}); }
    void down(float x, float y) { platform_->down({x, y}); }
    void move(float x, float y) { platform_->move({x, y}); }
    void up(float x, float y) { platform_->up({x, y}); }
    void drag(float x1, float y1, float x2, float y2, double seconds) { platform_->drag({x1, y1}, {x2, y2}, seconds); }
    void back() { platform_->keyRelease(6); }
    void key(int code) { platform_->keyRelease(code); }

    // --- reading
    const std::vector<engine::Json>& trace() const { return platform_->trace().events(); }
    // Events of one kind; `since` counts from a mark().
    std::vector<engine::Json> events(std::string_view kind, size_t since = 0) const;
    size_t mark() const { return trace().size(); }
    // Files of the "sound" events, in order.
    std::vector<std::string> soundsPlayed(size_t since = 0) const;
    bool played(const std::string& file, size_t since = 0) const;
    std::vector<std::string> logLines(size_t since = 0) const;

    engine::Scene* runningScene() const;
    // The running scene's layer class name ("" before the first scene).
    std::string sceneName() const;
    // The first node named `name` in the running scene, depth first; null if none.
    engine::Node* find(const std::string& name) const;
    // The node at a dump path such as "Scene/Bath_View/Ball".
    engine::Node* findPath(const std::string& path) const;
    std::vector<engine::Json> dump() const { return platform_->dump(); }

    void allowMissingAssets() { allowMissing_ = true; }
    std::vector<std::string> missingAssets() const;

private:
    std::unique_ptr<headless::Platform> platform_;
    bool allowMissing_ = false;
};

}  // namespace harness
