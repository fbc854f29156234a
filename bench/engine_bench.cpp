// Frame cost of a busy scene, the cost of building and tearing one down, and of painting a long stroke.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions.h"
#include "engine/asset_catalog.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/render_texture.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "headless/headless_platform.h"

namespace {

using namespace engine;

// Also the item count per iteration, so the reported rates are per sprite.
constexpr int kSprites = 500;

// Needs no asset folder: the one image is declared from text. Call it before creating sprites that
// name Bench.png. The log echo is off so that printing is not measured.
std::unique_ptr<headless::Platform> makePlatform() {
    setLogEcho(nullptr);
    auto platform = std::make_unique<headless::Platform>(headless::Options{});
    std::string error;
    platform->engine().assets().loadText(R"({"images": {"Bench.png": [32, 32]}})", "bench", error);
    return platform;
}

// 500 sprites, each moving, fading and calling back for ever.
Scene* buildBusyScene(long* callbacks) {
    auto* scene = Scene::create();
    auto* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < kSprites; ++i) {
        auto* s = Sprite::create("Bench.png");
        // Rows of 20 at 32 points: sprite 47 is in column 7 of row 2, at (224, 64).
        s->setPosition(static_cast<float>(i % 20) * 32, static_cast<float>(i / 20) * 32);
        layer->addChild(s, i % 3);
        // Seven durations from 0.2 to 0.5 seconds keep the sprites from finishing their steps all
        // on one frame.
        const float d = 0.2f + static_cast<float>(i % 7) * 0.05f;
        s->runAction(RepeatForever::create(Sequence::create(MoveBy::create(d, {10, 5}), FadeTo::create(d, 100),
                                                            CallFunc::create([callbacks] { ++*callbacks; }),
                                                            MoveBy::create(d, {-10, -5}), FadeTo::create(d, 255))));
    }
    return scene;
}

void BM_FrameOfBusyScene(benchmark::State& state) {
    auto platform = makePlatform();
    long callbacks = 0;
    platform->engine().director().runWithScene(buildBusyScene(&callbacks));
    // Two frames go by untimed, so the cost of starting the scene is not in the figures.
    platform->frames(2);
    for (auto _ : state) platform->frame();
    state.counters["callbacks"] = static_cast<double>(callbacks);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

void BM_BuildAndDestroyBusyScene(benchmark::State& state) {
    auto platform = makePlatform();
    long callbacks = 0;
    for (auto _ : state) {
        // Holds the scene through the drain, which drops the references left by create.
        RefPtr<Scene> scene(buildBusyScene(&callbacks));
        platform->engine().autoreleasePool().drain();
        benchmark::DoNotOptimize(scene.get());
        // Called by hand because the director never runs this scene. Clearing the pointer next
        // drops the last reference held here, so destruction falls inside the timing.
        scene->cleanup();
        scene = nullptr;
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_BuildAndDestroyBusyScene)->Unit(benchmark::kMicrosecond);

// One move of the finger across the whole page as the colouring scene paints it: a brush stamp a
// point along the way, each drawn into the page's render texture at once.
void BM_StrokeAcrossThePage(benchmark::State& state) {
    auto platform = makePlatform();
    platform->engine().director().runWithScene(Scene::create());
    RefPtr<RenderTexture> paint(RenderTexture::create(640, 1136));
    const Vec2 from{20, 20}, to{620, 1116};
    const float d = from.distance(to);
    // The stroke is about 1249.5 points long, which gives 1249 stamps.
    const int stamps = static_cast<int>(d);
    std::vector<RefPtr<Sprite>> kept;
    for (auto _ : state) {
        // Frees the stamps of the stroke before; `kept` had held them past the drain.
        kept.clear();
        paint->begin();
        for (int i = 0; i < stamps; ++i) {
            Sprite* stamp = Sprite::create("Bench.png");
            // Runs from `to` back towards `from` in steps of one point, ending just short of it.
            stamp->setPosition(to + (from - to) * (static_cast<float>(i) / d));
            stamp->setColor({241, 0, 0});
            stamp->setScale(1.2f);
            kept.emplace_back(stamp);
            paint->draw(stamp);
        }
        paint->end();
        // Drained in every iteration, or the created sprites would pile up over the run.
        platform->engine().autoreleasePool().drain();
    }
    state.SetItemsProcessed(state.iterations() * stamps);
}
BENCHMARK(BM_StrokeAcrossThePage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
