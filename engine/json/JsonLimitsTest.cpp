/*
 * Checks ParseJson against its limits on nesting, string length and total size, and the wording of
 * its errors. Each test body runs for both nlohmann::json and ordered_json, the two types
 * ParseJson is instantiated for. Generated texts go in under the default limits, those of
 * Content() or a small byte limit, and the error is compared as text, so rewording a reason in
 * ParseJson breaks these tests.
 */
#include "engine/json/JsonLimits.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/testing/NestedJson.h"

namespace Engine {
namespace {

using Testing::kDepthsToTry;
using Testing::NestedArrays;

template <class JsonType>
class JsonLimitsTest : public ::testing::Test {};
using JsonTypes = ::testing::Types<nlohmann::json, nlohmann::ordered_json>;
TYPED_TEST_SUITE(JsonLimitsTest, JsonTypes);

// Objects and arrays alike count as levels: {"a": [{"a": [...]}]}.
std::string NestedMixed(std::size_t depth) {
    // Depth 3 gives {"a":[{"a":1}]}: even levels are objects, odd ones arrays.
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += i % 2 == 0 ? "{\"a\":" : "[";
    text += "1";
    // Closes from the innermost level out; the test comes before the decrement, so the body sees
    // depth - 1 down to 0 and the unsigned index is not used after wrapping.
    for (std::size_t i = depth; i-- > 0;) text += i % 2 == 0 ? "}" : "]";
    return text;
}

TYPED_TEST(JsonLimitsTest, NestingUpToTheLimitParsesAndBeyondItIsRefused) {
    for (const std::size_t depth : kDepthsToTry) {
        for (const std::string& text : {NestedArrays(depth), NestedMixed(depth)}) {
            SCOPED_TRACE(std::to_string(depth) + " levels: " + text.substr(0, 12));
            std::string error;
            const std::optional<TypeParam> document = ParseJson<TypeParam>(text, error);
            if (Testing::IsBeyondDepthLimit(depth)) {
                EXPECT_FALSE(document.has_value());
                EXPECT_EQ(error, Testing::kTooDeep);
            } else {
                ASSERT_TRUE(document.has_value()) << error;
                // A depth of 0 would parse as the bare number 1 and fail here, so the depths tried
                // have to start at 1.
                EXPECT_TRUE(document->is_structured());
            }
        }
    }
}

TYPED_TEST(JsonLimitsTest, SizesBeyondTheLimitsAreRefusedWithTheLimitNamed) {
    const JsonLimits content = JsonLimits::Content();
    // One byte over: 1048577 where 1048576 is still accepted.
    const std::string longText(content.maxStringBytes + 1, 'x');
    struct Case {
        const char* name;
        std::string text;
        const char* error;  // null: parses
    } cases[] = {
        {"a text at the limit", "{\"name\": \"" + std::string(content.maxStringBytes, 'x') + "\"}", nullptr},
        {"a text beyond it", "{\"name\": \"" + longText + "\"}", "holds a text longer than 1 MB"},
        {"a key beyond it", "{\"" + longText + "\": 1}", "holds a text longer than 1 MB"},
        {"a text in an array", "[1, \"" + longText + "\"]", "holds a text longer than 1 MB"},
        {"a file beyond the limit", "[" + std::string(content.maxBytes, ' ') + "]", "is larger than 16 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<TypeParam> document = ParseJson<TypeParam>(c.text, error, content);
        // Passing and failing rows share this check; a document that is wrongly refused prints its
        // reason.
        EXPECT_EQ(document.has_value(), c.error == nullptr) << error;
        if (c.error != nullptr) { EXPECT_EQ(error, c.error); }
    }
    std::string error;
    // The default limits leave string length unbounded, so the same text now parses.
    EXPECT_TRUE(ParseJson<TypeParam>("{\"name\": \"" + longText + "\"}", error).has_value())
        << "only content limits texts";
    JsonLimits small;
    // Two brackets around 1000 spaces make 1002 bytes. 1000 is no whole number of megabytes, so
    // the message counts bytes.
    small.maxBytes = 1000;
    EXPECT_FALSE(ParseJson<TypeParam>("[" + std::string(1000, ' ') + "]", error, small).has_value());
    EXPECT_EQ(error, "is larger than 1000 bytes");
}

TYPED_TEST(JsonLimitsTest, InvalidTextIsDescribedWithoutRepeatingIt) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "not valid JSON: parse error at line 1, column 1: syntax error while parsing value - unexpected end of input"},
        {"{\"passPhrase\": \"hunter2", "not valid JSON: parse error at line 1, column 24: syntax error while parsing value - invalid string"},
        {"[1, 2", "not valid JSON: parse error at line 1, column 6: syntax error while parsing array - unexpected end of input"},
        {"{\"volume\": 1e9999}", "not valid JSON: number overflow parsing '1e9999'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(ParseJson<TypeParam>(c.text, error).has_value());
        // Only the start is compared, since the parser may add details after it. The column is one
        // past the last character when the text ends early: "[1, 2" has 5 characters and fails at
        // column 6.
        EXPECT_EQ(error.substr(0, std::string_view(c.error).size()), c.error);
        EXPECT_EQ(error.find("hunter2"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Engine
