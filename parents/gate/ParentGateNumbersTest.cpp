/*
 * Tests the question draws by volume and at their limits. The drawing tests seed the engine's
 * Random first, so their results repeat from run to run. They cover the ranges and the even spread
 * of the right answer, a pool with no value to spare, and bounds that must be refused with an
 * exception.
 */
#include "parents/gate/ParentGateNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Random.h"

namespace Molarix::UI {
namespace {

TEST(ParentGateNumbers, TenThousandDefaultQuestionsKeepTheirRangesAndHideTheSumEvenly) {
    Engine::Random::InitState(41);
    constexpr int kDraws = 10000, kButtons = 4;
    int sumInSlot[kButtons] = {};
    ParentGateNumbers numbers(1, 9, 1, 9);
    for (int draw = 0; draw < kDraws; ++draw) {
        const std::vector<int> values = numbers.GenerateValues(kButtons);
        ASSERT_EQ(values.size(), std::size_t{kButtons});
        ASSERT_GE(numbers.FirstNumber(), 1);
        // The maximum of 9 is exclusive for an addend, so 8 is the largest, while the offered
        // values run up to 9 + 9 = 18.
        ASSERT_LE(numbers.FirstNumber(), 8);
        ASSERT_GE(numbers.SecondNumber(), 1);
        ASSERT_LE(numbers.SecondNumber(), 8);
        const int sum = numbers.FirstNumber() + numbers.SecondNumber();
        for (int value : values) {
            ASSERT_GE(value, 1);
            ASSERT_LE(value, 18);
            ASSERT_EQ(std::count(values.begin(), values.end(), value), 1) << "values differ";
        }
        ASSERT_EQ(std::count(values.begin(), values.end(), sum), 1) << "the sum stands exactly once";
        // The count of exactly one asserted above means the search finds the sum, so the index is
        // within the array.
        ++sumInSlot[std::find(values.begin(), values.end(), sum) - values.begin()];
        EXPECT_TRUE(numbers.IsRightAnswer(sum));
        EXPECT_FALSE(numbers.IsRightAnswer(sum + 1));
    }
    // Chi-square over the four slots, 3 degrees of freedom: below 16.27 (p = 0.001).
    double chiSquare = 0;
    // Each slot is expected to hold the sum 2500 times. Counts of 2550, 2450, 2500 and 2500 would
    // give 1 + 1 + 0 + 0 = 2, well under the limit.
    for (int count : sumInSlot) chiSquare += std::pow(count - kDraws / 4.0, 2) / (kDraws / 4.0);
    EXPECT_LT(chiSquare, 16.27) << sumInSlot[0] << " " << sumInSlot[1] << " " << sumInSlot[2] << " " << sumInSlot[3];
}

TEST(ParentGateNumbers, AsManyValuesAsAnswersStillEndsWithEveryValueOnce) {
    Engine::Random::InitState(7);
    ParentGateNumbers numbers(1, 2, 1, 2);  // 1 + 1 only; values 1 to 4
    for (int draw = 0; draw < 200; ++draw) {
        // Four values for four slots: the last slot has a single value left to find, the hardest
        // case for the redraw loop.
        std::vector<int> values = numbers.GenerateValues(4);
        std::sort(values.begin(), values.end());
        ASSERT_EQ(values, (std::vector<int>{1, 2, 3, 4}));
    }
}

TEST(ParentGateNumbers, BoundsNoDrawCanMeetAreRefusedNotLoopedOn) {
    EXPECT_THROW(ParentGateNumbers(0, 9, 1, 9), std::invalid_argument);
    EXPECT_THROW(ParentGateNumbers(5, 5, 1, 9), std::invalid_argument);
    // The pool holds 2 + 1 - 1 + 1 = 3 values, so 4 answers are refused and 3 are accepted. The
    // object stays usable after the two refused calls.
    ParentGateNumbers small(1, 2, 0, 1);  // 1 + 0; values 1 to 3
    EXPECT_THROW(small.GenerateValues(4), std::invalid_argument);
    EXPECT_THROW(small.GenerateValues(0), std::invalid_argument);
    EXPECT_EQ(small.GenerateValues(3).size(), 3u);
}

}  // namespace
}  // namespace Molarix::UI
