/*
 * Checks the comparer's equality and hash separately and then together as the two roles of an
 * unordered map. The map test shows their combined effect: a key that compares equal is still
 * missed when its hash differs.
 */
#include "gameplay/task_based/ObjectIdentifierComparer.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "gameplay/task_based/VisualIdentifier.h"

namespace TaskBasedGameplayFramework::CoreModule::Comparers {
namespace {

// The first argument can be 0 throughout, since the comparer reads nothing but the identifiers.
VisualIdentifier Ids(std::vector<int> identifiers) {
    return VisualIdentifier(0, std::move(identifiers));
}

TEST(ObjectIdentifierComparer, EqualWhenTheSameOrSharingAValue) {
    const ObjectIdentifierComparer comparer;
    const VisualIdentifier none = Ids({});
    const VisualIdentifier otherNone = Ids({});
    const VisualIdentifier oneTwo = Ids({1, 2});
    const VisualIdentifier twoOne = Ids({2, 1});
    const VisualIdentifier three = Ids({3});
    // An object without identifiers equals itself through the pointer check, yet not another empty
    // one, because there is no value to share. Two nulls are equal for the same reason as the
    // first case.
    struct Case {
        const char* name;
        const IObjectIdentifier* x;
        const IObjectIdentifier* y;
        bool equal;
    } cases[] = {
        {"same without identifiers", &none, &none, true},
        {"two without identifiers", &none, &otherNone, false},
        {"against absent", &oneTwo, nullptr, false},
        {"absent against", nullptr, &oneTwo, false},
        {"both absent", nullptr, nullptr, true},
        {"reordered", &oneTwo, &twoOne, true},
        {"disjoint", &oneTwo, &three, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(comparer.Equals(c.x, c.y), c.equal);
        // The call operator is the form the map uses, so it must agree with Equals.
        EXPECT_EQ(comparer(c.x, c.y), c.equal);
    }

    EXPECT_TRUE(comparer.Equals(&oneTwo, 2));
    EXPECT_FALSE(comparer.Equals(&oneTwo, 3));
    EXPECT_FALSE(comparer.Equals(nullptr, 2));
}

TEST(ObjectIdentifierComparer, HashFoldsTheValuesInOrderWithWrapAround) {
    const ObjectIdentifierComparer comparer;
    // Order matters: {2, 1} gives 17 * 32 + 2 = 546, then 546 * 32 + 1 = 17473. With seven values
    // the seed drops out and 32^6 + ... + 32 + 1 = 1108378657 remains.
    struct Case {
        std::vector<int> identifiers;
        int hash;
    } cases[] = {
        {{}, 17},
        {{1}, 545},
        {{1, 2}, 17442},
        {{2, 1}, 17473},
        {{-1}, 543},                          // 544 + 0xFFFFFFFF wraps
        {{1, 1, 1, 1, 1, 1, 1}, 1108378657},  // 17 * 32^7 wraps to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.identifiers));
        const VisualIdentifier identifier = Ids(c.identifiers);
        EXPECT_EQ(comparer.GetHashCode(&identifier), c.hash);
        // Going through unsigned keeps a negative hash from being sign-extended in a wider size_t.
        EXPECT_EQ(comparer(&identifier), static_cast<std::size_t>(static_cast<unsigned>(c.hash)));
    }
}

TEST(ObjectIdentifierComparer, TableFindsOnlyTheSameSequence) {
    const VisualIdentifier stored = Ids({1, 2});
    std::unordered_map<const IObjectIdentifier*, std::string, ObjectIdentifierComparer,
                       ObjectIdentifierComparer>
        table(4);
    // The map stores the pointer, not the object, so the key object is declared before the map and
    // outlives it.
    table.emplace(&stored, "bandage");

    const VisualIdentifier sameSequence = Ids({1, 2});
    const VisualIdentifier reordered = Ids({2, 1});
    ASSERT_TRUE(table.contains(&sameSequence));
    EXPECT_EQ(table.at(&sameSequence), "bandage");
    // {2, 1} compares equal to the stored key but hashes to 17473 instead of 17442, so the lookup
    // does not reach the entry.
    EXPECT_FALSE(table.contains(&reordered));
}

}  // namespace
}  // namespace TaskBasedGameplayFramework::CoreModule::Comparers
