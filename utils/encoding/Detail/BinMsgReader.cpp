/*
 * Decodes the BinMsg format into DynamicValue trees. ReadValue looks at one byte: below 32 it is a
 * tag for a single value, otherwise its top three bits choose text, array, list or map and the
 * rest starts a count. Texts and records read in full receive numbers in reading order, and later
 * references name them by number, so reading must follow the stream exactly. Type descriptors for
 * arrays may themselves contain record type names, which pass through the same numbering.
 */
#include "utils/encoding/Detail/BinMsgReader.h"

#include <algorithm>
#include <string>

#include "utils/encoding/BinMsg.h"
#include "utils/encoding/Detail/BinMsgTags.h"
#include "utils/encoding/Detail/BinMsgWriter.h"
#include "utils/encoding/Detail/ReadContainers.h"
#include "utils/encoding/Detail/Seconds.h"
#include "utils/encoding/Detail/Utf.h"
#include "utils/encoding/Record.h"
#include "utils/encoding/RecordType.h"
#include "utils/encoding/RecordTypeRegistry.h"

namespace Utils::Encoding::Detail {
namespace Tags = BinMsgTags;
namespace {

constexpr std::size_t HeaderSize = 6;

// Fixed-payload kinds by tag (the inverse of FixedTag), Null for other tags.
ValueKind FixedKind(std::uint8_t tag) {
    // The table is built once from FixedTag, so the two directions cannot drift apart. FixedTag
    // gives 0 for kinds without a tag of their own. Slots left alone keep enumerator value 0,
    // which has to be Null for the test in the callers to work.
    static const auto table = [] {
        std::array<ValueKind, 32> kinds{};
        for (int k = 0; k <= int(ValueKind::Record); ++k)
            if (std::uint8_t t = FixedTag(ValueKind(k))) kinds[t] = ValueKind(k);
        return kinds;
    }();
    // Array markers and descriptors can be above 31, hence the bounds test.
    return tag < table.size() ? table[tag] : ValueKind::Null;
}

// Must agree with the bytes ReadPayload takes for the same kind, as packed arrays use it to check
// their count before reserving memory.
std::size_t PayloadSize(ValueKind kind) {
    switch (kind) {
        case ValueKind::UInt8: return 1;
        case ValueKind::Char: case ValueKind::Int16: case ValueKind::UInt16: return 2;
        case ValueKind::Float32: case ValueKind::DateTime: case ValueKind::Color: case ValueKind::Color32: return 4;
        case ValueKind::Int64: case ValueKind::UInt64: case ValueKind::Float64: case ValueKind::Vector2: return 8;
        case ValueKind::Vector3: return 12;
        case ValueKind::Vector4: case ValueKind::Rect: return 16;
        default: return 1;
    }
}

}  // namespace

// The caller must supply at least the two bytes read here directly. They give the table sizes in
// steps of 256: a byte of 0 means 256 numbers and 255 means 65536. Values start after the header.
BinMsgReader::BinMsgReader(std::span<const std::uint8_t> data, const RecordTypeRegistry* records)
    : _data(data),
      _in(data, HeaderSize),
      _registry(records),
      _stringCapacity((std::size_t(data[0]) + 1) * 256),
      _recordCapacity((std::size_t(data[1]) + 1) * 256) {}

DynamicValue BinMsgReader::ReadValue() {
    DepthGuard guard(_depth);
    std::uint8_t first = _in.Byte();
    if (first < 32) return ReadTagged(first);
    // The count is read before the code is examined, so the count bytes are consumed for the
    // unwritten codes too.
    std::uint32_t count = ReadCount(first);
    switch (first & 0xE0) {
        case Tags::AsciiText: case Tags::Text: return ReadText(first & 0xE0, count);
        case Tags::ArrayLike: return ReadArrayLike(count);
        case Tags::List: return ReadItems(_in, count, [&] { return ReadValue(); });
        case Tags::Map: return ReadEntries(_in, count, [&] { return ReadValue(); });
        default: return {};  // codes 0xA0 and 0xE0 are not written; their prefix reads as null
    }
}

// Decodes a count of 4, 11, 18 or 26 bits, chosen by the low five bits of the first byte. With 17
// there and 0x2C next, the result is (1 << 8) | 44 = 300. With 25 followed by 00 10 it is 65552.
// The extra bytes come high byte first, unlike the little-endian payloads.
std::uint32_t BinMsgReader::ReadCount(std::uint8_t first) {
    std::uint32_t b = first & 0x1F;
    if (b < 16) return b;
    if (b < 24) return ((b & 7) << 8) | _in.Byte();
    std::uint32_t count = b & 3;
    for (int i = 0, extra = b < 28 ? 2 : 3; i < extra; ++i) count = (count << 8) | _in.Byte();
    return count;
}

// Reads a value without its tag. ReadTagged calls it after a tag, and packed arrays call it
// repeatedly after a single marker.
DynamicValue BinMsgReader::ReadPayload(ValueKind kind) {
    switch (kind) {
        case ValueKind::UInt8: return _in.Byte();
        case ValueKind::Char: return _in.LittleEndian<char16_t>();
        case ValueKind::Int16: return _in.LittleEndian<std::int16_t>();
        case ValueKind::UInt16: return _in.LittleEndian<std::uint16_t>();
        case ValueKind::Int64: return _in.LittleEndian<std::int64_t>();
        case ValueKind::UInt64: return _in.LittleEndian<std::uint64_t>();
        case ValueKind::Float32: return _in.LittleEndian<float>();
        case ValueKind::Float64: return _in.LittleEndian<double>();
        case ValueKind::DateTime: return FromSecondsSince(Epoch1980, _in.LittleEndian<std::uint32_t>());
        // Braced initialisers evaluate in order, so the floats are read left to right.
        case ValueKind::Vector2: return Vector2{Float(), Float()};
        case ValueKind::Vector3: return Vector3{Float(), Float(), Float()};
        case ValueKind::Vector4: return Vector4{Float(), Float(), Float(), Float()};
        case ValueKind::Rect: return Rect{Float(), Float(), Float(), Float()};
        case ValueKind::Color: {
            const std::uint8_t* p = _in.Take(4);
            // Bytes map to the range 0 to 1, so 51 becomes 0.2 and 255 becomes 1.
            return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        }
        case ValueKind::Color32: {
            const std::uint8_t* p = _in.Take(4);
            return Color32{p[0], p[1], p[2], p[3]};
        }
        default: return {};
    }
}

DynamicValue BinMsgReader::ReadTagged(std::uint8_t tag) {
    if (ValueKind kind = FixedKind(tag); kind != ValueKind::Null) return ReadPayload(kind);
    switch (tag) {
        case Tags::True: return true;
        case Tags::False: return false;
        // The one-byte form is unsigned and holds 0 to 255, while the two-byte form is signed. So
        // -1 needs at least the short form.
        case Tags::Int32Byte: return std::int32_t(_in.Byte());
        case Tags::Int32Short: return std::int32_t(_in.LittleEndian<std::int16_t>());
        case Tags::Int32: return _in.LittleEndian<std::int32_t>();
        case Tags::UInt32Short: return std::uint32_t(_in.LittleEndian<std::uint16_t>());
        case Tags::UInt32: return _in.LittleEndian<std::uint32_t>();
        case Tags::QuaternionOrBounds: {
            // Two kinds share this tag and the next byte tells them apart. Any other value there
            // gives null with no floats read.
            std::uint8_t sub = _in.Byte();
            if (sub == Tags::QuaternionSubKind) return Quaternion{Float(), Float(), Float(), Float()};
            if (sub != Tags::BoundsSubKind) return {};
            Vector3 center{Float(), Float(), Float()};
            Vector3 size{Float(), Float(), Float()};
            return Bounds(center, size);  // extents = size x 0.5
        }
        case Tags::RecordReference: return RecordReference(ReadInteger());
        case Tags::Record: return ReadRecord();
        case Tags::LongStringReference: return StringReference(_in.LittleEndian<std::uint16_t>());
        case Tags::ShortStringReference: case Tags::ShortStringReference + 1: case Tags::ShortStringReference + 2:
        case Tags::ShortStringReference + 3:
            // The tag supplies bits 8 and 9 of the number, which reaches 1023: the third of the
            // four tags followed by 5 means 2 x 256 + 5 = 517.
            return StringReference(((tag - Tags::ShortStringReference) << 8) | _in.Byte());
        default: return {};  // null and the unused tag 26
    }
}

// Reads a tagged integer where the format allows nothing else, such as lengths, field counts and
// record numbers. The result can be negative, so callers check the sign themselves.
std::int32_t BinMsgReader::ReadInteger() {
    switch (std::uint8_t tag = _in.Byte()) {
        case Tags::Int32Byte: return _in.Byte();
        case Tags::Int32Short: return _in.LittleEndian<std::int16_t>();
        case Tags::Int32: return _in.LittleEndian<std::int32_t>();
        default: throw DecodeError("BinMsg: expected an integer, found tag " + std::to_string(tag));
    }
}

std::u16string BinMsgReader::DecodeText(ByteReader& in, std::uint8_t code, std::uint32_t count) {
    // The count is in UTF-16 units and a unit takes at least one byte, so this bounds the
    // allocation below. Non-ASCII texts may still run out of bytes later.
    in.Require(count, 1);
    if (code == Tags::AsciiText) return FromAscii(in.Take(count), count);
    std::u16string text(count, u'\0');
    // Units are decoded one by one in one, two or three bytes, so a surrogate pair is stored as
    // two three-byte sequences. C3 A9 gives (3 << 6) | 0x29 = 0xE9, and E4 B8 96 gives 0x4E16.
    for (char16_t& unit : text) {
        std::uint8_t lead = in.Byte();
        if (lead < 0x80) {
            unit = lead;
        } else if (lead < 0xE0) {
            unit = char16_t(((lead & 0x3F) << 6) | (in.Byte() & 0x3F));
        } else {
            // The second byte gets its own statement because the operands of | have no fixed order
            // of evaluation, and two reads in one expression could swap.
            std::uint8_t b2 = in.Byte();
            unit = char16_t(((lead & 0x0F) << 12) | ((b2 & 0x3F) << 6) | (in.Byte() & 0x3F));
        }
    }
    return text;
}

DynamicValue BinMsgReader::ReadText(std::uint8_t code, std::uint32_t count) {
    // Taken before decoding, so that it marks the first content byte. The head is not read again,
    // which is why count and code are stored with the position.
    std::size_t position = _in.position();
    std::u16string text = DecodeText(_in, code, count);
    // Texts of 1 to 255 units take the next number until the format's maximum is reached; empty
    // and longer ones take none. Names of types and fields come through here as well. Changing
    // this condition shifts the numbers that follow.
    if (count >= 1 && count <= 255 && _strings.size() < BinMsg::MaxNumberedStrings) {
        if (_strings.size() >= _stringCapacity)
            throw DecodeError("BinMsg: more numbered strings than the header's table holds");
        _strings.push_back({position, count, code});
    }
    return text;
}

DynamicValue BinMsgReader::StringReference(std::uint32_t number) const {
    if (number >= _stringCapacity) throw DecodeError("BinMsg: string number " + std::to_string(number) + " outside the table");
    // A number inside the table that no text has taken yet reads as null, whereas one beyond the
    // table is an error.
    if (number >= _strings.size()) return {};
    // Decoded again from where it was read in full: cheaper than keeping a copy of every text.
    const NumberedText& numbered = _strings[number];
    // A separate reader leaves the position of the main one alone, and decoding this way assigns
    // no new number.
    ByteReader in(_data, numbered.position);
    return DecodeText(in, numbered.code, numbered.count);
}

// Going through ReadValue lets a name be a full text or a reference. A reference to a number not
// yet taken arrives as null and is refused here.
std::u16string BinMsgReader::ReadTextValue() {
    DynamicValue value = ReadValue();
    auto* text = value.TryAs<std::u16string>();
    if (!text) throw DecodeError("BinMsg: expected a text, found " + value.ToString());
    return std::move(*text);
}

// Both names are read, assembly first, even when the type is already cached, since they are part
// of the stream. Without a registry no type can be resolved.
std::shared_ptr<const RecordType> BinMsgReader::ResolveRecordType() {
    std::u16string assemblyName = ReadTextValue();
    std::u16string typeName = ReadTextValue();
    auto key = std::make_pair(std::move(assemblyName), std::move(typeName));
    auto cached = _typeCache.find(key);
    if (cached != _typeCache.end()) return cached->second;
    auto type = _registry ? _registry->Find(key.first, key.second) : nullptr;
    if (!type) throw DecodeError("BinMsg: unknown record type " + ToUtf8(key.second) + ", " + ToUtf8(key.first));
    // The key is moved last, because the lookup and the error message above still need it.
    _typeCache.emplace(std::move(key), type);
    return type;
}

DynamicValue BinMsgReader::ReadRecord() {
    auto type = ResolveRecordType();
    std::int32_t fieldCount = ReadInteger();
    if (fieldCount < 0) throw DecodeError("BinMsg: negative field count");
    // A field has a name and a value of at least one byte each.
    _in.Require(std::uint32_t(fieldCount), 2);
    auto record = Record::Create(type);
    for (std::int32_t i = 0; i < fieldCount; ++i) {
        std::u16string name = ReadTextValue();
        DynamicValue value = ReadValue();
        // A null leaves the field as Record::Create set it.
        if (!value.IsNull()) record->Set(name, std::move(value));
    }
    // Unlike the string table, this one doubles when full: the 257th record raises a capacity of
    // 256 to 512. That also widens the range RecordReference accepts.
    if (_records.size() == _recordCapacity) _recordCapacity *= 2;
    // A record gets its number after its fields are read, so inner records come first: an outer
    // record with one inner record is number 1 and the inner one 0. Adding it earlier would
    // renumber both.
    _records.push_back(record);
    return record;
}

DynamicValue BinMsgReader::RecordReference(std::int32_t number) const {
    if (number < 0 || std::size_t(number) >= _recordCapacity)
        throw DecodeError("BinMsg: record number " + std::to_string(number) + " outside the table");
    // This also covers a reference to a record whose fields are still being read, as it has no
    // number yet.
    if (std::size_t(number) >= _records.size()) return {};
    return _records[std::size_t(number)];
}

// Items carry their own tags here and are checked one at a time, so a misfit stops reading at
// once.
DynamicList BinMsgReader::ReadElements(std::uint64_t count, const ElementType& type) {
    return ReadItems(_in, count, [&] {
        DynamicValue item = ReadValue();
        if (!type.Accepts(item)) throw DecodeError("BinMsg: array item " + item.ToString() + " does not fit the element type");
        return item;
    });
}

DynamicValue BinMsgReader::ReadArrayLike(std::uint32_t count) {
    std::uint8_t marker = _in.Byte();
    switch (marker) {
        case Tags::True: {
            // Take fails on a count beyond the data, so the reserve below is bounded. Just the
            // byte 1 counts as true.
            const std::uint8_t* bytes = _in.Take(count);
            DynamicList items;
            items.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i) items.emplace_back(bytes[i] == 1);
            return DynamicArray(ElementType::Of(ValueKind::Boolean), std::move(items));
        }
        case Tags::Int32: {
            // These items are not packed: each has a tag and at least one value byte, as
            // ReadInteger expects.
            _in.Require(count, 2);
            DynamicList items;
            items.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i) items.emplace_back(ReadInteger());
            return DynamicArray(ElementType::Of(ValueKind::Int32), std::move(items));
        }
        case Tags::UInt8: case Tags::Float32: case Tags::Vector2: case Tags::Vector3: case Tags::Color: case Tags::Color32: {
            ValueKind kind = FixedKind(marker);
            // The marker stands for the whole array and bare payloads follow, so three Vector3
            // items need 36 bytes.
            _in.Require(count, PayloadSize(kind));
            DynamicList items;
            items.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i) items.push_back(ReadPayload(kind));
            return DynamicArray(ElementType::Of(kind), std::move(items));
        }
        case Tags::UntypedArray: case Tags::TextArray: {
            ElementType type = ElementType::Of(marker == Tags::TextArray ? ValueKind::Text : ValueKind::Null);
            DynamicList items = ReadElements(count, type);
            return DynamicArray(std::move(type), std::move(items));
        }
        case Tags::MultiArrayBase + 2: case Tags::MultiArrayBase + 3: case Tags::MultiArrayBase + 4:
            // The count in the head is the first length; the marker's offset is the number of
            // dimensions.
            return ReadMultiArray(count, marker - Tags::MultiArrayBase);
        case Tags::Queue: return DynamicValue::Queue(ReadElements(count, {}));
        case Tags::Stack: return DynamicValue::Stack(ReadElements(count, {}));
        default: break;
    }
    // These markers read as null and nothing after the marker is consumed.
    if ((marker >= 36 && marker <= 38) || (marker >= 41 && marker <= 47)) return {};
    // Any other marker is itself the first byte of a type descriptor, so it is handed on instead
    // of reading a new byte.
    ElementType type = ReadDescriptor(marker);
    DynamicList items = ReadElements(count, type);
    return DynamicArray(std::move(type), std::move(items));
}

