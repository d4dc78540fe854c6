#include "engine/base/pool.h"

#include <bit>
#include <new>

namespace {

/// Blocks of 16 bytes up to 64 kB, in powers of two; anything larger goes to the system.
constexpr int kSizes = 13;
constexpr size_t kSmallest = 16;
/// A small size that has run dry takes this many blocks from the system at once, so that the few that a room needs at
/// the same time later on are there already.
constexpr int kBlocksAtOnce = 16;
constexpr size_t kLargestTakenAtOnce = 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Each thread keeps its own lists, so that no lock is needed; in practice only the main thread uses them.
thread_local FreeBlock* gFree[kSizes] = {};

int SizeIndex(size_t bytes) {
    return bytes <= kSmallest ? 0 : std::bit_width(bytes - 1) - std::bit_width(kSmallest - 1);
}

}  // namespace

namespace pool {

void* Take(size_t bytes) {
    const int index = SizeIndex(bytes);
    if (index >= kSizes) return ::operator new(bytes);
    if (FreeBlock* block = gFree[index]) {
        gFree[index] = block->next;
        return block;
    }
    const size_t size = kSmallest << index;
    if (size > kLargestTakenAtOnce) return ::operator new(size);
    char* const blocks = static_cast<char*>(::operator new(size* kBlocksAtOnce));
    for (int spare = 1; spare < kBlocksAtOnce; ++spare) Give(blocks + spare * size, size);
    return blocks;
}

void Give(void* block, size_t bytes) noexcept {
    if (!block) return;
    const int index = SizeIndex(bytes);
    if (index >= kSizes) return ::operator delete(block);
    gFree[index] = new (block) FreeBlock{gFree[index]};
}

}  // namespace pool
