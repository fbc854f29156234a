/*
 * Replaces the global operator new and delete with versions over malloc, aligned_alloc and free
 * that count allocations while a scope is open. The count and the number of open scopes are kept
 * per thread, so work on other threads stays out of the figure. A scope stores the count at its
 * start and reports the difference, so scopes can nest without resetting anything.
 */
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long t_allocations = 0;
thread_local int t_scopes = 0;

void* Allocate(std::size_t size) {
    if (t_scopes > 0) ++t_allocations;
    // malloc(0) may return null, which would look like a failure here, so one byte is asked for
    // instead.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* Allocate_Aligned(std::size_t size, std::align_val_t align) {
    if (t_scopes > 0) ++t_allocations;
    const auto a = static_cast<std::size_t>(align);
    // Rounds the size up to a multiple of the alignment: 20 bytes at 16 give 35 / 16 * 16 = 32.
    // Size 0 stays 0, and one full alignment is then requested.
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return Allocate_Aligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return Allocate_Aligned(size, align); }
// An exception leaving a noexcept function would end the program, so bad_alloc is caught here and
// becomes null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return Allocate_Aligned(size, align);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return Allocate_Aligned(size, align);
    } catch (...) {
        return nullptr;
    }
}
// free takes blocks from both malloc and aligned_alloc, so every delete form can ignore size and
// alignment.
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace alloc_count {

// A scope must close on the thread that opened it, since both ends change that thread's own
// t_scopes.
Scope::Scope() : start_(t_allocations) { ++t_scopes; }
Scope::~Scope() { --t_scopes; }
long Scope::allocations() const { return t_allocations - start_; }

}  // namespace alloc_count
