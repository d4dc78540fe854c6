#pragma once

#include <cstddef>

/// Memory for the small things that come and go while a room plays: tweens, listeners, routines and their
/// scratch lists. A freed block waits on the free list of its size for the next of that size, so that once the
/// game has warmed up, a frame asks the system for none.
namespace pool {

void* Take(size_t bytes);
/// `bytes` as it was taken.
void Give(void* block, size_t bytes) noexcept;

}  // namespace pool

/// Lets standard containers and `std::allocate_shared` take their memory from the pool.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}

    T* allocate(size_t count) { return static_cast<T*>(pool::Take(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { pool::Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};
