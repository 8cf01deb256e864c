/*
 * Encodes a DynamicValue tree into compact bytes and decodes it again. A value starts with a head
 * byte whose top three bits give its major type; the low five hold a small argument or say how
 * many bytes of it follow. Under the Special major the whole byte names the value instead. Short
 * texts that occur again are written as a distance into a ring of earlier texts, so Writer and
 * Reader must put the same texts into their rings in the same order.
 */
#include "utils/encoding/BOR.h"

#include <algorithm>
#include <string>

#include "utils/encoding/Detail/ByteReader.h"
#include "utils/encoding/Detail/ByteWriter.h"
#include "utils/encoding/Detail/ReadContainers.h"
#include "utils/encoding/Detail/Seconds.h"
#include "utils/encoding/Detail/TextRing.h"
#include "utils/encoding/Detail/Utf.h"
#include "utils/encoding/Detail/WriteContainers.h"

namespace Utils::Encoding {
namespace {

using Detail::ByteReader;
using Detail::ByteWriter;

// Each value leaves the low five bits clear for the argument. An ASCII "abc" becomes 0x43 followed
// by its three characters: 0x40 for the major and 3 for the length.
enum Major : std::uint8_t {
    Positive = 0x00, Negative = 0x20, AsciiText = 0x40, Utf8Text = 0x60, RingText = 0x80, List = 0xA0,
    Map = 0xC0, Special = 0xE0,
};
// The three vector bytes, and likewise the three vector array bytes, must stay consecutive: both
// directions compute them from the number of floats, as in 0xE4 + 3 - 2 = 0xE5 for a Vector3.
enum SpecialByte : std::uint8_t {
    DateTimeByte = 0xE3, Vector2Byte = 0xE4, Vector3Byte = 0xE5, Vector4Byte = 0xE6, Color32Byte = 0xE7,
    BooleanArray = 0xE8, ByteArray = 0xE9, Int32Array = 0xEA, Float32Array = 0xEB, Vector2Array = 0xEC,
    Vector3Array = 0xED, Vector4Array = 0xEE, Color32Array = 0xEF, NullByte = 0xF8, FalseByte = 0xF9,
    TrueByte = 0xFA, Float32Byte = 0xFE, Float64Byte = 0xFF,
};

constexpr std::size_t InitialCapacity = 6400;
// 2^22 - 1, the largest count that fits the 6 + 16 bits of the three-byte form in ArrayCount.
constexpr std::size_t MaxArrayCount = 4194303;

// Counted in UTF-16 code units, not in encoded bytes. Writer and Reader must share this test: a
// text that entered only one of the rings would shift the distances after it.
bool RingEligible(std::size_t codeUnits) { return codeUnits >= 2 && codeUnits <= 63; }

// Floats per element of the vector kinds.
int FloatsOf(ValueKind kind) {
    return kind == ValueKind::Vector2 ? 2 : kind == ValueKind::Vector3 ? 3 : kind == ValueKind::Vector4 ? 4 : 1;
}

class Writer {
public:
    std::vector<std::uint8_t> Write(const DynamicValue& root) {
        // A leading byte that belongs to no value; Reader starts behind it, at offset 1.
        _out.Byte(0x00);
        WriteValue(root);
        return _out.Take();
    }

private:
    void Head(std::uint8_t major, std::uint64_t argument) { _out.Head(major, argument, 28, std::endian::little); }
    // A negative number is stored as its complement, which is never negative and stays small for
    // small magnitudes: -1 becomes 0 and -300 becomes 299. The lowest int32 becomes 2147483647, so
    // no value overflows.
    void Int32(std::int32_t v) {
        if (v >= 0) {
            Head(Positive, std::uint64_t(v));
        } else {
            Head(Negative, std::uint32_t(~v));
        }
    }
    // The count takes one, two or three bytes, marked by the top bits of the first: 5 is 05, 300
    // is 81 2C and 20000 is C0 4E 20. The high bits come first here, unlike the little-endian
    // arguments of the heads.
    void ArrayCount(std::uint8_t special, std::size_t count) {
        if (count > MaxArrayCount) throw EncodeError("BOR: an array of " + std::to_string(count) + " items has no count form");
        _out.Byte(special);
        if (count < 0x80) {
            _out.Byte(std::uint8_t(count));
        } else if (count < 0x4000) {
            _out.Byte(std::uint8_t(0x80 | (count >> 8)));
            _out.Byte(std::uint8_t(count));
        } else {
            _out.Byte(std::uint8_t(0xC0 | (count >> 16)));
            _out.Byte(std::uint8_t(count >> 8));
            _out.Byte(std::uint8_t(count));
        }
    }
    void Text(std::u16string_view text) {
        std::size_t n = text.size();
        if (RingEligible(n)) {
            // Zero means the text was new and has now been added, so it is written in full below.
            // Any other result is the distance the Reader looks up in its own ring.
            if (std::size_t distance = _ring.FindOrAdd(text, Detail::TextIndex::Hash(text))) {
                Head(RingText, distance);
                return;
            }
        }
        if (Detail::IsAscii(text)) {
            Head(AsciiText, n);
            Detail::WriteAscii(text, _out.Extend(n));
        } else {
            // The head's width is chosen for 4 x n bytes, the most the text can take, and
            // filled with the actual byte count afterwards.
            std::size_t width = n <= 6 ? 1 : n <= 63 ? 2 : n <= 16383 ? 3 : 5;
            std::size_t head = _out.position();
            _out.Extend(width);
            std::uint8_t* start = _out.Extend(Detail::Utf8Length(text));
            std::size_t bytes = std::size_t(Detail::WriteUtf8(text, start) - start);
            if (width == 1) {
                _out.At(head) = std::uint8_t(Utf8Text | bytes);
            } else {
                // 28, 29 and 30 announce a length of one, two or four bytes, as Argument reads
                // them.
                _out.At(head) = std::uint8_t(Utf8Text | (width == 2 ? 28 : width == 3 ? 29 : 30));
                // Lowest byte first: 300 bytes of text give 2C 01.
                for (std::size_t i = 1; i < width; ++i) _out.At(head + i) = std::uint8_t(bytes >> (8 * (i - 1)));
            }
        }
    }
    void Floats(const float* values, int count) {
        for (int i = 0; i < count; ++i) _out.LittleEndian(values[i]);
    }
    const float* FloatsOfValue(const DynamicValue& v) {
        if (auto* v2 = v.TryAs<Vector2>()) return &v2->x;
        if (auto* v3 = v.TryAs<Vector3>()) return &v3->x;
        return &v.As<Vector4>().x;
    }
    // Writes a one-dimensional array under a single type byte and a count, with no type byte per
    // element. Arrays of another rank, or of an element kind without a case here, are written as
    // null.
    void Array(const DynamicArray& array) {
        const DynamicList& items = array.items();
        ValueKind kind = array.elementType().kind;
        if (array.rank() != 1) kind = ValueKind::Null;
        switch (kind) {
            case ValueKind::Boolean: {
                ArrayCount(BooleanArray, items.size());
                std::uint8_t* out = _out.Extend((items.size() + 7) / 8);
                // The loop only sets bits, so the bytes have to start at zero. The first item
                // takes the highest bit: true, false, true gives 0xA0, and ten items need two
                // bytes.
                std::fill_n(out, (items.size() + 7) / 8, std::uint8_t(0));
                for (std::size_t i = 0; i < items.size(); ++i)
                    if (items[i].As<bool>()) out[i / 8] |= std::uint8_t(0x80 >> (i % 8));
                return;
            }
            case ValueKind::UInt8:
                ArrayCount(ByteArray, items.size());
                for (const DynamicValue& item : items) _out.Byte(item.As<std::uint8_t>());
                return;
            case ValueKind::Int32:
                ArrayCount(Int32Array, items.size());
                // Integers keep a head each, so their size varies, unlike the elements of the
                // other packed arrays.
                for (const DynamicValue& item : items) Int32(item.As<std::int32_t>());
                return;
            case ValueKind::Float32:
                ArrayCount(Float32Array, items.size());
                for (const DynamicValue& item : items) _out.LittleEndian(item.As<float>());
                return;
            case ValueKind::Vector2: case ValueKind::Vector3: case ValueKind::Vector4:
                ArrayCount(std::uint8_t(Vector2Array + FloatsOf(kind) - 2), items.size());
                for (const DynamicValue& item : items) Floats(FloatsOfValue(item), FloatsOf(kind));
                return;
            case ValueKind::Color32:
                ArrayCount(Color32Array, items.size());
                for (const DynamicValue& item : items) Color32Bytes(item.As<Color32>());
                return;
            case ValueKind::Text:
                // Text has no packed form. Such an array goes out as an ordinary list, is read
                // back as one, and its texts take part in the ring.
                Detail::WriteList(items, [&](std::size_t n) { Head(List, n); }, [&](const DynamicValue& v) { WriteValue(v); });
                return;
            default: _out.Byte(NullByte); return;
        }
    }
    void Color32Bytes(const Color32& c) {
        std::uint8_t* out = _out.Extend(4);
        out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
    }
    void WriteValue(const DynamicValue& value) {
        switch (value.kind()) {
            case ValueKind::Text: Text(value.As<std::u16string>()); return;
            case ValueKind::Int32: Int32(value.As<std::int32_t>()); return;
            case ValueKind::Boolean: _out.Byte(value.As<bool>() ? TrueByte : FalseByte); return;
            case ValueKind::Float32: _out.Byte(Float32Byte); _out.LittleEndian(value.As<float>()); return;
            case ValueKind::Float64: _out.Byte(Float64Byte); _out.LittleEndian(value.As<double>()); return;
            case ValueKind::Map:
                Detail::WriteMap(value.As<DynamicMap>(), [&](std::size_t n) { Head(Map, n); }, [&](const DynamicValue& v) { WriteValue(v); });
                return;
            case ValueKind::List:
                Detail::WriteList(value.As<DynamicList>(), [&](std::size_t n) { Head(List, n); }, [&](const DynamicValue& v) { WriteValue(v); });
                return;
            case ValueKind::Vector2: case ValueKind::Vector3: case ValueKind::Vector4:
                _out.Byte(std::uint8_t(Vector2Byte + FloatsOf(value.kind()) - 2));
                Floats(FloatsOfValue(value), FloatsOf(value.kind()));
                return;
            case ValueKind::Color32: _out.Byte(Color32Byte); Color32Bytes(value.As<Color32>()); return;
            case ValueKind::DateTime:
                _out.Byte(DateTimeByte);
                // Only whole seconds are kept, in the 32 unsigned bits that ReadSpecial takes
                // back.
                _out.LittleEndian(Detail::UnsignedSecondsSince(Detail::Epoch1980, value.As<DateTime>()));
                return;
            case ValueKind::Array: Array(value.As<DynamicArray>()); return;
            // A kind without a case above is written as null.
            default: _out.Byte(NullByte); return;
        }
    }

