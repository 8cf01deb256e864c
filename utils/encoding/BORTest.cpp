#include "utils/encoding/BOR.h"

#include <gtest/gtest.h>

#include "utils/encoding/Detail/TestValues.h"

namespace Utils::Encoding {
namespace {
using namespace Testing;

DynamicArray Typed(ValueKind kind, DynamicList items) { return DynamicArray(ElementType::Of(kind), std::move(items)); }

TEST(BOR, GoldenValues) {
    struct Case { const char* name; DynamicValue value; const char* bytes; } cases[] = {
        {"null", DynamicValue(), "00 F8"},
        {"true", true, "00 FA"},
        {"false", false, "00 F9"},
        {"5", std::int32_t(5), "00 05"},
        {"-1", std::int32_t(-1), "00 20"},
        {"100", std::int32_t(100), "00 1C 64"},
        {"300", std::int32_t(300), "00 1D 2C 01"},
        {"hello twice", List({u"hello", u"hello"}), "00 A2 45 68 65 6C 6C 6F 81"},
        {"bool array", Typed(ValueKind::Boolean, {true, false, true}), "00 E8 03 A0"},
        {"text array is a list", Typed(ValueKind::Text, {u"ab", DynamicValue()}), "00 A2 42 61 62 F8"},
        {"e acute", Text("é"), "00 62 C3 A9"},
        {"emoji takes four bytes", Text("\xF0\x9F\x98\x80"), "00 64 F0 9F 98 80"},
        {"float", 1.0f, "00 FE 00 00 80 3F"},
        {"colour 32", Color32{1, 2, 3, 4}, "00 E7 01 02 03 04"},
        {"date-time", Date(1980, 1, 1, 0, 0, 2), "00 E3 02 00 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(BOR::Encode(c.value)), c.bytes);
    }
}

TEST(BOR, HeadWidths) {
    struct Case { std::int64_t value; const char* bytes; } cases[] = {
        {27, "00 1B"}, {28, "00 1C 1C"}, {255, "00 1C FF"}, {256, "00 1D 00 01"}, {65535, "00 1D FF FF"},
        {65536, "00 1E 00 00 01 00"}, {2147483647, "00 1E FF FF FF 7F"}, {-28, "00 3B"}, {-29, "00 3C 1C"},
        {-2147483648LL, "00 3E FF FF FF 7F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        DynamicValue value = std::int32_t(c.value);
        auto bytes = BOR::Encode(value);
        EXPECT_EQ(Hex(bytes), c.bytes);
        EXPECT_EQ(BOR::Decode(bytes), value);
    }
}

TEST(BOR, NonAsciiTextHeadIsSizedForFourBytesPerUnit) {
    struct Case { std::size_t units; const char* head; } cases[] = {
        {6, "6C"}, {7, "7C 0E"}, {63, "7C 7E"}, {64, "7D 80 00"}, {16384, "7E 00 80 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        DynamicValue text = std::u16string(c.units, u'é');
        auto bytes = BOR::Encode(text);
        std::string head = c.head;
        std::size_t headBytes = (head.size() + 1) / 3;
        EXPECT_EQ(Hex({bytes.begin() + 1, bytes.begin() + 1 + long(headBytes)}), head);
        EXPECT_EQ(bytes.size(), 1 + headBytes + 2 * c.units);
        EXPECT_EQ(BOR::Decode(bytes), text);
    }
}

TEST(BOR, ArrayCountWidths) {
    struct Case { std::size_t count; const char* prefix; } cases[] = {
        {127, "E9 7F"}, {128, "E9 80 80"}, {16383, "E9 BF FF"}, {16384, "E9 C0 40 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        DynamicValue array = Typed(ValueKind::UInt8, DynamicList(c.count, std::uint8_t(7)));
        auto bytes = BOR::Encode(array);
        std::string prefix = c.prefix;
        EXPECT_EQ(Hex({bytes.begin() + 1, bytes.begin() + 1 + long((prefix.size() + 1) / 3)}), prefix);
        EXPECT_EQ(BOR::Decode(bytes), array);
    }
}

TEST(BOR, OnlyTextsOfTwoToSixtyThreeUnitsEnterTheRing) {
    DynamicValue one = u"a", long64 = std::u16string(64, u'x'), fits = std::u16string(63, u'x');
    EXPECT_EQ(Hex(BOR::Encode(List({one, one}))), "00 A2 41 61 41 61");
    EXPECT_EQ(BOR::Encode(List({long64, long64})).size(), 1 + 1 + 2 * (2 + 64));
    EXPECT_EQ(BOR::Encode(List({fits, fits})).size(), 1 + 1 + (2 + 63) + 1);
}

TEST(BOR, RingHoldsTheLast255Texts) {
    struct Case { int texts; } cases[] = {{300}, {5000}};  // the second passes many ring wraps
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts);
        DynamicList items;
        for (int i = 0; i < c.texts; ++i) items.push_back(DynamicValue::FromUtf8("t" + std::to_string(i)));
        DynamicList tree = items;
        tree.push_back(items[std::size_t(c.texts - 255)]);  // distance 255: a reference
        tree.push_back(items[10]);                           // long gone: in full, and it re-enters the ring
        tree.push_back(items[10]);
        tree.push_back(items[std::size_t(c.texts - 1)]);     // one entry (t10) was added since
        auto bytes = BOR::Encode(tree);
        EXPECT_EQ(Hex({bytes.end() - 8, bytes.end()}), "9C FF 43 74 31 30 81 82");
        EXPECT_EQ(BOR::Decode(bytes), DynamicValue(tree));
    }
}

TEST(BOR, RoundTripsTheKindsItCarries) {
    DynamicValue cases[] = {
        DynamicValue(), true, std::int32_t(-5), std::int32_t(2000000000), 0.25f, 1e300, u"", u"x", Text("Grüße, 世界 😀"),
        Map({{u"a", 1}, {std::int32_t(2), u"two"}, {u"nested", Map({{u"k", List({})}})}}),
        List({1, u"ab", u"ab", false}), Vector2{1, 2}, Vector3{1, 2, 3}, Vector4{1, 2, 3, 4}, Color32{5, 6, 7, 8},
        Date(2030, 6, 1, 12, 0, 0), Typed(ValueKind::Boolean, {true, false, true, true, false, false, false, false, true}),
        Typed(ValueKind::UInt8, {std::uint8_t(0), std::uint8_t(255)}), Typed(ValueKind::Int32, {-1, 0, 70000}),
        Typed(ValueKind::Float32, {1.5f, -0.0f}), Typed(ValueKind::Vector2, {Vector2{1, 2}}),
        Typed(ValueKind::Vector3, {Vector3{1, 2, 3}}), Typed(ValueKind::Vector4, {Vector4{1, 2, 3, 4}}),
        Typed(ValueKind::Color32, {Color32{1, 2, 3, 4}}),
    };
    for (const DynamicValue& value : cases) {
        SCOPED_TRACE(value.ToString());
        EXPECT_EQ(BOR::Decode(BOR::Encode(value)), value);
    }
}

TEST(BOR, OtherKindsBecomeNull) {
    DynamicValue cases[] = {
        std::int64_t(1), std::uint32_t(1), std::int16_t(1), std::uint8_t(1), char16_t(u'a'), Color{1, 1, 1, 1},
        Rect{}, Quaternion{}, Bounds{}, EnumValue{1}, DynamicValue::Queue({1}), DynamicValue::Stack({1}),
        Typed(ValueKind::Int64, {std::int64_t(1)}), DynamicArray(ElementType::Of(ValueKind::Int32), {1, 1}, {1}),
    };
    for (const DynamicValue& value : cases) {
        SCOPED_TRACE(value.ToString());
        EXPECT_EQ(Hex(BOR::Encode(value)), "00 F8");
    }
    EXPECT_EQ(BOR::Decode(BOR::Encode(Typed(ValueKind::Text, {u"a", u"bc"}))), List({u"a", u"bc"}));
}

TEST(BOR, DecodesEdgeForms) {
    struct Case { const char* name; std::vector<std::uint8_t> bytes; DynamicValue expected; } cases[] = {
        {"empty", {}, {}},
        {"byte 0 is not looked at", Bytes({0x7F, 0x05}), std::int32_t(5)},
        {"reference to an empty slot", Bytes({0x00, 0x81}), {}},
        {"unassigned special byte", Bytes({0x00, 0xE0}), {}},
        {"eight-byte argument keeps the low 32 bits", Bytes({0x00, 0x1F, 0x05, 0, 0, 0, 1, 0, 0, 0}), std::int32_t(5)},
        {"trailing bytes are ignored", Bytes({0x00, 0xFA, 0x01}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BOR::Decode(c.bytes), c.expected);
    }
}

TEST(BOR, DamagedDataIsADecodeError) {
    std::vector<std::uint8_t> deep(300, 0xA1);
    deep[0] = 0x00;
    deep.push_back(0xF8);
    struct Case { const char* name; std::vector<std::uint8_t> bytes; } cases[] = {
        {"only the leading byte", Bytes({0x00})},
        {"argument cut short", Bytes({0x00, 0x1D, 0x01})},
        {"text longer than the data", Bytes({0x00, 0x45, 0x61})},
        {"list count beyond the data", Bytes({0x00, 0xBE, 0xFF, 0xFF, 0xFF, 0x7F})},
        {"map count beyond the data", Bytes({0x00, 0xDC, 0x10, 0xF8})},
        {"float array beyond the data", Bytes({0x00, 0xEB, 0x02, 0, 0, 0, 0})},
        {"bool array beyond the data", Bytes({0x00, 0xE8, 0x7F, 0xFF})},
        {"vector cut short", Bytes({0x00, 0xE5, 0, 0, 0, 0})},
        {"integer array with a text", Bytes({0x00, 0xEA, 0x01, 0x41})},
        {"nesting too deep", deep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(BOR::Decode(c.bytes), DecodeError);
    }
}

}  // namespace
}  // namespace Utils::Encoding
