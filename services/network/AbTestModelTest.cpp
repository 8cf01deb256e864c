/*
 * Reads sample backend answers leniently into the A/B test models and checks names in differing
 * letter case, defaults and the variant index.
 */
#include "services/network/AbTestModel.h"

#include <gtest/gtest.h>

#include "engine/json/JsonSerializer.h"

namespace Runtime::Network {
namespace {

using Engine::Text::JsonSerializer;

TEST(AbTestModel, AnswersInAnyLetterCaseWithDefaultsForWhatIsMissing) {
    // The samples mix "id" with "Id" and "data" with "Data" on purpose; the second test has only
    // an Id, so its other members must show their defaults.
    const auto tests = JsonSerializer::DeserializeLenient<std::vector<AbTestModel::AbTest>>(
        R"([{"id": 7, "name": "paywall", "enabled": true, "variants": [{"data": "a"}, {"Data": "b"}]}, {"Id": 8}])");
    ASSERT_TRUE(tests);
    ASSERT_EQ(tests->size(), 2u);
    EXPECT_EQ((*tests)[0].Id, 7);
    EXPECT_EQ((*tests)[0].Name, "paywall");
    EXPECT_TRUE((*tests)[0].Enabled);
    ASSERT_EQ((*tests)[0].Variants.size(), 2u);
    EXPECT_EQ((*tests)[0].Variants[1].Data, "b");
    EXPECT_EQ((*tests)[1].Id, 8);
    EXPECT_EQ((*tests)[1].Name, "");
    EXPECT_FALSE((*tests)[1].Enabled);
    EXPECT_TRUE((*tests)[1].Variants.empty());

    const auto mine = JsonSerializer::DeserializeLenient<AbTestModel::AbTestWithVariant>(
        R"({"ENABLED": true, "variant": 1, "variants": [{"data": "a"}, {"data": "b"}]})");
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->Enabled);
    // Variant counts from zero, so 1 selects the second entry, "b"; at() throws if the index is
    // out of range.
    EXPECT_EQ(mine->Variants.at(static_cast<std::size_t>(mine->Variant)).Data, "b");

    // The second event leaves out "enabled" and must therefore read as switched off.
    const auto events = JsonSerializer::DeserializeLenient<std::vector<AbTestModel::Event>>(
        R"([{"name": "session_start", "enabled": true}, {"name": "ab_test"}])");
    ASSERT_TRUE(events);
    ASSERT_EQ(events->size(), 2u);
    EXPECT_TRUE((*events)[0].Enabled);
    EXPECT_FALSE((*events)[1].Enabled);
}

}  // namespace
}  // namespace Runtime::Network
