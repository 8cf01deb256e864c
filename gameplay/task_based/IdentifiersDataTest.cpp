/*
 * Exercises the identifier record alone and inside a component loaded from JSON. The mask tests
 * build a run-time catalogue of a given size, set masks on both sides of its limit and read back
 * the stored value together with the captured warnings. The last test writes a catalogue file
 * first and then loads a scene object that refers to it.
 */
#include "gameplay/task_based/IdentifiersData.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "framework/testing/TemporaryContent.h"
#include "gameplay/task_based/ObjectIdentifier.h"
#include "gameplay/task_based/TaskBasedTypes.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {
namespace {

class IdentifiersDataTest : public ::testing::Test {
protected:
    // This runs before each test on one shared registry, so registering the same types again has
    // to be harmless.
    void SetUp() override { RegisterTaskBasedTypes(Engine::TypeRegistry::Instance()); }

    // A record over a run-time catalogue of `typeCount` types.
    IdentifiersData OverCatalogue(int typeCount) {
        auto catalogue = std::make_unique<ObjectIdentifierData>();
        // The entries may all have the same name because the mask check reads only their number.
        catalogue->DynamicCreate("Animal",
                                 std::vector<std::string>(static_cast<std::size_t>(typeCount), "Type"));
        IdentifiersData data;
        // The record refers to the catalogue after this function returns, so ownership moves to
        // the asset store instead of ending with the local pointer.
        data.SetData(
            &static_cast<ObjectIdentifierData&>(Engine::Assets::Current().Adopt(std::move(catalogue))));
        return data;
    }

    Engine::Testing::TestWorld _world;
    Engine::Testing::LogCapture _log;
};

TEST_F(IdentifiersDataTest, CompareMatchesWhenTheSetsShareAValue) {
    // The shared value comes last in {3, 5} and in {9, 9, 7}, so a search that looked only at the
    // first element of either side would fail.
    struct Case {
        std::vector<int> selected;
        std::vector<int> given;
        bool matches;
    } cases[] = {
        {{3, 5}, {5}, true},    {{3, 5}, {}, false},     {{}, {1, 2}, false},
        {{2, 2}, {2, 9}, true}, {{1, 4}, {2, 3}, false}, {{7}, {9, 9, 7}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.selected) + " against " + ::testing::PrintToString(c.given));
        IdentifiersData data;
        data.SetSelectedIdentifiers(c.selected);
        EXPECT_EQ(std::as_const(data).Compare(c.given), c.matches);
    }
}

TEST_F(IdentifiersDataTest, MaskOfThreeTypesAcceptsZeroToSevenAndKeepsItOtherwise) {
    IdentifiersData data = OverCatalogue(3);
    // Three types give 2^3 = 8 masks. The loop ends with 7 stored, which is the value the refusals
    // below must leave in place.
    for (int mask = 0; mask <= 7; ++mask) {
        data.SetSelectedIdMask(mask);
        EXPECT_EQ(data.SelectedId(), mask);
    }
    for (const int refused : {8, -1}) {
        data.SetSelectedIdMask(refused);
        EXPECT_EQ(data.SelectedId(), 7);
        EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "[IdentifiersData] " + std::to_string(refused) +
                                                            " mask cannot be dynamically set"),
                  1);
    }
    // Two entries in total means that the eight accepted masks logged nothing.
    EXPECT_EQ(_log.entries().size(), 2u);
}

TEST_F(IdentifiersDataTest, MaskOfThirtyOneOrMoreTypesAcceptsNothing) {
    IdentifiersData thirty = OverCatalogue(30);
    // This is 1073741823, with all thirty bits set.
    thirty.SetSelectedIdMask((1 << 30) - 1);
    EXPECT_EQ(thirty.SelectedId(), (1 << 30) - 1);
    // One more needs bit 30, which would belong to a thirty-first type.
    thirty.SetSelectedIdMask(1 << 30);
    EXPECT_EQ(thirty.SelectedId(), (1 << 30) - 1);

    for (const int typeCount : {31, 32}) {
        SCOPED_TRACE(typeCount);
        IdentifiersData data = OverCatalogue(typeCount);
        // Mask 0 equals the initial value, so for it only the warning count below tells a refusal
        // from an acceptance.
        for (const int mask : {0, 1, INT_MAX}) {
            data.SetSelectedIdMask(mask);
            EXPECT_EQ(data.SelectedId(), 0);
        }
    }
    // One refusal for 1 << 30 and three for each of the two larger catalogues: 1 + 2 * 3 = 7.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "mask cannot be dynamically set"), 7);
}

TEST_F(IdentifiersDataTest, ObjectIdentifierReadsItsRecordAndCatalogueFromContent) {
    Framework::Testing::TemporaryContent content;
    content.Write("animals.asset.json",
                  R"({"$type": "TaskBasedGameplayFramework.CoreModule.Data.ObjectIdentifierData",
        "_typeObjectClass": "Animal", "_objectTypes": ["Cat", "Dog", "Fox"]})");
    // Mask 2 is bit 1, which is Dog in the catalogue above; the identifiers 1 and 4 are a separate
    // list.
    const auto roots = _world.LoadObjects(R"({"objects": [{"name": "Dog", "components": [
        {"type": "TaskBasedGameplayFramework.CoreModule.ObjectIdentifier", "_identifiersData": {
            "_objectIdentifierData": "animals.asset.json", "_selectedIdentifiers": [1, 4],
            "_selectedIdMask": 2, "_selectedObjectTypes": ["Dog"]}}]}]})");
    auto& identifier = *roots[0]->GetComponent<ObjectIdentifier>();
    const IdentifiersData& data = identifier.IdentifiersData();
    // The span is copied into a vector because std::span has no equality operator.
    EXPECT_EQ(std::vector<int>(identifier.Identifiers().begin(), identifier.Identifiers().end()),
              (std::vector<int>{1, 4}));
    EXPECT_EQ(data.SelectedId(), 2);
    EXPECT_EQ(data.GetSelectedObjectType(0), "Dog");
    EXPECT_THROW((void)data.GetSelectedObjectType(1), std::out_of_range);
    // An unresolved catalogue stops the test here, before the next lines dereference it.
    ASSERT_TRUE(data.ObjectIdentifierData());
    EXPECT_EQ(data.ObjectIdentifierData()->TypeObjectClass(), "Animal");
    EXPECT_EQ(data.ObjectIdentifierData()->ObjectTypes().size(), 3u);
}

}  // namespace
}  // namespace TaskBasedGameplayFramework::CoreModule::Data
