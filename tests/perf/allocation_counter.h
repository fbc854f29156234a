#pragma once

// Counts the heap allocations made on this thread while a counting scope is open. The executable that
// includes allocation_counter.cpp replaces the global operator new to do so.
namespace alloc_count {

class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    long allocations() const;

private:
    long start_;
};

}  // namespace alloc_count
