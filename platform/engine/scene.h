#pragma once

#include <string>

#include "engine/node.h"

namespace engine {

// The root of a screen. A scene advances (its actions, timers and updates run) while it is the
// running scene or the incoming scene of a transition; a pushed-over scene stands still.
class Scene : public Node {
public:
    static Scene* create();

    bool isAdvancing() const { return advancing_; }
    // The class name of the scene's layer (its first child), as traces name the scene.
    std::string layerClassName() const;

    const char* typeName() const override { return "Scene"; }

protected:
    Scene();

private:
    friend class Director;
    bool advancing_ = false;
};

// A full-screen container. Its position is its lower-left corner; its anchor is only the pivot of
// scale and rotation.
class Layer : public Node {
public:
    static Layer* create();
    const char* typeName() const override { return "Layer"; }

protected:
    Layer();
};

}  // namespace engine
