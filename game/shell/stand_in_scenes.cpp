/*
 * Builds placeholder scenes from one layer with a fixed backdrop, and gives each the behaviour its
 * caller needs to carry on. The layer reports the class name it was given.
 */
#include "shell/stand_in_scenes.h"

#include <string>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/sprite.h"

namespace stand_in {

namespace {

// A layer that only answers to the class name of the scene it stands for.
class Stand_In_Layer : public engine::Layer {
public:
    explicit Stand_In_Layer(const char* className) : className_(className) {
        setName("Stand_In");
        engine::Sprite* backdrop = engine::Sprite::create("Stand_In_BG.png");
        backdrop->setPosition(320, 568);
        addChild(backdrop);
    }
    const char* typeName() const override { return className_; }

private:
    // Only the pointer is kept, so the name must outlive the layer; a string literal does.
    const char* className_;
};

engine::Scene* make(const char* className) {
    engine::log("stand-in scene for %s (not built yet)", className);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::autoreleased(new Stand_In_Layer(className)));
    return scene;
}

}  // namespace

engine::Scene* MassageOilMaking2_View() {
    engine::Scene* scene = make("MassageOilMaking2_View");
    // The layer is the scene's only child, so front() finds it, and its action pops the scene
    // after 2 s.
    scene->getChildren().front()->runAction(engine::Sequence::create(
        engine::DelayTime::create(2), engine::CallFunc::create([] { engine::Director::getInstance()->popScene(); })));
    return scene;
}

}  // namespace stand_in
