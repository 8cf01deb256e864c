/*
 * Exercises ComponentList through the ids of its components: Ids() walks the list with Visit, so
 * one comparison checks both membership and order. The tests cover repeated adds, changes made
 * during a walk, removal by predicate, steps that throw, and a component or a list going first.
 * Holes close only once they are more than half of the entries, so some tests cross that limit and
 * others leave holes for the walk to skip.
 */
#include "engine/core/ComponentList.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

class Tracked : public Behaviour {
public:
    int id = 0;
    ComponentListSlot slot;
};

class ComponentListTest : public ::testing::Test {
protected:
    Tracked& Make(int id) {
        auto* tracked = GameObject::Create("Tracked")->AddComponent<Tracked>();
        tracked->id = id;
        return *tracked;
    }
    void Add(Tracked& tracked) { list.Add(tracked, tracked.slot); }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        list.Visit([&](const Tracked& tracked) { ids.push_back(tracked.id); });
        return ids;
    }

    // Declared before the list and so destroyed after it: the list detaches the slots it still
    // holds while the world exists.
    Testing::TestWorld world;
    ComponentList<Tracked> list;
};

TEST_F(ComponentListTest, KeepsOneEntryPerComponentInTheOrderAdded) {
    Tracked &a = Make(1), &b = Make(2), &c = Make(3);
    Add(a);
    Add(b);
    Add(c);
    // The slot already has a list, so this returns early and b keeps its place.
    Add(b);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.size(), 3u);
    EXPECT_TRUE(b.slot.listed());
}

// A step that removes components: those not yet visited are skipped, the one stepping may remove
// itself, and what is added meanwhile (also a component removed and added again) waits for the
// next walk.
TEST_F(ComponentListTest, RemovalDuringAWalk) {
    Tracked &a = Make(1), &b = Make(2), &c = Make(3), &d = Make(4), &e = Make(5);
    for (Tracked* t : {&a, &b, &c, &d}) Add(*t);
    std::vector<int> stepped;
    list.ForEach([&](Tracked& tracked) {
        stepped.push_back(tracked.id);
        if (tracked.id == 1) {
            // The walk fixed its count at 4. Emptying places 0 and 2 makes it pass over c, and e
            // lands at place 4, beyond the count.
            list.Remove(a.slot);
            list.Remove(c.slot);
            Add(e);
        }
        if (tracked.id == 2) {
            // Place 3 is emptied and d goes to place 5. The walk ends with 3 holes in 6 entries,
            // not more than half, so they stay and Ids() skips them.
            list.Remove(d.slot);
            Add(d);
        }
    });
    EXPECT_EQ(stepped, (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(), (std::vector<int>{2, 5, 4}));
    EXPECT_EQ(list.size(), 3u);
    EXPECT_FALSE(a.slot.listed());
}

TEST_F(ComponentListTest, RemovingTheLastAndOnlyEntry) {
    Tracked &a = Make(1), &b = Make(2);
    Add(a);
    Add(b);
    list.Remove(b.slot);
    EXPECT_EQ(Ids(), std::vector<int>{1});
    // The second hole in 2 entries closes the list to nothing. The slot then has no list, so the
    // repeated call does not touch a place that no longer exists.
    list.Remove(a.slot);
    list.Remove(a.slot);  // harmless when not listed
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Ids(), std::vector<int>{});

    Add(a);
    list.ForEach([&](Tracked& tracked) { list.Remove(tracked.slot); });
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(a.slot.listed());
}

TEST_F(ComponentListTest, AComponentAddedAgainJoinsAtTheEnd) {
    Tracked &a = Make(1), &b = Make(2), &c = Make(3);
    for (Tracked* t : {&a, &b, &c}) Add(*t);
    list.Remove(a.slot);
    Add(a);
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 1}));
    list.Remove(a.slot);
    // This is the third hole in 4 entries, so the list closes up and c moves to place 0; the next
    // removal relies on the slot's rewritten place.
    list.Remove(b.slot);
    list.Remove(c.slot);
    Add(c);
    Add(b);
    EXPECT_EQ(Ids(), (std::vector<int>{3, 2}));
}

// Many removals close the holes without changing the order of the rest, and a slot always knows
// its place afterwards (removing through it removes that component, not another).
TEST_F(ComponentListTest, RemovalsKeepTheOrderOfTheRest) {
    std::vector<Tracked*> items;
    for (int id = 0; id < 100; ++id) {
        items.push_back(&Make(id));
        Add(*items.back());
    }
    std::vector<int> expected;
    for (int id = 0; id < 100; ++id) {
        // Ids 0 to 39 and the multiples of 3 from 42 to 99 go, 60 in all. The 51st removal, of id
        // 72, closes the holes, so later removals use rewritten places.
        if (id % 3 == 0 || id < 40) {
            list.Remove(items[static_cast<std::size_t>(id)]->slot);
        } else {
            expected.push_back(id);
        }
    }
    EXPECT_EQ(Ids(), expected);
    list.Remove(items[41]->slot);
    list.Remove(items[98]->slot);
    std::erase(expected, 41);
    std::erase(expected, 98);
    EXPECT_EQ(Ids(), expected);
    EXPECT_EQ(list.size(), expected.size());
}

TEST_F(ComponentListTest, RemoveIfDropsWhatThePredicateNames) {
    for (int id = 1; id <= 6; ++id) Add(Make(id));
    list.RemoveIf([](const Tracked& tracked) { return tracked.id % 2 == 0; });
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 5}));
}

// A component whose memory goes leaves the list by its slot, and a list that goes first lets
// its components go without touching it.
TEST_F(ComponentListTest, ComponentsAndListsMayGoInEitherOrder) {
    Tracked &a = Make(1), &b = Make(2);
    Add(a);
    Add(b);
    World::Current().Destroy(&a);
    world.Step();
    EXPECT_EQ(Ids(), std::vector<int>{2});

    list.Remove(b.slot);
    auto early = std::make_unique<ComponentList<Tracked>>();
    early->Add(b, b.slot);
    // The slot points to the other list, so neither this call nor the Add after it has an effect.
    list.Remove(b.slot);
    Add(b);
    EXPECT_EQ(early->size(), 1u) << "a slot belongs to one list at a time";
    EXPECT_TRUE(list.empty());
    early.reset();
    EXPECT_FALSE(b.slot.listed());
    Add(b);
    EXPECT_EQ(Ids(), std::vector<int>{2});
}

TEST_F(ComponentListTest, AThrowingStepIsLoggedAndTheOthersGoOn) {
    Testing::LogCapture log;
    for (int id = 1; id <= 3; ++id) Add(Make(id));
    std::vector<int> stepped;
    list.ForEach([&](Tracked& tracked) {
        stepped.push_back(tracked.id);
        if (tracked.id == 2) throw std::runtime_error("bad step");
    });
    EXPECT_EQ(stepped, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(log.Count(LogLevel::Exception, "bad step"), 1);
}

}  // namespace
}  // namespace Engine
