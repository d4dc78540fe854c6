/*
 * Checks the block pool by the addresses it hands out, and the pooled function by the state its
 * copies keep.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>

#include "engine/base/pooled_function.h"

namespace {

TEST(Pool, HandsAGivenBlockToTheNextOfItsSize) {
    struct Case {
        size_t given, taken;
        bool same;
    };
    // 17 and 32 bytes fall into one size, 33 into another; within a size the block just given back
    // is taken first.
    for (const auto [given, taken, same] : {Case{24, 24, true}, Case{17, 32, true}, Case{32, 33, false}}) {
        void* block = pool::Take(given);
        pool::Give(block, given);
        void* next = pool::Take(taken);
        EXPECT_EQ(next == block, same) << given << " then " << taken;
        pool::Give(next, taken);
    }
}

TEST(Pool, ASizeThatRunsDryTakesSixteenBlocksFromTheSystemAtOnce) {
    // A thread of its own starts with empty lists.
    std::thread([] {
        constexpr size_t kSize = 256;
        std::array<char*, 16> blocks{};
        for (char*& block : blocks) block = static_cast<char*>(pool::Take(kSize));
        // The order of the blocks is left open, so their span is measured: 16 blocks of 256 bytes
        // in a row start 15 * 256 = 3840 bytes apart from first to last.
        const auto [lowest, highest] = std::ranges::minmax(blocks);
        EXPECT_EQ(highest - lowest, 15 * kSize) << "one run of memory";
        for (char* block : blocks) pool::Give(block, kSize);
    }).join();
}

TEST(PooledFunction, CopiesHoldTheirOwnStateAndAMovedOneIsEmpty) {
    std::array<int, 40> large{};  // more than any small-object buffer holds
    large[39] = 2;
    PooledFunction<int()> count = [large, calls = 0]() mutable { return large[39] * ++calls; };
    EXPECT_EQ(count(), 2);
    PooledFunction<int()> copy = count;
    // The copy starts with calls = 1 and counts on by itself, so both reach 2 * 2 = 4; the moved
    // one takes over calls = 2 and gives 6.
    EXPECT_EQ(copy(), 4);
    EXPECT_EQ(count(), 4);

    const PooledFunction<int()> moved = std::move(count);
    EXPECT_EQ(moved(), 6);
    EXPECT_FALSE(count);  // NOLINT(bugprone-use-after-move): a moved function is empty
    EXPECT_THROW(count(), std::bad_function_call);
}

}  // namespace
