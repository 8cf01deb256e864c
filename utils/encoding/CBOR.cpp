/*
 * Turns a DynamicValue tree into CBOR bytes and back. The Writer walks the tree recursively,
 * putting a head before the content of integers, texts, lists and maps. The Reader recurses the
 * same way, splitting a first byte into major type and additional information. Both sides keep a
 * ring of recent short ASCII texts, and a back-reference is a distance into it, so the two rings
 * must take in the same texts in the same order. A Writer or Reader serves one call, which starts
 * its ring empty.
 */
#include "utils/encoding/CBOR.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "utils/encoding/Detail/ByteReader.h"
#include "utils/encoding/Detail/ByteWriter.h"
#include "utils/encoding/Detail/ReadContainers.h"
#include "utils/encoding/Detail/TextRing.h"
#include "utils/encoding/Detail/Utf.h"
#include "utils/encoding/Detail/WriteContainers.h"

namespace Utils::Encoding {
namespace {

enum Major : std::uint8_t {
    Unsigned = 0, Negative = 1, ByteString = 2, TextString = 3, Array = 4, Map = 5, Tag = 6, Simple = 7,
};
// These are whole first bytes of major type 7, whose top three bits are set: 0xF4 is 7 << 5 plus
// 20. Back-references share that space, starting at 0xE0.
enum : std::uint8_t {
    FalseByte = 0xF4, TrueByte = 0xF5, NullByte = 0xF6, HalfByte = 0xF9, FloatByte = 0xFA, DoubleByte = 0xFB,
    BreakByte = 0xFF, OneByteSimple = 0xF8, ShortReferenceBase = 0xE0,
};
constexpr std::uint8_t Indefinite = 31;
constexpr std::size_t InitialCapacity = 6144;
// A distance of 19 gives 0xE0 + 19 = 0xF3, the last one-byte reference. A distance of 20 would
// give 0xF4, which is false, so it takes the two-byte form.
constexpr std::size_t ShortReferenceLimit = 20;  // simple values 20-23 keep their standard meaning

// Both sides decide ring entry with this range, so changing it breaks references in data already
// written. The writer passes UTF-16 units and the reader passes bytes, which agree for ASCII.
bool RingEligible(std::size_t length) { return length >= 2 && length <= 63; }

class Writer {
public:
    explicit Writer(bool stringReferences) : _stringReferences(stringReferences) {}

    std::vector<std::uint8_t> Write(const DynamicValue& root) {
        WriteValue(root);
        return _out.Take();
    }

private:
    void Head(std::uint8_t major, std::uint64_t argument) {
        // Arguments below 24 sit in the low five bits of the head; larger ones follow it in
        // big-endian order. 100 becomes 18 64.
        _out.Head(std::uint8_t(major << 5), argument, 24, std::endian::big);
    }
    void Text(std::u16string_view text) {
        bool ascii = Detail::IsAscii(text);
        bool ringed = _stringReferences && ascii && RingEligible(text.size());
        if (ringed) {
            // A hit gives the distance back, with 1 for the newest text, and leaves the ring as it
            // was. A miss gives 0 and adds the text, which is then written in full below, where
            // the reader adds it too.
            if (std::size_t distance = _ring.FindOrAdd(text, Detail::TextIndex::Hash(text))) {
                if (distance < ShortReferenceLimit) {
                    _out.Byte(std::uint8_t(ShortReferenceBase + distance));
                } else {
                    _out.Byte(OneByteSimple);
                    _out.Byte(std::uint8_t(distance));
                }
                return;
            }
        }
        if (ascii) {
            Head(TextString, text.size());
            Detail::WriteAscii(text, _out.Extend(text.size()));
        } else {
            // The head precedes the text and counts UTF-8 bytes, not UTF-16 units, so the length
            // is worked out first. For ASCII the two counts are equal.
            std::size_t length = Detail::Utf8Length(text);
            Head(TextString, length);
            Detail::WriteUtf8(text, _out.Extend(length));
        }
    }
    void WriteValue(const DynamicValue& value) {
        switch (value.kind()) {
            case ValueKind::Int32: {
                std::int32_t v = value.As<std::int32_t>();
                if (v >= 0) {
                    Head(Unsigned, std::uint64_t(v));
                } else {
                    // CBOR stores a negative n as -1 - n, so -500 is written with argument 499 (39
                    // 01 F3) and INT32_MIN with 2147483647.
                    Head(Negative, std::uint64_t(-1 - std::int64_t(v)));
                }
                return;
            }
            case ValueKind::Boolean: _out.Byte(value.As<bool>() ? TrueByte : FalseByte); return;
            case ValueKind::Float32: case ValueKind::Float64: {
                float f = value.Is<float>() ? value.As<float>() : static_cast<float>(value.As<double>());
                _out.Byte(FloatByte);
                _out.BigEndian(f);
                return;
            }
            case ValueKind::Text: Text(value.As<std::u16string>()); return;
            case ValueKind::Map:
                // The helper reaches the output solely through these two callbacks: the first
                // writes the head with the entry count, the second recurses for the contents.
                Detail::WriteMap(value.As<DynamicMap>(), [&](std::size_t n) { Head(Map, n); }, [&](const DynamicValue& v) { WriteValue(v); });
                return;
            case ValueKind::List:
                Detail::WriteList(value.As<DynamicList>(), [&](std::size_t n) { Head(Array, n); }, [&](const DynamicValue& v) { WriteValue(v); });
                return;
            default: _out.Byte(NullByte); return;
        }
    }

