/*
 * Checks that a service found through WorldService belongs to the current world, although the last
 * lookup is cached in statics. A small service counts its constructions and destructions and
 * records its world, so the tests can tell a reused instance from a new one. One test nests two
 * worlds, the other ends and recreates a world in the same storage.
 */
#include "engine/core/WorldService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Counts its instances and remembers whose world made it.
class Counted : public WorldService<Counted> {
public:
    explicit Counted(World& world) : owner(&world) { ++made; }
    ~Counted() { ++destroyed; }

    World* owner;
    static inline int made = 0;
    static inline int destroyed = 0;
};

TEST(WorldService, EachWorldHasItsOwnInstanceAndTheRememberedOneFollowsTheCurrentWorld) {
    // The counters are static and outlive each test, so they start again from zero.
    Counted::made = Counted::destroyed = 0;
    EXPECT_EQ(Counted::Find(), nullptr) << "no world yet";
    Testing::TestWorld outer;
    Counted& outerService = Counted::Current();
    EXPECT_EQ(&Counted::Current(), &outerService) << "asked again, the same instance";
    EXPECT_EQ(outerService.owner, &World::Current());
    {
        Testing::TestWorld inner;
        Counted& innerService = Counted::Current();
        EXPECT_NE(&innerService, &outerService);
        EXPECT_EQ(innerService.owner, &World::Current());
    }
    EXPECT_EQ(Counted::destroyed, 1) << "the inner world's instance went with it";
    // The outer instance must be found again, not rebuilt, so made stays at 2 below.
    EXPECT_EQ(&Counted::Current(), &outerService) << "back to the outer world's instance";
    EXPECT_EQ(Counted::made, 2);
}

TEST(WorldService, AWorldMadeAfterAnotherEndedGetsAFreshInstanceEvenAtTheSameAddress) {
    Counted::made = Counted::destroyed = 0;
    std::optional<Testing::TestWorld> world;
    for (int run = 1; run <= 3; ++run) {
        world.emplace();  // the same storage each run, so possibly the same World address
        Counted& service = Counted::Current();
        EXPECT_EQ(service.owner, &World::Current());
        // A cache entry left from the previous run could match the reused address and return a
        // deleted service; the count rising with each run shows a new one was made.
        EXPECT_EQ(Counted::made, run);
        world.reset();
        EXPECT_EQ(Counted::destroyed, run);
        EXPECT_EQ(Counted::Find(), nullptr);
    }
}

}  // namespace
}  // namespace Engine
