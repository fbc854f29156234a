/*
 * Sets up the root node of a screen and the full-screen layer, both sized to the director's
 * window, and finds the name a scene goes by.
 */
#include "engine/scene.h"

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/event_dispatcher.h"

namespace engine {

Scene* Scene::create() { return autoreleased(new Scene()); }

Scene::Scene() {
    scene_ = this;
    contentSize_ = Director::getInstance()->getWinSize();
    anchor_ = {0.5f, 0.5f};
    ignoreAnchorForPosition_ = true;
    // A new scene always starts with input on, whatever the previous one left.
    Engine::current().events().setEnabled(true);
}

// The first Layer in sorted order wins over other children; without one the front child gives the
// name, and an empty scene gives its own.
std::string Scene::layerClassName() const {
    for (Node* child : sortedChildren()) {
        if (dynamic_cast<Layer*>(child)) return child->typeName();
    }
    return getChildren().empty() ? typeName() : getChildren().front()->typeName();
}

Layer* Layer::create() { return autoreleased(new Layer()); }

Layer::Layer() {
    contentSize_ = Director::getInstance()->getWinSize();
    anchor_ = {0.5f, 0.5f};
    ignoreAnchorForPosition_ = true;
}

}  // namespace engine
