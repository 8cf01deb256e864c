/*
 * Pins down how four index randomizers behave as components: their ranges, their order, and what a
 * changed maximum does to a sequence already under way. The fixture keeps a test world alive, Make
 * puts a randomizer on a new object in it, and Draw collects indices through the IRandomizer
 * interface. Since draws advance a randomizer's state, the order of SetMax and Draw calls within a
 * test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "framework/utils_module/MinMaxValueRandomizer.h"
#include "framework/utils_module/SequencedValueRandomizer.h"
#include "framework/utils_module/SequencedValueWithShuffleRandomizer.h"
#include "framework/utils_module/UniqueValueRandomizer.h"

namespace Quen::CoreFramework::UtilsModule::Randomized {
namespace {

class RandomizersTest : public ::testing::Test {
protected:
    template <class T>
    T& Make() {
        // A new object for each call, so that two randomizers in one test share no state.
        return *Engine::GameObject::Create("Randomizer")->AddComponent<T>();
    }
    static std::vector<int> Draw(IRandomizer& randomizer, int count) {
        std::vector<int> drawn;
        for (int i = 0; i < count; ++i) drawn.push_back(randomizer.GetIndex());
        return drawn;
    }
    // Takes the values by copy because it sorts them; the caller's vector keeps its drawn order
    // for later comparison. {2, 0, 3, 1} with size 4 sorts to {0, 1, 2, 3} and passes.
    static bool IsPermutation(std::vector<int> values, int size) {
        std::vector<int> expected(static_cast<std::size_t>(size));
        std::iota(expected.begin(), expected.end(), 0);
        std::sort(values.begin(), values.end());
        return values == expected;
    }

    Engine::Testing::TestWorld _world;
};

TEST_F(RandomizersTest, SequencedCyclesAndIgnoresMaximaBelowOne) {
    auto& sequenced = Make<SequencedValueRandomizer>();
    EXPECT_EQ(Draw(sequenced, 2), (std::vector<int>{0, 0})) << "max 0 gives 0 every time";
    auto& fresh = Make<SequencedValueRandomizer>();
    fresh.SetMax(3);
    EXPECT_EQ(Draw(fresh, 5), (std::vector<int>{0, 1, 2, 0, 1}));
    // Five draws with maximum 3 ended on 1, so the next index is 2. The 0 is ignored and the cycle
    // goes on as 2, 0, 1.
    fresh.SetMax(0);
    EXPECT_EQ(Draw(fresh, 3), (std::vector<int>{2, 0, 1}));
}

TEST_F(RandomizersTest, ShuffledSequenceRepeatsItsOrderAndGrowsOnly) {
    auto& shuffled = Make<SequencedValueWithShuffleRandomizer>();
    EXPECT_EQ(Draw(shuffled, 2), (std::vector<int>{0, 0})) << "before a SetMax above 1";
    shuffled.SetMax(4);
    const std::vector<int> cycle = Draw(shuffled, 4);
    EXPECT_TRUE(IsPermutation(cycle, 4));
    EXPECT_EQ(Draw(shuffled, 4), cycle);
    // Neither 3 nor the equal 4 exceeds the current maximum of 4, so the order drawn above must
    // survive both calls.
    shuffled.SetMax(3);
    shuffled.SetMax(4);
    EXPECT_EQ(Draw(shuffled, 4), cycle) << "a smaller or equal maximum keeps the order";
    // A larger maximum may give a new order, so only the set of values 0 to 5 is checked.
    shuffled.SetMax(6);
    EXPECT_TRUE(IsPermutation(Draw(shuffled, 6), 6));
}

TEST_F(RandomizersTest, UniqueNeverRepeatsTheLastValue) {
    auto& unique = Make<UniqueValueRandomizer>();
    unique.SetMax(5);
    // So many draws make it practically certain that each of the five values turns up, which the
    // set comparison below relies on.
    const std::vector<int> drawn = Draw(unique, 300);
    EXPECT_NE(drawn.front(), 0) << "0 counts as the value returned last";
    for (std::size_t i = 1; i < drawn.size(); ++i) ASSERT_NE(drawn[i], drawn[i - 1]) << "at draw " << i;
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(RandomizersTest, UniqueAfterAShrinkReturnsOnlyTheNewRange) {
    auto& unique = Make<UniqueValueRandomizer>();
    unique.SetMax(5);
    // Draws until the last value is 3 or 4, so that it lies outside the range once the maximum
    // shrinks to 3.
    int last = 0;
    while (last < 3) last = unique.GetIndex();
    unique.SetMax(3);
    for (int drawn : Draw(unique, 100)) ASSERT_LT(drawn, 3);
    // With a single value there is nothing else to pick, so here 0 does repeat.
    auto& single = Make<UniqueValueRandomizer>();
    single.SetMax(1);
    EXPECT_EQ(Draw(single, 3), (std::vector<int>{0, 0, 0}));

    // Captures from here on, to show that shrinking to one value is not treated as an empty pool:
    // no warning or failure may be logged.
    Engine::Testing::LogCapture log;
    if (unique.GetIndex() == 0) unique.GetIndex();  // never twice in a row: the last value is now 1 or 2
    unique.SetMax(1);  // the last value lies outside the new range
    EXPECT_EQ(Draw(unique, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(log.failureCount() + log.Count(Engine::LogLevel::Warning), 0) << log.Dump();
}

// The pool is empty both before the first SetMax and after SetMax(0); each draw from it gives 0
// and one warning, hence the count of 2.
TEST_F(RandomizersTest, UniqueWithAnEmptyPoolWarnsAndReturnsZero) {
    Engine::Testing::LogCapture log;
    auto& unique = Make<UniqueValueRandomizer>();
    EXPECT_EQ(unique.GetIndex(), 0);
    unique.SetMax(0);
    EXPECT_EQ(unique.GetIndex(), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[UniqueValueRandomizer]"), 2);
}

TEST_F(RandomizersTest, MinMaxDrawsBelowTheMaximum) {
    auto& minMax = Make<MinMaxValueRandomizer>();
    // The upper bound is excluded, so the range from 0 to 1 holds only 0.
    EXPECT_EQ(Draw(minMax, 20), std::vector<int>(20, 0)) << "the defaults 0 and 1";
    minMax.SetMax(3);
    // Enough draws for 0, 1 and 2 to all appear; a 3 would show that the maximum was included.
    const std::vector<int> drawn = Draw(minMax, 200);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace Quen::CoreFramework::UtilsModule::Randomized
