#include "utils/encoding/BinMsg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "utils/encoding/Detail/TestValues.h"
#include "utils/encoding/Record.h"
#include "utils/encoding/RecordType.h"
#include "utils/encoding/RecordTypeRegistry.h"

namespace Utils::Encoding {
namespace {
using namespace Testing;

// The bytes after the 6-byte header.
std::vector<std::uint8_t> Body(const DynamicValue& value) {
    auto bytes = BinMsg::Encode(value);
    return {bytes.begin() + 6, bytes.end()};
}

DynamicValue DecodeBody(std::vector<std::uint8_t> body) {
    body.insert(body.begin(), 6, 0);
    return BinMsg::Decode(body);
}

TEST(BinMsg, EmptyMapIsSevenBytes) {
    auto bytes = BinMsg::Encode(DynamicMap{});
    EXPECT_EQ(Hex(bytes), "00 00 00 00 00 00 C0");
    EXPECT_EQ(BinMsg::Decode(bytes), DynamicValue(DynamicMap{}));
    EXPECT_TRUE(BinMsg::Decode(std::span(bytes).first(6)).IsNull());
}

TEST(BinMsg, GoldenValues) {
    struct Case { const char* name; DynamicValue value; const char* body; } cases[] = {
        {"200", std::int32_t(200), "07 C8"},
        {"300", std::int32_t(300), "08 2C 01"},
        {"-1", std::int32_t(-1), "08 FF FF"},
        {"70000", std::int32_t(70000), "09 70 11 01 00"},
        {"int array [-1]", DynamicArray(ElementType::Of(ValueKind::Int32), {std::int32_t(-1)}), "61 09 08 FF FF"},
        {"uint32 65535", std::uint32_t(65535), "0A FF FF"},
        {"uint32 65536", std::uint32_t(65536), "0B 00 00 01 00"},
        {"int16 1 takes 2 bytes", std::int16_t(1), "05 01 00"},
        {"abc twice", List({u"abc", u"abc"}), "82 23 61 62 63 1C 00"},
        {"e acute", Text("é"), "41 C3 A9"},
        {"outside the BMP", Text("\xF0\x9F\x98\x80"), "42 ED A0 BD ED B8 80"},
        {"colour truncates", Color{0.5f, 1.0f, 0.0f, 0.999f}, "14 7F FF 00 FE"},
        {"bool array", DynamicArray(ElementType::Of(ValueKind::Boolean), {true, false}), "62 01 01 02"},
        {"date-time", Date(1980, 1, 1, 0, 0, 1), "10 01 00 00 00"},
        {"date-time before 1980 saturates", Date(1970, 1, 1), "10 00 00 00 00"},
        {"enum is null", EnumValue{3}, "00"},
        {"int8 is null", std::int8_t(3), "00"},
        {"quaternion", Quaternion{0, 0, 0, 1}, "17 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(Body(c.value)), c.body);
    }
}

TEST(BinMsg, CountPrefixWidths) {
    struct Case { std::size_t count; const char* prefix; } cases[] = {
        {15, "8F"}, {16, "90 10"}, {20, "90 14"}, {2046, "97 FE"}, {2047, "98 07 FF"},
        {262143, "9B FF FF"}, {262144, "9C 04 00 00"}, {300000, "9C 04 93 E0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        DynamicValue list = DynamicList(c.count);
        auto body = Body(list);
        std::string prefix = c.prefix;
        std::size_t prefixBytes = (prefix.size() + 1) / 3;
        EXPECT_EQ(Hex({body.begin(), body.begin() + long(prefixBytes)}), prefix);
        EXPECT_EQ(body.size(), prefixBytes + c.count);
        EXPECT_EQ(DecodeBody(body), list);
    }
}

TEST(BinMsg, LongTextsAreNeverNumbered) {
    DynamicValue longText = std::u16string(256, u'x');
    DynamicValue shortText = std::u16string(255, u'x');
    EXPECT_EQ(Body(List({longText, longText})).size(), 1 + 2 * (2 + 256));
    EXPECT_EQ(Body(List({shortText, shortText})).size(), 1 + (2 + 255) + 2);
}

TEST(BinMsg, StringNumbersBeyondAThousandTakeThreeBytes) {
    DynamicList items;
    for (int i = 0; i < 1100; ++i) items.push_back(DynamicValue::FromUtf8(std::to_string(i)));
    items.push_back(items[1050]);
    items.push_back(items[5]);
    auto bytes = BinMsg::Encode(items);
    EXPECT_EQ(bytes[0], 1100 / 256);
    EXPECT_EQ(Hex({bytes.end() - 5, bytes.end()}), "1B 1A 04 1C 05");
    EXPECT_EQ(BinMsg::Decode(bytes), DynamicValue(items));
}

TEST(BinMsg, StringNumberingStopsWhereTheHeaderTableIsFull) {
    DynamicList items;
    for (int i = 0; i <= 65535; ++i) items.push_back(DynamicValue::FromUtf8(std::to_string(i)));
    items.push_back(items[65535]);  // the 65,536th text got no number: written in full again
    items.push_back(items[0]);
    auto bytes = BinMsg::Encode(items);
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(Hex({bytes.end() - 8, bytes.end()}), "25 36 35 35 33 35 1C 00");
    EXPECT_EQ(BinMsg::Decode(bytes), DynamicValue(items));
}

class BinMsgRecords : public ::testing::Test {
protected:
    RecordTypeRegistry registry;
    std::shared_ptr<const RecordType> pet = registry.Register(
        RecordType(u"Clinic", u"Clinic.Pet", {{u"name", {}}, {u"age", std::int32_t(0)}, {u"friend", {}}}));
};

TEST_F(BinMsgRecords, RecordReferencedTwiceIsOneInstance) {
    auto rex = Record::Create(pet);
    rex->Set(u"name", u"Rex");
    rex->Set(u"age", std::int32_t(3));
    auto bytes = BinMsg::Encode(List({rex, rex}));
    std::vector<std::uint8_t> tail(bytes.end() - 3, bytes.end());
    EXPECT_EQ(Hex(tail), "18 07 00");
    DynamicValue decoded = BinMsg::Decode(bytes, &registry);
    const DynamicList& items = decoded.As<DynamicList>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].As<std::shared_ptr<Record>>(), items[1].As<std::shared_ptr<Record>>());
    EXPECT_EQ(items[0], DynamicValue(rex));
}

TEST_F(BinMsgRecords, NestedRecordsAreNumberedFirst) {
    auto inner = Record::Create(pet);
    auto outer = Record::Create(pet);
    outer->Set(u"friend", inner);
    DynamicValue tree = List({outer, inner, outer});
    DynamicValue decoded = BinMsg::Decode(BinMsg::Encode(tree), &registry);
    EXPECT_EQ(decoded, tree);
    const DynamicList& items = decoded.As<DynamicList>();
    EXPECT_EQ(items[0].As<std::shared_ptr<Record>>()->Get(u"friend").As<std::shared_ptr<Record>>(),
              items[1].As<std::shared_ptr<Record>>());
}

TEST_F(BinMsgRecords, TypesResolveOnlyThroughTheRegistry) {
    auto bytes = BinMsg::Encode(Record::Create(pet));
    EXPECT_THROW(BinMsg::Decode(bytes), DecodeError);
    RecordTypeRegistry other;
    other.Register(RecordType(u"Other", u"Clinic.Pet", {}));
    EXPECT_THROW(BinMsg::Decode(bytes, &other), DecodeError);
    // Two records whose type names match but whose assembly names differ: the second must not
    // reuse the first's resolution.
    RecordTypeRegistry onlyClinic;
    onlyClinic.Register(RecordType(u"Clinic", u"Clinic.Pet", {}));
    auto twin = registry.Register(RecordType(u"Elsewhere", u"Clinic.Pet", {}));
    auto mixed = BinMsg::Encode(List({Record::Create(pet), Record::Create(twin)}));
    EXPECT_THROW(BinMsg::Decode(mixed, &onlyClinic), DecodeError);
}

TEST_F(BinMsgRecords, RecordContainingItselfIsAnError) {
    auto loop = Record::Create(pet);
    loop->Set(u"friend", loop);
    EXPECT_THROW(BinMsg::Encode(loop), EncodeError);
    loop->Set(u"friend", {});  // break the cycle so the instance is freed
}

TEST_F(BinMsgRecords, UnknownFieldsAndNullsAreDropped) {
    RecordTypeRegistry narrower;
    auto small = narrower.Register(RecordType(u"Clinic", u"Clinic.Pet", {{u"name", u"default"}}));
    auto rex = Record::Create(pet);
    rex->Set(u"age", std::int32_t(4));
    DynamicValue decoded = BinMsg::Decode(BinMsg::Encode(rex), &narrower);
    EXPECT_EQ(decoded.As<std::shared_ptr<Record>>()->Get(u"name"), DynamicValue(u"default"));
    EXPECT_EQ(&decoded.As<std::shared_ptr<Record>>()->type(), small.get());
}

TEST_F(BinMsgRecords, RoundTripsEveryKind) {
    auto rex = Record::Create(pet);
    rex->Set(u"name", u"Rex");
    DynamicValue cases[] = {
        DynamicValue(), true, false, std::uint8_t(200), char16_t(0x263A), std::int16_t(-2), std::uint16_t(65000),
        std::int32_t(-70000), std::uint32_t(4000000000u), std::int64_t(-1) << 40, std::uint64_t(1) << 63, 1.25f, -2.5e300,
        Date(2024, 2, 29, 13, 45, 7), Vector2{1, 2}, Vector3{1, 2, 3}, Vector4{1, 2, 3, 4}, Color{0, 1, 0.2f * 255 / 255, 1},
        Color32{1, 2, 3, 4}, Rect{1, 2, 3, 4}, Quaternion{0.5f, 0.5f, 0.5f, 0.5f}, Bounds{{1, 2, 3}, {0.5f, 1, 1.5f}},
        u"", u"plain", Text("grüße 😀"), Map({{u"a", 1}, {std::int32_t(7), u"seven"}}), List({1, u"x", List({})}),
        DynamicValue::Queue({1, 2, 3}), DynamicValue::Stack({u"bottom", u"top"}),
        DynamicArray(ElementType::Of(ValueKind::UInt8), {std::uint8_t(1), std::uint8_t(255)}),
        DynamicArray(ElementType::Of(ValueKind::Float32), {1.5f}),
        DynamicArray(ElementType::Of(ValueKind::Vector2), {Vector2{1, 2}}),
        DynamicArray(ElementType::Of(ValueKind::Vector3), {Vector3{1, 2, 3}}),
        DynamicArray(ElementType::Of(ValueKind::Color32), {Color32{9, 8, 7, 6}}),
        DynamicArray(ElementType::Of(ValueKind::Text), {u"a", u"b", u"a"}),
        DynamicArray(ElementType::Of(ValueKind::Null), {1, u"x", DynamicValue()}),
        DynamicArray(ElementType::Of(ValueKind::Float64), {1.0, 2.0}),
        DynamicArray(ElementType::Of(ValueKind::Vector4), {Vector4{1, 2, 3, 4}}),
        DynamicArray(ElementType::Of(ValueKind::Quaternion), {Quaternion{1, 2, 3, 4}}),
        DynamicArray(ElementType::Of(ValueKind::Bounds), {Bounds{{1, 2, 3}, {4, 5, 6}}}),
        DynamicArray(ElementType::Of(ValueKind::Map), {Map({{u"k", u"v"}}), DynamicValue()}),
        DynamicArray(ElementType::RecordOf(pet), {rex, DynamicValue()}),
        DynamicArray(ElementType::Of(ValueKind::Int64), {2, 3}, {std::int64_t(1), std::int64_t(2), std::int64_t(3),
                                                                  std::int64_t(4), std::int64_t(5), std::int64_t(6)}),
        DynamicArray(ElementType::Of(ValueKind::Boolean), {1, 2, 1, 1}, {true, false}),
        DynamicArray(ElementType::ArrayOf(ElementType::Of(ValueKind::Int32)),
                     {DynamicArray(ElementType::Of(ValueKind::Int32), {1, 2}), DynamicValue()}),
        rex,
    };
    for (const DynamicValue& value : cases) {
        SCOPED_TRACE(value.ToString());
        EXPECT_EQ(BinMsg::Decode(BinMsg::Encode(value), &registry), value);
        // Also as a map value, after a byte array, so that every payload length is exercised.
        DynamicValue wrapped = List({DynamicArray(ElementType::Of(ValueKind::UInt8), {std::uint8_t(1)}), value, u"end"});
        EXPECT_EQ(BinMsg::Decode(BinMsg::Encode(wrapped), &registry), wrapped);
    }
}

TEST(BinMsg, KindsWithoutAFormReadBackAsNull) {
    DynamicValue map = Map({{u"mood", EnumValue{2}}, {u"small", std::int8_t(-1)}});
    EXPECT_EQ(BinMsg::Decode(BinMsg::Encode(map)), Map({{u"mood", {}}, {u"small", {}}}));
    EXPECT_EQ(BinMsg::Decode(BinMsg::Encode(DynamicArray(ElementType::Of(ValueKind::Enum), {EnumValue{1}}))), DynamicValue());
}

TEST(BinMsg, TextArrayWithNullIsAnError) {
    EXPECT_THROW(BinMsg::Encode(DynamicArray(ElementType::Of(ValueKind::Text), {u"a", DynamicValue()})), EncodeError);
}

TEST(BinMsg, ReadsAsSpecifiedWithoutError) {
    struct Case { const char* name; std::vector<std::uint8_t> body; DynamicValue expected; } cases[] = {
        {"unassigned string number", Bytes({0x1C, 0x05}), {}},
        {"unassigned record number", Bytes({0x18, 0x07, 0x03}), {}},
        {"unused tag", Bytes({0x1A}), {}},
        {"unknown tag 23 sub-kind", Bytes({0x17, 0x05}), {}},
        {"code 0xA0", Bytes({0xA3}), {}},
        {"ascii text with a high byte", Bytes({0x22, 0x61, 0xC3}), u"a?"},
        {"reserved array marker", Bytes({0x62, 0x24}), {}},
        {"integer descriptor 7", Bytes({0x61, 0x07, 0x07, 0x05}), DynamicArray(ElementType::Of(ValueKind::Int32), {5})},
        {"bytes after the root", Bytes({0x01, 0xFF, 0xFF}), true},
        {"a zero length empties a long array", Bytes({0x70, 0x64, 0x21, 0x07, 0x00, 0x0C}),
         DynamicArray(ElementType::Of(ValueKind::Int64), {100, 0}, {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeBody(c.body), c.expected);
    }
}

TEST(BinMsg, DamagedDataIsADecodeError) {
    std::vector<std::uint8_t> deep(300, 0x81);
    deep.push_back(0x00);
    struct Case { const char* name; std::vector<std::uint8_t> body; } cases[] = {
        {"int cut short", Bytes({0x09, 0x01, 0x02})},
        {"text longer than the data", Bytes({0x25, 0x61})},
        {"list count beyond the data", Bytes({0x9F, 0xFF, 0xFF, 0x00})},
        {"map count beyond the data", Bytes({0xC3, 0x21, 0x61})},
        {"float array beyond the data", Bytes({0x62, 0x0E, 0x00, 0x00, 0x00, 0x00})},
        {"multi-dimensional lengths beyond the data", Bytes({0x6F, 0x23, 0x09, 0xFF, 0xFF, 0xFF, 0x7F, 0x09, 0xFF, 0xFF, 0xFF, 0x7F, 0x00})},
        {"negative dimension", Bytes({0x61, 0x21, 0x08, 0xFF, 0xFF, 0x00})},
        {"string number outside the table", Bytes({0x1B, 0x00, 0x01})},
        {"record number outside the table", Bytes({0x18, 0x09, 0x00, 0x10, 0x00, 0x00})},
        {"unknown descriptor", Bytes({0x61, 0x02, 0x00})},
        {"unknown record type", Bytes({0x19, 0x21, 0x41, 0x21, 0x42, 0x07, 0x00})},
        {"field count not an integer", Bytes({0x19, 0x21, 0x41, 0x21, 0x42, 0x01})},
        {"typed array item of another kind", Bytes({0x61, 0x0C, 0x21, 0x61})},
        {"nesting too deep", deep},
        {"ends inside a count prefix", Bytes({0x98, 0x01})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(DecodeBody(c.body), DecodeError);
    }
}

TEST(BinMsg, StringTableOverflowIsADecodeError) {
    // The header announces 256 numbered strings; the body holds 257.
    std::vector<std::uint8_t> body = {0x91, 0x01};
    for (int i = 0; i < 257; ++i) {
        body.push_back(0x22);
        body.push_back(std::uint8_t('a' + i / 26 % 26));
        body.push_back(std::uint8_t('a' + i % 26));
    }
    EXPECT_THROW(DecodeBody(body), DecodeError);
    body[1] = 0x00;  // 256 items fit
    body.resize(2 + 256 * 3);
    EXPECT_NO_THROW(DecodeBody(body));
}

}  // namespace
}  // namespace Utils::Encoding
