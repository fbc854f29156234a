#pragma once

// One of the per-scene globals (BV_Hand, BV_STN, MS_STN ...) pointed at a layer of the scene that is
// being built. The binding belongs to that scene's layer: when the layer goes, the global is cleared if
// it still points at what this binding set, so no global outlives its scene. A newer scene of the same
// kind that has taken the global over keeps it.
template <class T>
class Scene_Global {
public:
    Scene_Global() = default;
    Scene_Global(const Scene_Global&) = delete;
    Scene_Global& operator=(const Scene_Global&) = delete;
    ~Scene_Global() { Release(); }

    void Bind(T*& global, T* value) {
        Release();
        global_ = &global;
        value_ = value;
        global = value;
    }

private:
    void Release() {
        if (global_ && *global_ == value_) *global_ = nullptr;
        global_ = nullptr;
        value_ = nullptr;
    }

    T** global_ = nullptr;
    T* value_ = nullptr;
};