    ByteWriter _out{InitialCapacity};
    // The ring belongs to one message. Encode makes a new Writer for each call, so no distance
    // reaches back into an earlier message.
    Detail::TextRingWriter _ring;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> data) : _in(data, 1) {}

    // Reads one value and, for lists and maps, calls itself for the contents; _depth carries the
    // nesting across these calls.
    DynamicValue ReadValue() {
        Detail::DepthGuard guard(_depth);
        std::uint8_t first = _in.Byte();
        std::uint8_t major = first & 0xE0;
        // Must come before Argument: the low bits of a special byte are part of its name, and 0xFE
        // would otherwise consume argument bytes.
        if (major == Special) return ReadSpecial(first);
        std::uint64_t argument = Argument(first & 0x1F);
        switch (major) {
            case Positive: return std::int32_t(std::uint32_t(argument));
            // Undoes the complement made by Writer::Int32: 299 gives -300.
            case Negative: return std::int32_t(~std::uint32_t(argument));
            case AsciiText: case Utf8Text: {
                // Checked as a 64-bit number, before the casts to size_t could shorten it.
                _in.Require(argument, 1);
                const std::uint8_t* bytes = _in.Take(std::size_t(argument));
                std::u16string text = major == AsciiText ? Detail::FromAscii(bytes, std::size_t(argument))
                                                         : Detail::FromUtf8(bytes, std::size_t(argument));
                // Measured on the decoded text, so the length is in code units, as on the writing
                // side. A text found through a ring reference is not added again.
                if (RingEligible(text.size())) _ring.Add(text);
                return text;
            }
            case RingText: {
                const std::u16string* text = _ring.At(argument);
                // A distance that the ring does not hold gives null instead of an error.
                return text ? DynamicValue(*text) : DynamicValue();
            }
            case List: return Detail::ReadItems(_in, argument, [&] { return ReadValue(); });
            default: return Detail::ReadEntries(_in, argument, [&] { return ReadValue(); });  // Map
        }
    }

private:
    // Forms below 28 are the argument itself; 28 to 31 say that it follows in 1, 2, 4 or 8 bytes.
    // So 0x05 reads as 5, and 0x1D 2C 01 as 300.
    std::uint64_t Argument(std::uint8_t form) {
        switch (form) {
            case 28: return _in.Byte();
            case 29: return _in.LittleEndian<std::uint16_t>();
            case 30: return _in.LittleEndian<std::uint32_t>();
            case 31: return _in.LittleEndian<std::uint64_t>();
            default: return form;
        }
    }
    std::size_t ArrayCount() {
        std::size_t first = _in.Byte();
        if (first < 0x80) return first;
        if (first < 0xC0) return ((first & 0x3F) << 8) | _in.Byte();
        // The two remaining bytes are read in separate statements, because the operands of | have
        // no fixed order of evaluation and the bytes could otherwise be swapped.
        std::size_t count = ((first & 0x3F) << 16) | (std::size_t(_in.Byte()) << 8);
        return count | _in.Byte();
    }
    float Float() { return _in.LittleEndian<float>(); }
    DynamicValue Vector(int floats) {
        // Braces evaluate their items from left to right, so x is read before y; a call with
        // parentheses would not promise that.
        if (floats == 2) return Vector2{Float(), Float()};
        if (floats == 3) return Vector3{Float(), Float(), Float()};
        return Vector4{Float(), Float(), Float(), Float()};
    }
    Color32 ReadColor32() {
        const std::uint8_t* p = _in.Take(4);
        return {p[0], p[1], p[2], p[3]};
    }
    // Reads count elements of elementBytes (at least) each with read().
    template <class Read>
    DynamicValue PackedArray(ValueKind kind, std::size_t elementBytes, Read read) {
        std::size_t count = ArrayCount();
        // Comes before the reserve, so a count larger than the remaining input can back is turned
        // down before memory is set aside for it.
        _in.Require(count, elementBytes);
        DynamicList items;
        items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) items.push_back(read());
        return DynamicArray(ElementType::Of(kind), std::move(items));
    }
    DynamicValue ReadSpecial(std::uint8_t first) {
        switch (first) {
            case DateTimeByte: return Detail::FromSecondsSince(Detail::Epoch1980, _in.LittleEndian<std::uint32_t>());
            case Vector2Byte: case Vector3Byte: case Vector4Byte: return Vector(first - Vector2Byte + 2);
            case Color32Byte: return ReadColor32();
            case BooleanArray: {
                std::size_t count = ArrayCount();
                const std::uint8_t* bits = _in.Take((count + 7) / 8);
                DynamicList items;
                items.reserve(count);
                // The mask mirrors the writer's: item 9 is in the second byte under 0x40.
                for (std::size_t i = 0; i < count; ++i) items.emplace_back((bits[i / 8] & (0x80 >> (i % 8))) != 0);
                return DynamicArray(ElementType::Of(ValueKind::Boolean), std::move(items));
            }
            case ByteArray: return PackedArray(ValueKind::UInt8, 1, [&] { return DynamicValue(_in.Byte()); });
            case Int32Array:
                // One byte is the least an integer can take, so the check on the count uses that;
                // longer heads are checked as they are read.
                return PackedArray(ValueKind::Int32, 1, [&] {
                    std::uint8_t head = _in.Byte();
                    std::uint32_t argument = std::uint32_t(Argument(head & 0x1F));
                    if ((head & 0xE0) == Positive) return DynamicValue(std::int32_t(argument));
                    if ((head & 0xE0) == Negative) return DynamicValue(std::int32_t(~argument));
                    throw DecodeError("BOR: an integer array holds a non-integer head");
                });
            case Float32Array: return PackedArray(ValueKind::Float32, 4, [&] { return DynamicValue(Float()); });
            case Vector2Array: case Vector3Array: case Vector4Array: {
                int floats = first - Vector2Array + 2;
                // Relies on Vector2, Vector3 and Vector4 following one another in ValueKind, just
                // as their type bytes do.
                return PackedArray(ValueKind(int(ValueKind::Vector2) + floats - 2), std::size_t(4 * floats),
                                   [&] { return Vector(floats); });
            }
            case Color32Array: return PackedArray(ValueKind::Color32, 4, [&] { return DynamicValue(ReadColor32()); });
            case FalseByte: return false;
            case TrueByte: return true;
            case Float32Byte: return Float();
            case Float64Byte: return _in.LittleEndian<double>();
            default: return {};  // 0xF8 null and the unassigned special bytes
        }
    }

    ByteReader _in;
    Detail::TextRingReader _ring;
    int _depth = 0;
};

}  // namespace

std::vector<std::uint8_t> BOR::Encode(const DynamicValue& value) { return Writer().Write(value); }

DynamicValue BOR::Decode(std::span<const std::uint8_t> data) {
    // No bytes at all decode to null, without a Reader that would expect the leading byte.
    if (data.empty()) return {};
    return Reader(data).ReadValue();
}

}  // namespace Utils::Encoding
