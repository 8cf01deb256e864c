/*
 * Checks the "Items" wrapper both ways: values written and read back, texts of the wrong shape,
 * and texts nested to various depths. Every failure must give an empty list and exactly one logged
 * error.
 */
#include "framework/registry/JsonHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/NestedJson.h"

namespace Quen::SimpleIoC {
namespace {

struct Score {
    static void Reflect(Engine::TypeBuilder<Score>& t) {
        t.Field("name", &Score::name).Field("points", &Score::points);
    }
    std::string name;
    int points = 0;
    friend bool operator==(const Score&, const Score&) = default;
};

TEST(JsonHelper, WrapsItemsAndReadsThemBack) {
    // Score has to be registered before it is written or read as a record below.
    Engine::TypeRegistry::Instance().Register<Score>("Tests.Registry.Score");
    const std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(JsonHelper::ToJson<int>(numbers), R"({"Items":[1,2,3]})");
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":[1,2,3]})"), numbers);
    const std::vector<Score> scores{{"a", 1}, {"b", 2}};
    EXPECT_EQ(JsonHelper::FromJson<Score>(JsonHelper::ToJson<Score>(scores)), scores);
}

TEST(JsonHelper, TextOfAnotherShapeGivesNothingAndAnError) {
    Engine::Testing::LogCapture log;
    // In turn: an object without "Items", a bare array, text that does not parse, and an item of
    // the wrong type.
    for (const char* text : {R"({"Other":[1]})", "[1, 2]", "not json", R"({"Items":["x"]})"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(JsonHelper::FromJson<int>(text).empty());
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Failed to deserialize object: '{\"Other\":[1]}' type int"),
              1);
    // One error for each of the four texts.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Failed to deserialize object: "), 4);
}

TEST(JsonHelper, DeepTextGivesNothingAndAShortErrorThatNamesTheLimitBeyondIt) {
    for (const std::size_t depth : Engine::Testing::kDepthsToTry) {
        SCOPED_TRACE(depth);
        Engine::Testing::LogCapture log;
        // The enclosing object is itself one level, hence depth - 1 arrays inside it. Even within
        // the limit the read fails, because nested arrays are not ints; only the mention of the
        // limit differs.
        EXPECT_TRUE(JsonHelper::FromJson<int>("{\"Items\": " + Engine::Testing::NestedArrays(depth - 1) + "}").empty());
        ASSERT_EQ(log.Count(Engine::LogLevel::Error, "Failed to deserialize object: '{\"Items\": [[[[["), 1) << log.Dump();
        EXPECT_EQ(log.Contains(Engine::Testing::kTooDeep), Engine::Testing::IsBeyondDepthLimit(depth));
        EXPECT_LT(log.entries().front().message.size(), 200u) << "the text is cut";
    }
}

}  // namespace
}  // namespace Quen::SimpleIoC
