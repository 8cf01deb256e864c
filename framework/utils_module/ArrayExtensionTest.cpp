/*
 * Checks the shuffle for its contents, its in-place result and its repeatability, then the row and
 * column access on a small matrix.
 */
#include "framework/utils_module/ArrayExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "engine/core/Random.h"

namespace Quen::CoreFramework::UtilsModule::Extensions {
namespace {

TEST(ArrayExtension, ShuffleIsAPermutationInPlaceAndRepeatableWithASeed) {
    std::vector<int> items(10);
    std::iota(items.begin(), items.end(), 0);
    // A fixed seed, set again before the second shuffle, makes both runs draw the same numbers;
    // equal starting vectors must then end in the same order.
    Engine::Random::InitState(7);
    std::vector<int>& result = ArrayExtension::Shuffle(items);
    EXPECT_EQ(&result, &items);
    EXPECT_TRUE(std::is_permutation(items.begin(), items.end(),
                                    std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}.begin()));
    std::vector<int> again(10);
    std::iota(again.begin(), again.end(), 0);
    Engine::Random::InitState(7);
    EXPECT_EQ(ArrayExtension::Shuffle(again), items);

    // Sizes 1 and 0 never enter the shuffle's loop, which runs only while n > 1, so nothing is
    // drawn or swapped.
    std::array<int, 1> one{42};
    EXPECT_EQ(ArrayExtension::Shuffle(one), (std::array<int, 1>{42}));
    std::vector<int> none;
    EXPECT_TRUE(ArrayExtension::Shuffle(none).empty());
}

TEST(ArrayExtension, ColumnsAndRows) {
    const std::vector<std::vector<int>> matrix{{1, 2, 3}, {4, 5, 6}};
    // Column 1 takes the middle element of each row: 2 and 5.
    EXPECT_EQ(ArrayExtension::GetColumn(matrix, 1), (std::vector<int>{2, 5}));
    EXPECT_EQ(ArrayExtension::GetRow(matrix, 1), (std::vector<int>{4, 5, 6}));
}

}  // namespace
}  // namespace Quen::CoreFramework::UtilsModule::Extensions