    bool _stringReferences;
    Detail::ByteWriter _out{InitialCapacity};
    Detail::TextRingWriter _ring;
};

// Expands a 16-bit float: 1 sign bit, 5 exponent bits, 10 mantissa bits. 0x3C00 has exponent 15
// and mantissa 0, giving 1024 x 2^-10 = 1. Exponent 0 has no implicit leading bit, so 0x0001 is
// 2^-24. The sign goes on last, which also covers zero and infinity.
float HalfToFloat(std::uint16_t half) {
    int exponent = (half >> 10) & 0x1F;
    int mantissa = half & 0x3FF;
    float value = exponent == 0    ? std::ldexp(float(mantissa), -24)
                  : exponent == 31 ? (mantissa == 0 ? std::numeric_limits<float>::infinity()
                                                    : std::numeric_limits<float>::quiet_NaN())
                                   : std::ldexp(float(mantissa + 1024), exponent - 25);
    return (half & 0x8000) ? -value : value;
}

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> data) : _in(data) {}

    DynamicValue ReadValue() {
        // Nested items come back through this method, so the guard bounds the recursion that
        // hostile or damaged nesting could cause.
        Detail::DepthGuard guard(_depth);
        std::uint8_t first = _in.Byte();
        std::uint8_t major = first >> 5;
        std::uint8_t info = first & 0x1F;
        // Major type 7 must branch off before Argument, because its information 24 to 27 selects a
        // kind of value and not the width of a count.
        if (major == Simple) return ReadSimple(first, info);
        bool indefinite = info == Indefinite;
        if (indefinite && major != ByteString && major != TextString && major != Array && major != Map)
            throw DecodeError("CBOR: indefinite length on major type " + std::to_string(major));
        std::uint64_t argument = indefinite ? 0 : Argument(info);
        switch (major) {
            case Unsigned:
                // The narrowest signed kind that holds the number wins: 2147483647 reads as
                // 32-bit, 2147483648 as 64-bit. Unsigned 64-bit is left for values above
                // INT64_MAX.
                if (argument <= std::uint64_t(INT32_MAX)) return std::int32_t(argument);
                if (argument <= std::uint64_t(INT64_MAX)) return std::int64_t(argument);
                return argument;
            case Negative:
                if (argument <= std::uint64_t(INT32_MAX)) return std::int32_t(-1 - std::int64_t(argument));
                if (argument <= std::uint64_t(INT64_MAX)) return std::int64_t(-1 - std::int64_t(argument));
                // Below -2^63 no integer kind holds it: read as the format reads wide arguments,
                // only the low four bytes count and the result is a 32-bit integer.
                return std::int32_t(std::uint32_t(UINT32_MAX - std::uint32_t(argument)));
            case ByteString: case TextString: return ReadText(major, indefinite, argument);
            case Array: {
                if (!indefinite) return Detail::ReadItems(_in, argument, [&] { return ReadValue(); });
                DynamicList items;
                while (!AtBreak()) items.push_back(ReadValue());
                return items;
            }
            case Map: {
                if (!indefinite) {
                    // An entry takes at least one byte for its key and one for its value, so an
                    // impossible count is refused before memory is reserved for it.
                    _in.Require(argument, 2);
                    DynamicMap map;
                    map.Reserve(std::size_t(std::min(argument, Detail::MaxReserve)));
                    for (std::uint64_t i = 0; i < argument; ++i) ReadEntry(map);
                    return map;
                }
                DynamicMap map;
                while (!AtBreak()) ReadEntry(map);
                return map;
            }
            default:  // Tag: the content is read (its texts keep the ring in step) and dropped
                ReadValue();
                return {};
        }
    }

private:
    std::uint64_t Argument(std::uint8_t info) {
        // Information 24 to 27 means 1, 2, 4 or 8 argument bytes. Longer forms than needed are
        // accepted: 18 05 reads as 5. Value 31 is handled by the caller before this point.
        switch (info) {
            case 24: return _in.Byte();
            case 25: return _in.BigEndian<std::uint16_t>();
            case 26: return _in.BigEndian<std::uint32_t>();
            case 27: return _in.BigEndian<std::uint64_t>();
            default:
                if (info < 24) return info;
                throw DecodeError("CBOR: reserved additional information " + std::to_string(info));
        }
    }
    // Ends an indefinite container at the break byte, which is consumed, or at the end of the data.
    bool AtBreak() {
        // The end must be tested before Peek looks at a byte.
        if (_in.AtEnd()) return true;
        if (_in.Peek() != BreakByte) return false;
        _in.Byte();
        return true;
    }
    void ReadEntry(DynamicMap& map) {
        DynamicValue key = ReadValue();
        if (!key.Is<std::u16string>()) throw DecodeError("CBOR: a map key is not a text: " + key.ToString());
        map.Append(std::move(key), ReadValue());
    }
    // Definite: argument bytes. Indefinite: the bytes up to the next 0xFF (or the end), which
    // is skipped. Texts that are ASCII and 2 to 63 long enter the ring, as the writer puts them.
    DynamicValue ReadText(std::uint8_t major, bool indefinite, std::uint64_t argument) {
        std::size_t length;
        if (indefinite) {
            // 0xFF never occurs in valid UTF-8, so it cannot cut such a text short.
            length = _in.LengthUntil(BreakByte);
        } else {
            _in.Require(argument, 1);
            length = std::size_t(argument);
        }
        const std::uint8_t* bytes = _in.Take(length);
        if (indefinite && !_in.AtEnd()) _in.Byte();
        std::u16string text = Detail::FromUtf8(bytes, length);
        // This test has to match the one in Writer::Text. Comparing the decoded size with the byte
        // length keeps the limits the same on both sides; byte strings stay out because the writer
        // produces none.
        if (major == TextString && RingEligible(length) && text.size() == length && Detail::IsAscii(text)) _ring.Add(text);
        return text;
    }
    DynamicValue Reference(std::uint64_t distance) const {
        const std::u16string* text = _ring.At(distance);
        return text ? DynamicValue(*text) : DynamicValue();
    }
    DynamicValue ReadSimple(std::uint8_t first, std::uint8_t info) {
        // Covers first bytes 0xE0 to 0xF3. A reference does not add its text to the ring again,
        // just as a hit in the writer does not.
        if (info < ShortReferenceLimit) return Reference(info);
        switch (first) {
            case OneByteSimple: return _in.AtEnd() ? DynamicValue() : Reference(_in.Byte());
            case FalseByte: return false;
            case TrueByte: return true;
            case HalfByte: return HalfToFloat(_in.BigEndian<std::uint16_t>());
            case FloatByte: return _in.BigEndian<float>();
            case DoubleByte: return _in.BigEndian<double>();
            default: return {};  // null, undefined and the other simple values
        }
    }

    Detail::ByteReader _in;
    Detail::TextRingReader _ring;
    int _depth = 0;
};

}  // namespace

std::vector<std::uint8_t> CBOR::Encode(const DynamicValue& value, bool stringReferences) {
    return Writer(stringReferences).Write(value);
}

DynamicValue CBOR::Decode(std::span<const std::uint8_t> data) {
    if (data.empty()) return {};
    // Bytes after the first item are not looked at.
    return Reader(data).ReadValue();
}

}  // namespace Utils::Encoding
