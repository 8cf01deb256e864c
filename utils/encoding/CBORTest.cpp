/*
 * Checks the codec in three ways: against fixed byte strings, by round trips through Encode and
 * Decode, and against libcbor as a second implementation. Most tests loop over a table of cases
 * and use SCOPED_TRACE to name the failing one. The libcbor tests share one tree, read from our
 * bytes in one direction and built by hand through the library in the other.
 */
#include "utils/encoding/CBOR.h"

#include <cbor.h>
#include <gtest/gtest.h>

#include <memory>

#include "utils/encoding/Detail/TestValues.h"

namespace Utils::Encoding {
namespace {
using namespace Testing;

// Pins the exact output. In the list with references, 82 opens two items, 65 opens a five-byte
// text, and E1 points one text back. The double 1.5 comes out as the 32-bit pattern 3F C0 00 00
// after FA.
TEST(CBOR, GoldenValues) {
    struct Case { const char* name; DynamicValue value; bool references; const char* bytes; } cases[] = {
        {"100", std::int32_t(100), true, "18 64"},
        {"-500", std::int32_t(-500), true, "39 01 F3"},
        {"double as float", 1.5, true, "FA 3F C0 00 00"},
        {"hello twice, references", List({u"hello", u"hello"}), true, "82 65 68 65 6C 6C 6F E1"},
        {"hello twice, none", List({u"hello", u"hello"}), false, "82 65 68 65 6C 6C 6F 65 68 65 6C 6C 6F"},
        {"non-ASCII text is standard UTF-8 text", Text("é"), true, "62 C3 A9"},
        {"map", Map({{u"a", true}, {u"b", DynamicValue()}}), true, "A2 61 61 F5 61 62 F6"},
        {"other kinds are null", std::int64_t(1), true, "F6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(CBOR::Encode(c.value, c.references)), c.bytes);
    }
}

// The values sit on both sides of the points where the argument grows: 23 fits in the head, 24
// needs one byte, 256 two and 65536 four. Negatives shift by one, since -24 is stored as 23 and
// -25 as 24.
TEST(CBOR, HeadWidths) {
    struct Case { std::int64_t value; const char* bytes; } cases[] = {
        {23, "17"}, {24, "18 18"}, {255, "18 FF"}, {256, "19 01 00"}, {65535, "19 FF FF"}, {65536, "1A 00 01 00 00"},
        {2147483647, "1A 7F FF FF FF"}, {-24, "37"}, {-25, "38 18"}, {-2147483648LL, "3A 7F FF FF FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        DynamicValue value = std::int32_t(c.value);
        auto bytes = CBOR::Encode(value, true);
        EXPECT_EQ(Hex(bytes), c.bytes);
        EXPECT_EQ(CBOR::Decode(bytes), value);
    }
}

// Covers forms that Encode never writes. Several cases put a second item after the one under test,
// so that reading too few or too many bytes shows up in it: the 5 after the eight-byte argument is
// one. For the negative with low bytes 5 the result is -1 - 5 = -6, and for all ones UINT32_MAX -
// UINT32_MAX = 0.
TEST(CBOR, Decodes) {
    struct Case { const char* name; std::vector<std::uint8_t> bytes; DynamicValue expected; } cases[] = {
        {"half float", Bytes({0xF9, 0x3C, 0x00}), 1.0f},
        {"half float subnormal", Bytes({0xF9, 0x00, 0x01}), 5.960464477539063e-8f},
        {"double", Bytes({0xFB, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}), 1.5},
        {"indefinite list", Bytes({0x9F, 0x01, 0x02, 0xFF}), List({1, 2})},
        {"indefinite list cut at the end", Bytes({0x9F, 0x01}), List({1})},
        {"indefinite map", Bytes({0xBF, 0x61, 0x61, 0x01, 0xFF}), Map({{u"a", 1}})},
        {"indefinite text up to 0xFF", Bytes({0x82, 0x7F, 0x61, 0x62, 0xFF, 0x05}), List({u"ab", 5})},
        {"eight-byte argument read whole", Bytes({0x82, 0x1B, 0, 0, 0, 1, 0, 0, 0, 0, 0x05}), List({std::int64_t(1) << 32, 5})},
        {"large negative", Bytes({0x3A, 0xFF, 0xFF, 0xFF, 0xFF}), std::int64_t(-4294967296LL)},
        {"negative below -2^63: the low four bytes", Bytes({0x3B, 0x80, 0, 0, 0, 0, 0, 0, 0x05}), std::int32_t(-6)},
        {"negative below -2^63, all ones", Bytes({0x3B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), std::int32_t(0)},
        {"tag content is read", Bytes({0x82, 0xC1, 0x1A, 0x5F, 0, 0, 0, 0x07}), List({{}, 7})},
        {"byte string reads as text", Bytes({0x42, 0xC3, 0xA9}), Text("é")},
        {"reference to an empty slot", Bytes({0xE3}), {}},
        {"one-byte reference at the end", Bytes({0xF8}), {}},
        {"undefined", Bytes({0xF7}), {}},
        {"tag content texts keep the ring in step", Bytes({0x82, 0xC0, 0x62, 0x61, 0x62, 0xE1}), List({{}, u"ab"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CBOR::Decode(c.bytes), c.expected);
    }
}

TEST(CBOR, RingStaysInStepWithNonAsciiTexts) {
    // Only ASCII texts enter the ring, on both sides: the non-ASCII one between must not shift it.
    DynamicValue tree = List({u"ab", Text("éé"), u"cd", Text("éé"), u"ab", u"cd"});
    auto bytes = CBOR::Encode(tree, true);
    // When the second "ab" is written the ring holds "ab" and "cd", so "ab" is 2 back and "cd" is
    // 1 back. Had the hit on "ab" been added again, "cd" would have moved to distance 2.
    EXPECT_EQ(Hex({bytes.end() - 2, bytes.end()}), "E2 E1");
    EXPECT_EQ(CBOR::Decode(bytes), tree);
}

// The 21 texts "t0" to "t20" are distinct and at least two characters long, so all enter the ring.
// Distance 21 is past the one-byte range and becomes F8 15, while distance 1 stays E1.
TEST(CBOR, DistantReferencesTakeTwoBytes) {
    DynamicList items;
    for (int i = 0; i < 21; ++i) items.push_back(DynamicValue::FromUtf8("t" + std::to_string(i)));
    items.push_back(items[0]);   // distance 21
    items.push_back(items[20]);  // distance 1
    auto bytes = CBOR::Encode(items, true);
    EXPECT_EQ(Hex({bytes.end() - 3, bytes.end()}), "F8 15 E1");
    EXPECT_EQ(CBOR::Decode(bytes), DynamicValue(items));
}

// Holds kinds that come back as they went in, so a 64-bit float is absent: it would return as a
// 32-bit one. The list repeats an ASCII and a non-ASCII text, of which just the first can become a
// reference.
TEST(CBOR, RoundTripsTheKindsItCarries) {
    DynamicValue cases[] = {
        DynamicValue(), true, false, std::int32_t(0), std::int32_t(-1), std::int32_t(INT32_MIN), 0.5f, u"", u"x",
        Text("Grüße, 世界 😀"), List({u"repeat", u"repeat", Text("ünï"), Text("ünï")}),
        Map({{u"k", Map({{u"k", List({1, 2, 3})}})}}),
    };
    for (const DynamicValue& value : cases) {
        for (bool references : {true, false}) {
            SCOPED_TRACE(value.ToString() + (references ? " with references" : ""));
            EXPECT_EQ(CBOR::Decode(CBOR::Encode(value, references)), value);
        }
    }
}

TEST(CBOR, DamagedDataIsADecodeError) {
    // 300 nested one-item lists around a 1 form complete, well-formed data, so the depth limit is
    // what must reject them.
    std::vector<std::uint8_t> deep(300, 0x81);
    deep.push_back(0x01);
    // The count cases must fail before any large allocation: 9A 7F FF FF FF claims 2147483647
    // items with no bytes left, and B8 10 claims 16 entries, at least 32 bytes, with two left. 1C
    // carries the reserved information 28, and 1F is an integer marked indefinite.
    struct Case { const char* name; std::vector<std::uint8_t> bytes; } cases[] = {
        {"map key not a text", Bytes({0xA1, 0x01, 0x02})},
        {"float cut short", Bytes({0xFA, 0x00})},
        {"argument cut short", Bytes({0x19, 0x01})},
        {"text longer than the data", Bytes({0x65, 0x61})},
        {"list count beyond the data", Bytes({0x9A, 0x7F, 0xFF, 0xFF, 0xFF})},
        {"map count beyond the data", Bytes({0xB8, 0x10, 0x61, 0x61})},
        {"reserved additional information", Bytes({0x1C})},
        {"indefinite integer", Bytes({0x1F})},
        {"tag without content", Bytes({0xC1})},
        {"nesting too deep", deep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(CBOR::Decode(c.bytes), DecodeError);
    }
}

// libcbor, an independent implementation, reads what we write and writes what we read.
struct CborItemDeleter {
    // cbor_decref takes the address of a pointer so that it can clear it; here that is the local
    // parameter.
    void operator()(cbor_item_t* item) const { cbor_decref(&item); }
};
using CborItem = std::unique_ptr<cbor_item_t, CborItemDeleter>;

// Rebuilds our tree from libcbor items, which stay owned by the root: the array and map handles
// are borrowed and take no reference. Integers are narrowed to 32 bits, which is enough for the
// shared tree.
DynamicValue FromLibcbor(cbor_item_t* item) {
    switch (cbor_typeof(item)) {
        case CBOR_TYPE_UINT: return std::int32_t(cbor_get_int(item));
        // libcbor returns the stored argument of a negative integer, so the -1 - n step is done
        // here.
        case CBOR_TYPE_NEGINT: return std::int32_t(-1 - std::int64_t(cbor_get_int(item)));
        case CBOR_TYPE_STRING:
            // The string handle is not null-terminated, so the length is passed along.
            return DynamicValue::FromUtf8({reinterpret_cast<const char*>(cbor_string_handle(item)), cbor_string_length(item)});
        case CBOR_TYPE_ARRAY: {
            DynamicList items;
            for (std::size_t i = 0; i < cbor_array_size(item); ++i) items.push_back(FromLibcbor(cbor_array_handle(item)[i]));
            return items;
        }
        case CBOR_TYPE_MAP: {
            DynamicMap map;
            for (std::size_t i = 0; i < cbor_map_size(item); ++i)
                map.Append(FromLibcbor(cbor_map_handle(item)[i].key), FromLibcbor(cbor_map_handle(item)[i].value));
            return map;
        }
        case CBOR_TYPE_FLOAT_CTRL:
            // Booleans and null share this type with floats and have width CBOR_FLOAT_0, so the
            // width is tested before a float is read.
            if (cbor_float_get_width(item) != CBOR_FLOAT_0) return static_cast<float>(cbor_float_get_float(item));
            if (cbor_is_bool(item)) return cbor_get_bool(item);
            return {};
        default: ADD_FAILURE() << "unexpected libcbor type"; return {};
    }
}

// Built once on first use. It contains a non-ASCII text, a negative, a null and nested maps with
// repeated texts.
const DynamicValue& InteropTree() {
    static const DynamicValue tree = Map({
        {u"name", Text("Zoë the cat")}, {u"age", 7}, {u"weight", 4.5f}, {u"debt", std::int32_t(-300000)},
        {u"vaccinated", true}, {u"owner", DynamicValue()},
        {u"visits", List({Map({{u"day", 1}, {u"note", u"checkup"}}), Map({{u"day", 40}, {u"note", u"checkup"}})})},
    });
    return tree;
}

TEST(CBOR, LibcborReadsOurOutput) {
    // References stay off because the repeated "day", "note" and "checkup" would turn into simple
    // values that have no such meaning in standard CBOR.
    auto bytes = CBOR::Encode(InteropTree(), false);
    cbor_load_result result;
    CborItem item(cbor_load(bytes.data(), bytes.size(), &result));
    // A failed load returns a null item, so the test must stop here before FromLibcbor uses it.
    ASSERT_EQ(result.error.code, CBOR_ERR_NONE);
    ASSERT_EQ(result.read, bytes.size());
    EXPECT_EQ(FromLibcbor(item.get()), InteropTree());
}

TEST(CBOR, WeReadLibcborOutput) {
    CborItem visits(cbor_new_definite_array(2));
    for (int day : {1, 40}) {
        cbor_item_t* visit = cbor_new_definite_map(2);
        // cbor_map_add takes its own reference to key and value. cbor_move gives up the one held
        // from building them, leaving the map as sole owner.
        cbor_map_add(visit, {cbor_move(cbor_build_string("day")), cbor_move(cbor_build_uint8(std::uint8_t(day)))});
        cbor_map_add(visit, {cbor_move(cbor_build_string("note")), cbor_move(cbor_build_string("checkup"))});
        cbor_array_push(visits.get(), cbor_move(visit));
    }
    CborItem root(cbor_new_definite_map(7));
    cbor_map_add(root.get(), {cbor_move(cbor_build_string("name")), cbor_move(cbor_build_string("Zoë the cat"))});
    cbor_map_add(root.get(), {cbor_move(cbor_build_string("age")), cbor_move(cbor_build_uint8(7))});
    cbor_map_add(root.get(), {cbor_move(cbor_build_string("weight")), cbor_move(cbor_build_float4(4.5f))});
    // The builder takes the stored argument: -1 - 299999 = -300000.
    cbor_map_add(root.get(), {cbor_move(cbor_build_string("debt")), cbor_move(cbor_build_negint32(299999))});
    cbor_map_add(root.get(), {cbor_move(cbor_build_string("vaccinated")), cbor_move(cbor_build_bool(true))});
    cbor_map_add(root.get(), {cbor_move(cbor_build_string("owner")), cbor_move(cbor_new_null())});
    // No cbor_move here, because the smart pointer still holds its own reference and releases it
    // at the end of the test.
    cbor_map_add(root.get(), {cbor_move(cbor_build_string("visits")), visits.get()});
    unsigned char* buffer = nullptr;
    std::size_t size = 0;
    std::size_t length = cbor_serialize_alloc(root.get(), &buffer, &size);
    ASSERT_GT(length, 0u);
    // The bytes are copied first, since the buffer was allocated by libcbor and has to be freed by
    // the caller.
    std::vector<std::uint8_t> bytes(buffer, buffer + length);
    std::free(buffer);
    EXPECT_EQ(CBOR::Decode(bytes), InteropTree());
}

}  // namespace
}  // namespace Utils::Encoding
