#include "engine/engine.h"

#include <atomic>
#include <cassert>

#include "engine/asset_catalog.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/trace.h"

namespace engine {

namespace {
// Read from other threads too (callbacks handing work to the main thread), hence atomic.
std::atomic<Engine*> g_current{nullptr};
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)), previous_(g_current) {
    if (config_.frameSize.width <= 0 || config_.frameSize.height <= 0) config_.frameSize = {640, 1136};
    g_current = this;
    trace_ = std::make_unique<Trace>();
    trace_->setClock([this] { return now_; });
    assets_ = std::make_unique<AssetCatalog>();
    if (!config_.assetsDir.empty()) {
        std::string error;
        if (!assets_->loadFolder(config_.assetsDir, error)) log("asset catalog: %s", error.c_str());
    }
    random_ = std::make_unique<Random>(config_.seed);
    store_ = std::make_unique<KeyValueStore>(config_.dataDir);
    audio_ = std::make_unique<AudioEngine>();
    scheduler_ = std::make_unique<Scheduler>();
    events_ = std::make_unique<EventDispatcher>();
    director_ = std::make_unique<Director>();
}

Engine::~Engine() {
    assert(g_current == this);
    pool_.drain();
    director_.reset();  // scenes go first, while every service they use still exists
    events_.reset();
    scheduler_.reset();
    audio_.reset();
    store_.reset();
    random_.reset();
    assets_.reset();
    pool_.drain();
    g_current = previous_;
    trace_.reset();
}

Engine& Engine::current() {
    Engine* engine = g_current.load();
    assert(engine && "no engine is running");
    return *engine;
}

Engine* Engine::currentOrNull() { return g_current.load(); }

void Ref::autorelease() const { Engine::current().autoreleasePool().add(this); }

void Engine::openURL(const std::string& url) { trace_->emit("url", {{"url", url}}); }

}  // namespace engine
