/*
 * Checks the weighted pick from three sides: scripted draws for the exact boundaries, the default
 * random draw for the shares, and an empty list for the null result and its warning.
 */
#include "game/common/animators/ArrayExtension.h"

#include <gtest/gtest.h>

#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "game/common/animators/RandomChanceValues.h"

namespace Curova::AnimatorBehaviours::Extensions {
namespace {

using Item = Data::RandomChanceValues<int>;

// With chances 50 and 50 a draw of 50 is not below the first total, 50, but is below the second,
// 100, so 20 is picked. A draw of 100 is below neither and falls back to the first item.
TEST(SelectItemByChance, PicksTheFirstItemWhoseRunningTotalExceedsTheDraw) {
    const std::vector<Item> halves = {{10, 50.f}, {20, 50.f}};
    const std::vector<Item> zeros = {{10, 0.f}, {20, 0.f}, {30, 0.f}};
    // The sum is 4 and the running totals are 0, 3 and 4: a draw of 0 passes over the first item,
    // as 0 < 0 fails, and 3.5 lands on the third.
    const std::vector<Item> uneven = {{10, 0.f}, {20, 3.f}, {30, 1.f}};
    struct Case {
        const char* name;
        const std::vector<Item>& items;
        float drawn;
        int picked;
    } cases[] = {
        {"50/50, below 50: the first", halves, 49.9f, 10},
        {"50/50, 50: the second", halves, 50.f, 20},
        {"50/50, the whole sum: the first", halves, 100.f, 10},
        {"0/0/0: the first", zeros, 0.f, 10},
        {"a chance of 0 is never picked otherwise", uneven, 0.f, 20},
        {"chances need not add up to 100", uneven, 3.5f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no case can sum to, so a draw that was never called shows up even
        // where the sum is 0.
        float sum = -1.f;
        const Item* item = SelectItemByChance(c.items, [&](float s) {
            sum = s;
            return c.drawn;
        });
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Value(), c.picked);
        float expectedSum = 0.f;
        for (const Item& i : c.items) expectedSum += i.Chance();
        EXPECT_FLOAT_EQ(sum, expectedSum);
    }
}

TEST(SelectItemByChance, SharesFollowTheChancesOnTheSeededGenerator) {
    Engine::Testing::TestWorld world;
    const std::vector<Item> items = {{0, 60.f}, {1, 40.f}};
    int first = 0;
    for (int i = 0; i < 10000; ++i) first += SelectItemByChance(items)->Value() == 0 ? 1 : 0;
    // The standard deviation of this share is about 0.005 over 10000 picks, so 0.02 allows roughly
    // four of them.
    EXPECT_NEAR(first / 10000.0, 0.6, 0.02);
}

TEST(SelectItemByChance, AnEmptyListPicksNothingAndWarns) {
    Engine::Testing::LogCapture log;
    // Shows that the empty list returns before any draw is made.
    bool drew = false;
    EXPECT_EQ(SelectItemByChance(std::vector<Item>{}, [&](float) {
                  drew = true;
                  return 0.f;
              }),
              nullptr);
    EXPECT_FALSE(drew);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[ArrayExtension] SelectItemByChance: no items"), 1) << log.Dump();
}

}  // namespace
}  // namespace Curova::AnimatorBehaviours::Extensions
