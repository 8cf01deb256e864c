/*
 * Checks the filter against the very draws it will make, so no statistical tolerance is needed.
 */
#include "framework/filters/RandomFilter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/TestWorld.h"

namespace CoreFramework::FiltersModule {
namespace {

// Replays the seeded draws of 1..100 and checks each answer against "draw < chance".
TEST(RandomFilter, PermitsWhenTheDrawIsBelowTheChance) {
    // The draws run from 1 to 100, so a chance of 1 has none below it and 101 has all 1000 below
    // it.
    struct Case {
        int chance;
        int expectedPermits;  // -1: whatever the draws give
    } cases[] = {{1, 0}, {50, -1}, {100, -1}, {101, 1000}};
    Engine::Testing::TestWorld world;
    auto* filter = Engine::GameObject::Create("Filter")->AddComponent<RandomFilter>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chance);
        // Seeding twice with the same value makes the filter repeat the recorded sequence. This
        // works only while IsPermitted makes exactly one draw per call with the same range as
        // here; an extra draw would shift the later answers.
        Engine::Random::InitState(99);
        std::vector<int> draws;
        for (int i = 0; i < 1000; ++i) draws.push_back(Engine::Random::Range(1, 101));
        Engine::Random::InitState(99);
        filter->SetChance(c.chance);
        int permits = 0;
        for (int draw : draws) {
            const bool permitted = filter->IsPermitted();
            ASSERT_EQ(permitted, draw < c.chance) << "draw " << draw;
            permits += permitted;
        }
        if (c.expectedPermits >= 0) {
            EXPECT_EQ(permits, c.expectedPermits);
        }
    }
}

}  // namespace
}  // namespace CoreFramework::FiltersModule
