#pragma once

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Intrusive reference count. A parent node owns its children through it, and so does RefPtr.
// Factories (`create`) hand out autoreleased objects: the engine's pool holds one reference until
// the end of the current frame (or of the current input event), so an object that nobody retained
// by then is freed, and one that was added to a parent lives as long as the parent keeps it.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() const { ++count_; }
    void release() const {
        assert(count_ > 0);
        if (--count_ == 0) delete this;
    }
    int referenceCount() const { return count_; }

protected:
    virtual ~Ref() = default;

private:
    template <class T>
    friend T* autoreleased(T* object);
    // Hands one reference to the engine's autorelease pool; only autoreleased() may, so that no
    // object is pooled without the reference it hands over.
    void autorelease() const;

    mutable int count_ = 0;
};

template <class T>
T* autoreleased(T* object);

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    template <class U>
    RefPtr(RefPtr<U>&& o) noexcept : p_(o.detach()) {}
    ~RefPtr() {
        if (p_) p_->release();
    }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    template <class U>
    bool operator==(const RefPtr<U>& o) const {
        return p_ == o.get();
    }
    bool operator==(const T* o) const { return p_ == o; }

    // Gives up ownership without releasing.
    T* detach() { return std::exchange(p_, nullptr); }

private:
    T* p_ = nullptr;
};

// Takes a freshly made object into the autorelease pool and returns it.
template <class T>
T* autoreleased(T* object) {
    object->retain();
    object->autorelease();
    return object;
}

// Releases the references the pool holds. The engine drains it after every frame and every
// input event.
class AutoreleasePool {
public:
    ~AutoreleasePool() { drain(); }
    void add(const Ref* object) { objects_.push_back(object); }
    void drain() {
        while (!objects_.empty()) {
            std::vector<const Ref*> batch;
            batch.swap(objects_);
            for (const Ref* r : batch) r->release();
        }
    }
    size_t size() const { return objects_.size(); }

private:
    std::vector<const Ref*> objects_;
};

}  // namespace engine
