#include "engine/engine.h"

#include <cassert>
#include <mutex>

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

// The engine of the thread that created it; other threads see none and reach it only through
// the inbox below.
thread_local Engine* g_current = nullptr;

// Where other threads leave work for the main thread: the scheduler of the current engine while
// that engine is complete, else null. Set and read under the lock, so a thread that found a
// scheduler has queued its task before the engine can start tearing that scheduler down.
std::mutex g_inboxMutex;
Scheduler* g_inbox = nullptr;

void openInbox(Scheduler* scheduler) {
    std::lock_guard lock(g_inboxMutex);
    g_inbox = scheduler;
}

}  // namespace

bool Engine::postToMainThread(std::function<void()> task) {
    std::lock_guard lock(g_inboxMutex);
    if (!g_inbox) return false;
    g_inbox->performInMainThread(std::move(task));
    return true;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)), previous_(g_current) {
    if (config_.frameSize.width <= 0 || config_.frameSize.height <= 0) config_.frameSize = {640, 1136};
    g_current = this;
    trace_ = std::make_unique<Trace>();
    trace_->setKeep(config.keepTrace);
    trace_->setClock([this] { return now_; });
    assets_ = std::make_unique<AssetCatalog>();
    if (!config_.assetsDir.empty() && !assets_->loadFolder(config_.assetsDir, assetCatalogError_))
        log("asset catalog: %s", assetCatalogError_.c_str());
    random_ = std::make_unique<Random>(config_.seed);
    store_ = std::make_unique<KeyValueStore>(config_.dataDir);
    audio_ = std::make_unique<AudioEngine>();
    scheduler_ = std::make_unique<Scheduler>();
    events_ = std::make_unique<EventDispatcher>();
    director_ = std::make_unique<Director>();
    openInbox(scheduler_.get());
}

Engine::~Engine() {
    assert(g_current == this);
    // Closed before anything goes: a task handed over from now on is dropped, not left in a
    // scheduler that is about to be destroyed. An engine this one was nested in takes them again.
    openInbox(previous_ ? previous_->scheduler_.get() : nullptr);
    if (size_t unrun = scheduler_->pendingTaskCount())
        log("%zu task(s) handed to the main thread were dropped: the engine closed before running them", unrun);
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
    Engine* engine = g_current;
    assert(engine && "no engine is running");
    return *engine;
}

Engine* Engine::currentOrNull() { return g_current; }

void Ref::autorelease() const { Engine::current().autoreleasePool().add(this); }

void Engine::openURL(const std::string& url) {
    trace_->emit("url", {{"url", url}});
    if (urlOpener_) urlOpener_(url);
}

}  // namespace engine
