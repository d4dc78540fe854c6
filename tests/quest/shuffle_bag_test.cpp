/*
 * Draws 40 passes of four entries from one bag and checks that each pass holds every entry once
 * while the order changes between passes.
 */
#include "quest/shuffle_bag.h"

#include <algorithm>
#include <map>

#include "support/engine_test.h"

namespace {

using ShuffleBagTest = EngineTest;

TEST_F(ShuffleBagTest, HandsOutEveryEntryOnceAPassAndMixesThePasses) {
    const std::vector<int> spreads{0, 1, 2, 3};
    ShuffleBag<int> bag;
    std::vector<std::vector<int>> passes;
    for (int pass = 0; pass < 40; ++pass) {
        std::vector<int> taken;
        for (size_t i = 0; i < spreads.size(); ++i) taken.push_back(bag.Next(spreads));
        // Stored before the sort, which would destroy the order that the later counts need.
        passes.push_back(taken);
        std::ranges::sort(taken);
        ASSERT_EQ(taken, spreads) << "pass " << pass << " gives each entry once";
    }
    std::map<std::vector<int>, int> orders;
    for (const std::vector<int>& pass : passes) ++orders[pass];
    // Four entries have 24 possible orders, so more than 8 in 40 passes is a loose bound.
    EXPECT_GT(orders.size(), 8u) << "the passes come in many orders";
    std::map<int, int> firsts;
    for (const std::vector<int>& pass : passes) ++firsts[pass.front()];
    EXPECT_EQ(firsts.size(), spreads.size()) << "any entry may come first";

    EXPECT_EQ(ShuffleBag<int>().Next({}), 0) << "an empty list gives a default entry";
}

}  // namespace