// The remaining lengths come first, then the element type, then the items in one flat run. A count
// has at most 26 bits, so it fits the signed length.
DynamicValue BinMsgReader::ReadMultiArray(std::uint32_t count, int rank) {
    std::vector<std::int32_t> lengths{std::int32_t(count)};
    for (int d = 1; d < rank; ++d) {
        std::int32_t length = ReadInteger();
        if (length < 0) throw DecodeError("BinMsg: negative array length");
        lengths.push_back(length);
    }
    ElementType type = ReadDescriptor(_in.Byte());
    DynamicList items = ReadElements(DynamicArray::ElementCount(lengths), type);
    return DynamicArray(std::move(type), std::move(lengths), std::move(items));
}

// Reads an element type, which can span several bytes. The different integer widths collapse into
// one kind, because width is a matter of how a value is stored. Unknown bytes throw here, while
// ReadTagged returns null for an unknown tag.
ElementType BinMsgReader::ReadDescriptor(std::uint8_t first) {
    if (ValueKind kind = FixedKind(first); kind != ValueKind::Null) return ElementType::Of(kind);
    switch (first) {
        case Tags::UntypedArray: return {};
        case Tags::True: return ElementType::Of(ValueKind::Boolean);
        case Tags::Int32Byte: case Tags::Int32Short: case Tags::Int32: return ElementType::Of(ValueKind::Int32);
        case Tags::UInt32Short: case Tags::UInt32: return ElementType::Of(ValueKind::UInt32);
        case Tags::QuaternionOrBounds: {
            std::uint8_t sub = _in.Byte();
            if (sub == Tags::BoundsSubKind) return ElementType::Of(ValueKind::Bounds);
            if (sub == Tags::QuaternionSubKind) return ElementType::Of(ValueKind::Quaternion);
            throw DecodeError("BinMsg: unknown type descriptor 23 " + std::to_string(sub));
        }
        case Tags::TextArray: return ElementType::Of(ValueKind::Text);
        case Tags::MapType: return ElementType::Of(ValueKind::Map);
        case Tags::ListType: return ElementType::Of(ValueKind::List);
        case Tags::QueueType: return ElementType::Of(ValueKind::Queue);
        case Tags::StackType: return ElementType::Of(ValueKind::Stack);
        // Two names follow, read as ordinary texts, so they can take string numbers or be
        // references.
        case Tags::RecordType: case Tags::RecordTypeAlternate: return ElementType::RecordOf(ResolveRecordType());
        case Tags::ArrayTypeBase + 1: case Tags::ArrayTypeBase + 2: case Tags::ArrayTypeBase + 3:
        case Tags::ArrayTypeBase + 4: {
            // An array of arrays recurses without passing through ReadValue, so the nesting is
            // counted here, on the same counter.
            DepthGuard guard(_depth);
            ElementType element = ReadDescriptor(_in.Byte());
            return ElementType::ArrayOf(std::move(element), first - Tags::ArrayTypeBase);
        }
        default: throw DecodeError("BinMsg: unknown type descriptor " + std::to_string(first));
    }
}

}  // namespace Utils::Encoding::Detail
