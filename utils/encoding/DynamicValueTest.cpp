#include "utils/encoding/DynamicValue.h"

#include <gtest/gtest.h>

#include "utils/encoding/Detail/TestValues.h"
#include "utils/encoding/Record.h"
#include "utils/encoding/RecordType.h"
#include "utils/encoding/RecordTypeRegistry.h"

namespace Utils::Encoding {
namespace {
using namespace Testing;

TEST(DynamicValue, EqualityIsKindExact) {
    struct Case { const char* name; DynamicValue a, b; bool equal; } cases[] = {
        {"same int32", std::int32_t(1), std::int32_t(1), true},
        {"int32 vs int64", std::int32_t(1), std::int64_t(1), false},
        {"int32 vs uint32", std::int32_t(1), std::uint32_t(1), false},
        {"float vs double", 1.5f, 1.5, false},
        {"byte vs bool", std::uint8_t(1), true, false},
        {"list vs queue", List({std::int32_t(1)}), DynamicValue::Queue({std::int32_t(1)}), false},
        {"queue vs stack", DynamicValue::Queue({}), DynamicValue::Stack({}), false},
        {"text", Text("é"), DynamicValue(u"\u00E9"), true},
        {"map order matters", Map({{u"a", 1}, {u"b", 2}}), Map({{u"b", 2}, {u"a", 1}}), false},
        {"typed array vs list", DynamicArray(ElementType::Of(ValueKind::Int32), {1, 2}), List({1, 2}), false},
        {"null", DynamicValue(), DynamicValue(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
    }
}

TEST(DynamicValue, AsThrowsOnAnotherKind) {
    DynamicValue value = std::int32_t(5);
    EXPECT_EQ(value.As<std::int32_t>(), 5);
    EXPECT_THROW(value.As<std::int64_t>(), ValueKindError);
    EXPECT_EQ(value.TryAs<std::u16string>(), nullptr);
    EXPECT_EQ(DynamicValue::KindOf<DynamicArray>, ValueKind::Array);
    EXPECT_EQ(DynamicValue::KindOf<std::u16string>, ValueKind::Text);
}

TEST(DynamicArray, RejectsItemsThatDoNotFit) {
    EXPECT_THROW(DynamicArray(ElementType::Of(ValueKind::Int32), {std::int64_t(1)}), std::invalid_argument);
    EXPECT_THROW(DynamicArray(ElementType::Of(ValueKind::Int32), {DynamicValue()}), std::invalid_argument);
    EXPECT_NO_THROW(DynamicArray(ElementType::Of(ValueKind::Text), {DynamicValue(), u"a"}));
    EXPECT_THROW(DynamicArray(ElementType::Of(ValueKind::Int32), {2, 2}, {1, 2, 3}), std::invalid_argument);
    EXPECT_THROW(DynamicArray({}, {1, 1, 1, 1, 1}, {1}), std::invalid_argument);
}

TEST(Record, ComparesByTypeAndFields) {
    RecordTypeRegistry registry;
    auto type = registry.Register(RecordType(u"Game", u"Game.Pet", {{u"name", {}}, {u"age", std::int32_t(0)}}));
    auto a = Record::Create(type);
    auto b = Record::Create(type);
    EXPECT_EQ(DynamicValue(a), DynamicValue(b));
    EXPECT_TRUE(a->Set(u"name", u"Rex"));
    EXPECT_FALSE(a->Set(u"colour", u"brown"));
    EXPECT_NE(DynamicValue(a), DynamicValue(b));
    EXPECT_EQ(a->Get(u"age"), DynamicValue(std::int32_t(0)));
    EXPECT_THROW(registry.Register(RecordType(u"Game", u"Game.Pet", {})), std::invalid_argument);
    EXPECT_EQ(registry.Find(u"Other", u"Game.Pet"), nullptr);
}

}  // namespace
}  // namespace Utils::Encoding
