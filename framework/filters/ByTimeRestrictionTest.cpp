/*
 * Asks the filter at chosen game times and compares each answer, covering the cooldown after a
 * permit and the first one, which counts from time zero.
 */
#include "framework/filters/ByTimeRestriction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace CoreFramework::FiltersModule {
namespace {

TEST(ByTimeRestriction, PermitsOncePerDelayWithStrictComparisons) {
    struct Ask {
        float at;  // seconds of game time
        bool permitted;
    };
    struct Case {
        const char* name;
        std::vector<Ask> asks;
    } cases[] = {
        {"a cooldown of 0.5 s", {{1.0f, true}, {1.2f, false}, {1.6f, true}}},
        // Quarter seconds add up exactly, so 1.5 is exactly the last permit plus the delay.
        {"the boundaries", {{0.25f, false}, {0.5f, false}, {1.0f, true}, {1.5f, false}, {1.75f, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own world: the second begins at 0.25 s, earlier than the 1.6 s at
        // which the first ends.
        Engine::Testing::TestWorld world;
        auto* filter = Engine::GameObject::Create("Filter")->AddComponent<ByTimeRestriction>();
        for (const Ask& ask : c.asks) {
            // Steps by at most 0.25 s and shortens the last step to land on the asked time. The
            // tolerance keeps a rounding remainder from adding one more tiny step.
            while (Engine::Time::time() < ask.at - 1e-4f)
                world.Step(std::min(ask.at - Engine::Time::time(), 0.25f));
            EXPECT_EQ(filter->IsPermitted(), ask.permitted) << "at " << Engine::Time::time();
        }
    }
}

}  // namespace
}  // namespace CoreFramework::FiltersModule
