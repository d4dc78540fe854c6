/*
 * Compares StableSort with std::stable_sort on the same random items, then checks that a repeated
 * sort reuses the memory of the list and its scratch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/base/lists.h"

namespace {

struct Item {
    int key = 0, arrival = 0;
    // Equality covers arrival too, so two items of one key in the wrong order fail the comparison,
    // although ByKey ranks them alike.
    bool operator==(const Item&) const = default;
};

bool ByKey(const Item& a, const Item& b) {
    return a.key < b.key;
}

TEST(StableSort, OrdersAsTheStandardStableSortDoesAndKeepsItsScratch) {
    std::mt19937 random(7);
    std::vector<Item> scratch;
    for (const int count : {0, 1, 2, 3, 16, 17, 100}) {
        std::vector<Item> items;
        for (int i = 0; i < count; ++i) items.push_back({int(random() % 4), i});
        std::vector<Item> expected = items;
        std::stable_sort(expected.begin(), expected.end(), ByKey);
        StableSort(items, scratch, ByKey);
        EXPECT_EQ(items, expected) << count << " items";
    }

    // Sorting the same number again takes no new memory: the two buffers only trade places.
    std::vector<Item> items(100);
    for (int i = 0; i < 100; ++i) items[i] = {99 - i, i};
    // The loop ended with 100 items, so scratch has already served a sort of this size.
    const Item* buffers[] = {items.data(), scratch.data()};
    StableSort(items, scratch, ByKey);
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), ByKey));
    EXPECT_TRUE(items.data() == buffers[0] || items.data() == buffers[1]);
    EXPECT_TRUE(scratch.data() == buffers[0] || scratch.data() == buffers[1]);
}

}  // namespace
