/*
 * Checks the excerpts and descriptions of JSON values against exact texts, mostly in tables of
 * cases, and the recognition of secret names against lists of names that must and must not match.
 * Large and very deep inputs check that the length limit holds for them too.
 */
#include "engine/json/JsonExcerpt.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using nlohmann::json;

TEST(JsonExcerpt, ShowsShortValuesWholeAndCutsLongOnes) {
    struct Case {
        const char* name;
        json value;
        const char* excerpt;
    } cases[] = {
        {"a string", "four", "\"four\""},
        {"a number", 2.5, "2.5"},
        {"an object", json{{"a", 1}, {"b", {true, nullptr}}}, "{\"a\":1,\"b\":[true,null]}"},
        {"a long string", std::string(100, 'x'), "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..."},
        {"a long array", json(std::vector<int>(50, 7)), "[7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,..."},
        {"escapes", "a\"b\n", "\"a\\\"b\\n\""},
        {"a text cut inside a letter", std::string(35, 'x') + "\xC3\xA9\xC3\xA9", "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..."},
    };
    // Cut cases keep at most 37 bytes before the dots: a quote and 36 letters for the long string,
    // "[" and eighteen "7," for the array.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonExcerpt(c.value), c.excerpt);
        // An upper bound rather than an exact size, because short values stay short and a cut that
        // backs out of a two-byte letter ends at 39.
        EXPECT_LE(JsonExcerpt(c.value).size(), kExcerptLength);
    }
    EXPECT_EQ(QuotedExcerpt("Curova.Tests.Dog"), "\"Curova.Tests.Dog\"");
    EXPECT_EQ(QuotedExcerpt(std::string(2 * 1024 * 1024, 'n')).size(), kExcerptLength);
}

TEST(JsonExcerpt, ADeepValueCostsNoMoreThanItsExcerpt) {
    // Built by the parser, which nests without recursion; copying or dumping it would recurse.
    const json deep = json::parse(std::string(100'000, '[') + std::string(100'000, ']'));
    // AppendExcerpt stops descending once it has written 41 brackets, far short of the 100,000
    // levels; Cut keeps 37 of them.
    EXPECT_EQ(JsonExcerpt(deep), std::string(37, '[') + "...");
    // The kind in front is not counted against the excerpt's limit.
    EXPECT_EQ(DescribeFound(deep, false), "an array " + std::string(37, '[') + "...");
}

TEST(JsonExcerpt, SecretsShowOnlyTheirKindAndLength) {
    struct Case {
        json value;
        const char* found;
    } cases[] = {
        {"hunter2", "a string of 7 characters"},
        {"\xC3\xA9t\xC3\xA9", "a string of 3 characters"},
        {json::array({"hunter2"}), "an array of 1 item"},
        {json{{"a", 1}, {"b", 2}}, "an object of 2 members"},
        {999, "an integer of 3 characters"},
        {true, "a boolean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        // The array and object cases count only the outer level; nothing of their contents, not
        // even a member's name, may appear.
        EXPECT_EQ(DescribeFound(c.value, true), c.found);
    }
    // The same array without the flag shows its content: secrecy comes from the argument, not from
    // the value.
    EXPECT_EQ(DescribeFound(json::array({"hunter2"}), false), "an array [\"hunter2\"]");
}

TEST(JsonExcerpt, SecretNamesInAnySpelling) {
    // Most of these contain a listed word once split; "accesstoken" cannot be split and depends on
    // the substring pass.
    for (const char* name : {"_passPhrase", "password", "Password", "_salt", "apiKey", "API_KEY", "key", "sessionToken",
                             "refresh_token", "accesstoken", "Cookie", "HTTPCookie", "clientSecret", "credentials", "pwd"}) {
        EXPECT_TRUE(IsSecretName(name)) << name;
    }
    // "passengers", "Salty" and "keyframes" begin with a listed word but are longer single words,
    // so a match on prefixes would fail here.
    for (const char* name : {"keys", "monkey", "keyframes", "_speed", "name", "passengers", "Salty", "_tint", ""}) {
        EXPECT_FALSE(IsSecretName(name)) << name;
    }
}

}  // namespace
}  // namespace Engine
