/*
 * Builds a small application for tests to run: a first scene where a ball hops to the tapped
 * point, and a second one reached with the back key. Launching sets up the view, counts the launch
 * in the key-value store, starts the music and then runs the first scene. From there the touch and
 * key listeners of that scene drive everything, leaving sounds, log lines and a scene change
 * behind.
 */
#include "demo_app.h"

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/event_dispatcher.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace demo {

namespace {

using namespace engine;

class Demo_Second : public Layer {
public:
    static Scene* createScene() {
        Scene* scene = Scene::create();
        // The constructor is private, so createScene is the only way to make this layer, and it
        // comes already placed in a scene.
        scene->addChild(autoreleased(new Demo_Second()));
        return scene;
    }
    const char* typeName() const override { return "Demo_Second"; }

private:
    Demo_Second() {
        Sprite* bg = Sprite::create("Demo_BG.png");
        bg->setPosition(320, 568);
        addChild(bg);
    }
};

// A ball that hops where it is tapped; the back key fades to the second scene.
class Demo_View : public Layer {
public:
    static Scene* createScene() {
        Scene* scene = Scene::create();
        scene->addChild(autoreleased(new Demo_View()));
        return scene;
    }
    const char* typeName() const override { return "Demo_View"; }

private:
    Demo_View() {
        Sprite* bg = Sprite::create("Demo_BG.png");
        bg->setPosition(320, 568);
        addChild(bg);
        ball_ = Sprite::create("Demo_Ball.png");
        ball_->setName("Ball");
        ball_->setPosition(320, 300);
        addChild(ball_, 1);

        auto touch = TouchListenerOneByOne::create();
        touch->onTouchBegan = [this](Touch* t) {
            // A tap during a hop is claimed but otherwise ignored: no sound, no second hop and no
            // queueing.
            if (ball_->getNumberOfRunningActions() > 0) return true;
            // The ball is a child of this layer, so its target must be in the layer's coordinates.
            Vec2 p = convertToNodeSpace(t->getLocation());
            AudioEngine::getInstance()->playEffect("Demo_Hop.mp3");
            // One hop of half a second, 80 high. The log line comes after the landing because the
            // sequence runs its steps in order.
            ball_->runAction(
                Sequence::create(JumpTo::create(0.5f, p, 80, 1), CallFunc::create([] { log("hop done"); })));
            return true;
        };
        EventDispatcher& events = Engine::current().events();
        events.addEventListenerWithSceneGraphPriority(touch, this);

        auto keys = KeyboardListener::create();
        keys->onKeyReleased = [](int code) {
            // Every released key is logged, but only the back key changes the scene.
            log("Key with keycode %d released", code);
            if (code == kKeyBack)
                Director::getInstance()->replaceScene(Demo_Second::createScene(), Transition::fade(1));
        };
        events.addEventListenerWithSceneGraphPriority(keys, this);
    }
    // A plain pointer: the ball lives as a child of this layer, which never removes it.
    Sprite* ball_;
};

class DemoApplication : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        // A view that already exists is kept, and a new one is made only when there is none.
        if (!director->getOpenGLView()) director->setOpenGLView(View::create("Demo"));
        // Scene positions are in these units, which makes (320, 568) the centre.
        director->getOpenGLView()->setDesignResolutionSize(640, 1136, ResolutionPolicy::ExactFit);
        director->setAnimationInterval(1.0 / 60);
        KeyValueStore* store = KeyValueStore::getInstance();
        // Adds one on each launch, so the stored number grows over runs that share a store.
        store->setIntegerForKey("Demo_Launches", store->getIntegerForKey("Demo_Launches") + 1);
        store->flush();
        AudioEngine::getInstance()->playBackgroundMusic("Demo_Music.mp3", true);
        director->runWithScene(Demo_View::createScene());
        return true;
    }
    // Paired with the call below, which starts the animation again on return to the foreground.
    void applicationDidEnterBackground() override { Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { Director::getInstance()->startAnimation(); }
};

}  // namespace

// The caller owns the application; its type stays hidden in this source file.
std::unique_ptr<engine::Application> createDemoApplication() { return std::make_unique<DemoApplication>(); }

}  // namespace demo
