#include "utils/extensions/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "utils/extensions/ExtensionVectors.h"
#include "utils/extensions/ListExtensions.h"
#include "utils/extensions/SystemTypeExtension.h"

namespace Game::Signals {
struct ScoreChanged {};
}  // namespace Game::Signals

namespace Utils::Extensions {
namespace {

TEST(ExtensionMethods, ShuffleKeepsEveryElementAndFollowsTheSeed) {
    std::vector<int> values(50);
    std::iota(values.begin(), values.end(), 0);
    Engine::Random::InitState(7);
    std::vector<int> first = values;
    ListExtensions::Shuffle(first);
    Engine::Random::InitState(7);
    std::vector<int> second = values;
    ExtensionMethods::Shuffle(std::span<int>(second));

    EXPECT_EQ(first, second) << "one algorithm, the engine's generator";
    EXPECT_NE(first, values);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, values);
}

TEST(ExtensionMethods, ShufflingFewerThanTwoElementsDrawsNothing) {
    Engine::Random::InitState(3);
    const std::uint32_t expected = Engine::Random::NextUInt();
    Engine::Random::InitState(3);
    std::vector<int> none;
    std::array<int, 1> one{5};
    ListExtensions::Shuffle(none);
    ExtensionMethods::Shuffle(std::span<int>(one));
    EXPECT_EQ(one[0], 5);
    EXPECT_EQ(Engine::Random::NextUInt(), expected);
}

TEST(ExtensionMethods, SmallHelpers) {
    EXPECT_TRUE(ExtensionMethods::IsNearlyEqual(2, 1, 1));
    EXPECT_TRUE(ExtensionMethods::IsNearlyEqual(0, 1, 1));
    EXPECT_FALSE(ExtensionMethods::IsNearlyEqual(2.01f, 1, 1));
    EXPECT_EQ(ExtensionMethods::WithAlpha({0.1f, 0.2f, 0.3f, 1.f}, 0.5f).a, 0.5f);
    EXPECT_THROW(ExtensionMethods::GetRandomElement(std::span<const int>()), std::out_of_range);
    const std::array<int, 1> single{4};
    EXPECT_EQ(ExtensionMethods::GetRandomElement(std::span<const int>(single)), 4);

    EXPECT_EQ(ExtensionVectors::GetSignedVectorOne({0, -0.5f, 2}), Engine::Vector3(1, -1, 1));
    EXPECT_EQ(ExtensionVectors::ToVector3({1, 2}, 3), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(ExtensionVectors::WithY(Engine::Vector3(1, 2, 3), 9), Engine::Vector3(1, 9, 3));
}

TEST(ExtensionMethods, TimeoutCountsScaledTimeAndEndsWithItsComponent) {
    Engine::Testing::TestWorld world;
    auto* script = Engine::GameObject::Create("Script")->AddComponent<Engine::Behaviour>();
    int calls = 0;
    ExtensionMethods::Timeout(*script, 1.f, [&] { ++calls; });
    Engine::Time::SetTimeScale(0.5f);
    world.StepSeconds(1.5f);
    EXPECT_EQ(calls, 0) << "0.75 s of scaled time";
    world.StepSeconds(0.6f);
    EXPECT_EQ(calls, 1);

    ExtensionMethods::Timeout(*script, 0.1f, [&] { ++calls; });
    script->SetEnabled(false);
    world.StepSeconds(1.f);
    EXPECT_EQ(calls, 1);
}

TEST(ListExtensions, JoiningAndFinding) {
    const std::vector<std::string> leadingEmpty{"", "a", "b"};
    const std::vector<std::string> middleEmpty{"a", "", "b"};
    EXPECT_EQ(ListExtensions::GetSingleStringFromList(leadingEmpty, ","), "a,b");
    EXPECT_EQ(ListExtensions::GetSingleStringFromList(middleEmpty, ","), "a,,b");
    EXPECT_EQ(ListExtensions::GetSingleStringFromList(middleEmpty, ",",
                                                      [](const std::string& s) { return s != "a"; }),
              "b")
        << "an empty text at the start adds no separator";

    int visited = 0;
    const std::vector<int> items{3, 8, 8, 1};
    EXPECT_EQ(ListExtensions::FindIndex(items, [&](int v) { return ++visited, v == 8; }), 1);
    EXPECT_EQ(visited, 2) << "items after the first match are not visited";
    EXPECT_EQ(ListExtensions::FindIndex(std::vector<int>{}, [](int) { return true; }), -1);
}

TEST(SystemTypeExtension, NamesUsePointsBetweenNamespaces) {
    EXPECT_EQ(SystemTypeExtension::GetFullName<Game::Signals::ScoreChanged>(), "Game.Signals.ScoreChanged");
    EXPECT_EQ(SystemTypeExtension::GetName<Game::Signals::ScoreChanged>(), "ScoreChanged");
    EXPECT_EQ(SystemTypeExtension::GetName<std::vector<Game::Signals::ScoreChanged>>(),
              "vector<Game::Signals::ScoreChanged, std::allocator<Game::Signals::ScoreChanged> >");
}

}  // namespace
}  // namespace Utils::Extensions
