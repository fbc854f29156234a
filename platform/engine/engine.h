#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

class AssetCatalog;
class AudioEngine;
class Director;
class EventDispatcher;
class KeyValueStore;
class Random;
class Scheduler;
class Trace;

struct EngineConfig {
    // The window (frame) size in pixels; never 0.
    Size frameSize{640, 1136};
    std::uint32_t seed = 0;
    // Folder of the settings file; none keeps the settings in memory only.
    std::optional<std::filesystem::path> dataDir;
    // Folder holding the asset catalog.
    std::filesystem::path assetsDir;
    // Keep every trace event for reading back (tests); otherwise only a sink sees them, if any.
    bool keepTrace = false;
};

// One running engine: the services every scene and the game reach. Exactly one is current at a
// time; tests make a fresh one per case. Created on the main thread and used from it only: other
// threads have no current engine and reach the main thread through postToMainThread alone.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    // Hands `task` to the main thread of the current engine, to run in the task phase of its next
    // frame. Safe from any thread at any moment of an engine's life: while no engine is complete
    // (none yet, one still being built, or one being torn down) nothing can take the task, and it
    // is dropped; the result says which.
    static bool postToMainThread(std::function<void()> task);

    const EngineConfig& config() const { return config_; }
    // Why the catalog folder of the config did not load; empty when it did or none was given.
    const std::string& assetCatalogError() const { return assetCatalogError_; }
    Trace& trace() { return *trace_; }
    AssetCatalog& assets() { return *assets_; }
    Random& random() { return *random_; }
    KeyValueStore& store() { return *store_; }
    AudioEngine& audio() { return *audio_; }
    Scheduler& scheduler() { return *scheduler_; }
    EventDispatcher& events() { return *events_; }
    Director& director() { return *director_; }

    AutoreleasePool& autoreleasePool() { return pool_; }

    // Simulated time in seconds since the engine started; frames and background waits advance it.
    double now() const { return now_; }
    void advanceClock(double seconds) { now_ += seconds; }

    // Traced, then handed to the platform's opener (a browser on the desktop), if one is set; the
    // engine itself fetches nothing.
    void openURL(const std::string& url);
    void setUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }

private:
    EngineConfig config_;
    std::string assetCatalogError_;
    double now_ = 0;
    std::function<void(const std::string&)> urlOpener_;
    // Declared in the order they may depend on each other; destroyed in reverse, scenes first.
    std::unique_ptr<Trace> trace_;
    std::unique_ptr<AssetCatalog> assets_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<EventDispatcher> events_;
    std::unique_ptr<Director> director_;
    AutoreleasePool pool_;
    Engine* previous_ = nullptr;
};

}  // namespace engine
