/*
 * Exercises JsonSerializer from text to typed values and back, with small records that describe
 * their members through DescribeJson. Most cases are read both strictly, where a misfit throws
 * JsonError with its path, and leniently, where the member keeps its default and the rest is still
 * read. Others cover nesting, hidden values, number ranges, blank text, type markers and ISO
 * dates. The tests on polymorphic members rely on the fixture having registered Dog first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/json/JsonSerializer.h"
#include "engine/testing/NestedJson.h"

namespace Engine::Text {
namespace {

struct Item {
    int X = 0;
    // A default that is not empty lets a test tell an untouched member from one that was read.
    std::string Name = "default";
    std::optional<double> Weight;
    static void DescribeJson(JsonRecord<Item>& r) { r.Member("X", &Item::X).Member("Name", &Item::Name).Member("Weight", &Item::Weight); }
};

struct Envelope {
    std::string JsonRpc = "2.0";
    long long Id = 0;
    // Starts as an object, so a test that reads an array into it can see that the member was
    // really replaced.
    JsonNode Params = JsonNode::object();
    std::vector<Item> Items;
    std::map<long long, std::string> Tokens;
    DateTime When{};
    static void DescribeJson(JsonRecord<Envelope>& r) {
        r.Member("JsonRpc", &Envelope::JsonRpc).Member("Id", &Envelope::Id).Member("Params", &Envelope::Params)
         .Member("Items", &Envelope::Items).Member("Tokens", &Envelope::Tokens).Member("When", &Envelope::When);
    }
};

struct Animal {
    // Makes the class polymorphic, which typeid and dynamic_cast need to see the run-time class,
    // and lets a unique_ptr<Animal> delete a Dog correctly.
    virtual ~Animal() = default;
    std::string Name;
    static void DescribeJson(JsonRecord<Animal>& r) { r.Member("Name", &Animal::Name); }
};
struct Dog : Animal {
    int Tricks = 0;
    // Base comes first, so Name is written ahead of Tricks.
    static void DescribeJson(JsonRecord<Dog>& r) { r.Base<Animal>().Member("Tricks", &Dog::Tricks); }
};
// Describes itself like Dog but is not registered, so it has no name to write as "$type".
struct Unregistered : Animal {
    static void DescribeJson(JsonRecord<Unregistered>& r) { r.Base<Animal>(); }
};
struct Kennel {
    std::unique_ptr<Animal> Resident;
    std::vector<std::shared_ptr<Animal>> Visitors;
    static void DescribeJson(JsonRecord<Kennel>& r) { r.Member("Resident", &Kennel::Resident).Member("Visitors", &Kennel::Visitors); }
};

class JsonSerializerTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so within one run the same registration is
    // repeated and Register has to accept that.
    JsonSerializerTest() { JsonTypes::Register<Dog, Animal>("Curova.Tests.Dog"); }
};

TEST_F(JsonSerializerTest, WritesCompactlyInDeclarationOrderWithNulls) {
    Envelope envelope;
    envelope.Id = 1714566600;
    // "b" goes in before "a" to show that JsonNode keeps the order of insertion instead of sorting
    // its keys.
    envelope.Params["b"] = 1;
    envelope.Params["a"] = "x";
    envelope.Items = {Item{1, "one", std::nullopt}};
    // JSON keys are strings, so the integer key -5 is written as "-5" and must be turned back into
    // a number on reading.
    envelope.Tokens = {{-5, "t.o.k"}};
    // 250 milliseconds come out as .25, without the trailing zero.
    envelope.When = DateTime(std::chrono::seconds(1714566600)) + std::chrono::milliseconds(250);
    EXPECT_EQ(JsonSerializer::Serialize(envelope),
              R"({"JsonRpc":"2.0","Id":1714566600,"Params":{"b":1,"a":"x"},"Items":[{"X":1,"Name":"one","Weight":null}],)"
              R"("Tokens":{"-5":"t.o.k"},"When":"2024-05-01T12:30:00.25Z"})");
    const auto back = JsonSerializer::Deserialize<Envelope>(JsonSerializer::Serialize(envelope));
    EXPECT_EQ(back.Params.dump(), R"({"b":1,"a":"x"})");
    EXPECT_EQ(back.Tokens.at(-5), "t.o.k");
    EXPECT_EQ(back.When, envelope.When);
    EXPECT_EQ(JsonSerializer::Serialize(std::map<std::string, bool>{{"on", false}}), R"({"on":false})");
}

TEST_F(JsonSerializerTest, StrictAndLenientReads) {
    struct Case {
        const char* name;
        const char* text;
        bool strictThrows;
        // X after a lenient read; 0 is its default and so marks a skipped member.
        std::optional<int> lenientX;  // nullopt: the lenient read yields nothing
        const char* lenientName;
    } cases[] = {
        {"exact names", R"({"X": 1, "Name": "a"})", false, 1, "a"},
        {"other case", R"({"x": 2, "name": "b"})", false, 2, "b"},
        {"exact wins over case", R"({"x": 3, "X": 4})", false, 4, "default"},
        {"unknown member ignored", R"({"X": 5, "Extra": [1]})", false, 5, "default"},
        {"number as text", R"({"X": "6"})", false, 6, "default"},
        {"whole float", R"({"X": 7.0})", false, 7, "default"},
        {"misfit member", R"({"X": "big", "Name": "kept"})", true, 0, "kept"},
        {"fraction", R"({"X": 1.5})", true, 0, "default"},
        {"out of range", R"({"X": 4294967296})", true, 0, "default"},
        {"null for an int", R"({"X": null, "Name": "n"})", true, 0, "n"},
        {"not JSON", "abc", true, std::nullopt, nullptr},
        {"wrong document kind", "[1, 2]", true, std::nullopt, nullptr},
        {"truncated", R"({"X": 1)", true, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 4294967296 is 2^32 and would wrap to 0 in a 32-bit int, which equals the default of X;
        // only the strict throw shows that it is refused rather than cut down.
        if (c.strictThrows) {
            EXPECT_THROW(JsonSerializer::Deserialize<Item>(c.text), JsonError);
        } else {
            EXPECT_NO_THROW(JsonSerializer::Deserialize<Item>(c.text));
        }
        const auto lenient = JsonSerializer::DeserializeLenient<Item>(c.text);
        // Stops the test on a mismatch, because the rows without a lenient value have a null
        // lenientName that must not reach the comparison below.
        ASSERT_EQ(lenient.has_value(), c.lenientX.has_value());
        if (lenient) {
            EXPECT_EQ(lenient->X, *c.lenientX);
            EXPECT_EQ(lenient->Name, c.lenientName);
        }
    }
}

TEST_F(JsonSerializerTest, ErrorsNameThePath) {
    try {
        JsonSerializer::Deserialize<Envelope>(R"({"Items": [{"X": 1}, {"X": "no"}]})");
        FAIL() << "expected a JsonError";
    } catch (const JsonError& error) {
        // rfind with position 0 can match only at the start, so this is a prefix test; the
        // description of the found value may follow. The path is put together on the way down:
        // .Items, then [1], then .X.
        EXPECT_EQ(std::string(error.what()).rfind("$.Items[1].X: expected an integer", 0), 0u) << error.what();
    }
    std::vector<std::string> skipped;
    const auto lenient = JsonSerializer::DeserializeLenient<Envelope>(R"({"Id": 9, "Items": [{"X": "no"}]})", &skipped);
    ASSERT_TRUE(lenient);
    EXPECT_EQ(lenient->Id, 9);
    // The misfit costs only the member X: its Item stays in the list with the default 0, and a
    // single entry is reported as skipped.
    ASSERT_EQ(lenient->Items.size(), 1u);
    EXPECT_EQ(lenient->Items[0].X, 0);
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].rfind("$.Items[0].X", 0), 0u);
}

TEST_F(JsonSerializerTest, NestingBeyondTheLimitIsRefusedStrictlyAndLeniently) {
    for (const std::size_t depth : Testing::kDepthsToTry) {
        SCOPED_TRACE(depth);
        // The outer object is one level itself, so depth - 1 arrays inside it bring the whole
        // document to exactly depth.
        const std::string text = "{\"Params\": " + Testing::NestedArrays(depth - 1) + "}";
        const auto lenient = JsonSerializer::DeserializeLenient<Envelope>(text);
        if (Testing::IsBeyondDepthLimit(depth)) {
            EXPECT_FALSE(lenient.has_value());
            try {
                JsonSerializer::Deserialize<Envelope>(text);
                ADD_FAILURE() << "expected a JsonError";
            } catch (const JsonError& error) {
                // The refusal comes from parsing, before any member is read, so the path is the
                // root "$" and not "$.Params".
                EXPECT_EQ(error.what(), "$: " + std::string(Testing::kTooDeep));
            }
        } else {
            ASSERT_TRUE(lenient.has_value());
            EXPECT_TRUE(lenient->Params.is_array());
            EXPECT_EQ(JsonSerializer::Deserialize<Envelope>(text).Params, lenient->Params);
        }
    }
}

// Token and Name are both strings and are listed in the same way, so only the member's name can
// make the read context treat one as secret and the other not.
struct Session {
    std::string Token;
    std::vector<int> Pin;
    std::string Name;
    static void DescribeJson(JsonRecord<Session>& r) { r.Member("Token", &Session::Token).Member("Pin", &Session::Pin).Member("Name", &Session::Name); }
};

TEST_F(JsonSerializerTest, MisfitsOfSecretMembersShowTheKindAndLengthButNeverTheValue) {
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {R"({"Token": ["abc123"]})", "$.Token: expected a string, found an array of 1 item"},
        {R"({"Token": {"abc123": true}})", "$.Token: expected a string, found an object of 1 member"},
        {R"({"Name": ["abc123"]})", "$.Name: expected a string, found an array [\"abc123\"]"},
        {R"({"Name": )" + Testing::NestedArrays(200, "1") + "}", "$.Name: expected a string, found an array [[[[[[[[[["},
    };
    // For Token neither the array item nor the object key may appear, only the kind and the count.
    // For Name the excerpt is shown. The 200 nested arrays stay below the depth limit of 256, so
    // the text parses and fails as a misfit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            JsonSerializer::Deserialize<Session>(c.text);
            ADD_FAILURE() << "expected a JsonError";
        } catch (const JsonError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind(c.error, 0), 0u) << message;
            // The nested arrays alone take at least 400 brackets, so a message this short proves
            // that the excerpt was cut.
            EXPECT_LE(message.size(), 100u) << "a bounded excerpt";
            if (c.text.find("Token") != std::string::npos) {
                EXPECT_EQ(message.find("abc123"), std::string::npos) << message;
            }
        }
    }
}

TEST_F(JsonSerializerTest, AFloatBeyondItsRangeDoesNotFit) {
    // The largest float is about 3.4028e38: 3.4e38 fits, while -3.5e38 does not.
    EXPECT_EQ(JsonSerializer::Deserialize<float>("3.4e38"), 3.4e38f);
    // The range applies to finite values only, so a spelled-out infinity is accepted.
    EXPECT_TRUE(std::isinf(JsonSerializer::Deserialize<float>("\"Infinity\"")));
    // All of these fit a double, so they are refused for the float's range and not by the parser;
    // the quoted one takes the path for numbers held in text.
    for (const char* text : {"1e308", "-3.5e38", "\"1e300\""}) {
        SCOPED_TRACE(text);
        try {
            JsonSerializer::Deserialize<float>(text);
            ADD_FAILURE() << "expected a JsonError";
        } catch (const JsonError& error) {
            EXPECT_EQ(std::string(error.what()).rfind("$: expected a number in range, found ", 0), 0u) << error.what();
        }
    }
    EXPECT_EQ(JsonSerializer::Deserialize<double>("1e308"), 1e308);
}

TEST_F(JsonSerializerTest, EmptyTextIsNullOnlyForNullableTypes) {
    EXPECT_THROW(JsonSerializer::Deserialize<int>(""), JsonError);
    EXPECT_THROW(JsonSerializer::Deserialize<bool>("  "), JsonError);
    EXPECT_EQ(JsonSerializer::Deserialize<std::optional<int>>(""), std::nullopt);
    EXPECT_EQ(JsonSerializer::Deserialize<std::shared_ptr<Item>>(""), nullptr);
    // A vector counts as nullable too, and its empty value is a vector without items.
    EXPECT_TRUE(JsonSerializer::Deserialize<std::vector<int>>("").empty());
    EXPECT_EQ(JsonSerializer::Deserialize<int>("5"), 5);
    EXPECT_EQ(JsonSerializer::Deserialize<bool>("false"), false);
}

TEST_F(JsonSerializerTest, TypeMarkersOnlyWhereTheClassDiffers) {
    Kennel kennel;
    auto dog = std::make_unique<Dog>();
    dog->Name = "Rex";
    dog->Tricks = 3;
    kennel.Resident = std::move(dog);
    auto plain = std::make_shared<Animal>();
    plain->Name = "Cat";
    // The object's class equals the declared Animal, so no "$type" is written for it, unlike for
    // the Dog in Resident.
    kennel.Visitors = {plain};
    const std::string text = JsonSerializer::Serialize(kennel);
    EXPECT_EQ(text, R"({"Resident":{"$type":"Curova.Tests.Dog","Name":"Rex","Tricks":3},"Visitors":[{"Name":"Cat"}]})");

    const auto back = JsonSerializer::Deserialize<Kennel>(text);
    // The declared type is Animal, so the cast succeeds only if the marker made the reader create
    // a Dog.
    const auto* rex = dynamic_cast<const Dog*>(back.Resident.get());
    ASSERT_NE(rex, nullptr);
    EXPECT_EQ(rex->Tricks, 3);
    const Animal& visitor = *back.Visitors.at(0);
    // typeid on a reference looks at the object itself; a subclass would fail here.
    EXPECT_EQ(typeid(visitor), typeid(Animal));

    kennel.Resident = std::make_unique<Unregistered>();
    // Writing it as a plain Animal would lose its class without notice, so the writer throws.
    EXPECT_THROW(JsonSerializer::Serialize(kennel), JsonError);
}

TEST_F(JsonSerializerTest, UnknownTypeMarkersAreRejected) {
    for (const char* text : {R"({"Resident": {"$type": "System.Diagnostics.Process", "Name": "x"}})",
                             R"({"Resident": {"$type": "Curova.Tests.Nope"}})", R"({"Resident": {"$type": 5}})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(JsonSerializer::Deserialize<Kennel>(text), JsonError);
        const auto lenient = JsonSerializer::DeserializeLenient<Kennel>(text);
        ASSERT_TRUE(lenient);
        // The refused marker costs only this member; the lenient read still returns a Kennel, with
        // Resident left null.
        EXPECT_EQ(lenient->Resident, nullptr);
    }
}

TEST(IsoDate, FormatsAndParsesUtc) {
    using namespace std::chrono;
    // 1714566600 seconds after 1970 is 2024-05-01 12:30 UTC, despite the name.
    const DateTime noon = DateTime(seconds(1714566600));
    struct Case {
        const char* text;
        std::optional<DateTime> value;
    } cases[] = {
        {"2024-05-01T12:30:00Z", noon},
        {"2024-05-01T12:30:00", noon},
        {"2024-05-01T14:30:00+02:00", noon},
        {"2024-05-01T12:30:00.1234567Z", noon + microseconds(123456) + nanoseconds(700)},
        {"2024-02-30T00:00:00Z", std::nullopt},
        {"2024-05-01T24:00:00Z", std::nullopt},
        {"2024-05-01", std::nullopt},
        {"2024-05-01T12:30:00Zjunk", std::nullopt},
        {"2262-04-11T23:47:16Z", DateTime(seconds(9223372036))},
        {"2262-04-11T23:47:17Z", std::nullopt},  // beyond what a DateTime holds
        {"9999-12-31T23:59:59Z", std::nullopt},
        {"1600-01-01T00:00:00Z", std::nullopt},
    };
    // A time without a zone counts as UTC, and 14:30 at +02:00 is 12:30 UTC. February 30 and hour
    // 24 are refused, not carried into the next day. The upper bound is that of 64-bit
    // nanoseconds, 9223372036.85 seconds, so second 9223372036 fits and the next does not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsoDate::Parse(c.text), c.value);
    }
    // A whole second is written without a fraction.
    EXPECT_EQ(IsoDate::Format(noon), "2024-05-01T12:30:00Z");
    EXPECT_EQ(IsoDate::Format(DateTime{}), "1970-01-01T00:00:00Z");
}

}  // namespace
}  // namespace Engine::Text
