/*
 * Replaces the global new and delete to count allocations separately for each thread.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t gAllocations = 0;

}  // namespace

size_t Allocations() {
    return gAllocations;
}

void* operator new(size_t bytes) {
    // Frees never lower this, so callers compare two readings.
    ++gAllocations;
    if (void* memory = std::malloc(bytes)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
