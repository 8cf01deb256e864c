#include "utils/encoding/Detail/BinMsgWriter.h"

#include <algorithm>
#include <string>

#include "utils/encoding/BinMsg.h"
#include "utils/encoding/Detail/BinMsgTags.h"
#include "utils/encoding/Detail/Seconds.h"
#include "utils/encoding/Detail/Utf.h"
#include "utils/encoding/Detail/WriteContainers.h"
#include "utils/encoding/Record.h"
#include "utils/encoding/RecordType.h"

namespace Utils::Encoding::Detail {
namespace Tags = BinMsgTags;
namespace {

constexpr std::size_t HeaderSize = 6;
constexpr std::size_t MaxCount = 67108863;
constexpr std::uint32_t MaxHeaderRecords = 65535;

// Channel x 255, truncated toward zero, low 8 bits.
std::uint8_t ColorByte(float channel) {
    float scaled = channel * 255.0f;
    if (!(scaled > -2147483648.0f && scaled < 2147483648.0f)) return 0;
    return static_cast<std::uint8_t>(static_cast<std::int32_t>(scaled));
}

}  // namespace

// The tag of kinds written as a tag and a fixed-size payload; it is also their type descriptor
// and, for arrays, their packed-element marker. 0 for other kinds.
std::uint8_t FixedTag(ValueKind kind) {
    switch (kind) {
        case ValueKind::UInt8: return Tags::UInt8;
        case ValueKind::Char: return Tags::Char;
        case ValueKind::Int16: return Tags::Int16;
        case ValueKind::UInt16: return Tags::UInt16;
        case ValueKind::Int64: return Tags::Int64;
        case ValueKind::UInt64: return Tags::UInt64;
        case ValueKind::Float32: return Tags::Float32;
        case ValueKind::Float64: return Tags::Float64;
        case ValueKind::DateTime: return Tags::DateTime;
        case ValueKind::Vector2: return Tags::Vector2;
        case ValueKind::Vector3: return Tags::Vector3;
        case ValueKind::Vector4: return Tags::Vector4;
        case ValueKind::Color: return Tags::Color;
        case ValueKind::Color32: return Tags::Color32;
        case ValueKind::Rect: return Tags::Rect;
        default: return 0;
    }
}

namespace {

bool HasDescriptor(const ElementType& type) {
    switch (type.kind) {
        case ValueKind::Int8: case ValueKind::Enum: return false;
        case ValueKind::Record: return type.record != nullptr;
        case ValueKind::Array:
            return type.rank >= 1 && type.rank <= DynamicArray::MaxRank && type.element && HasDescriptor(*type.element);
        default: return true;
    }
}

}  // namespace

BinMsgWriter::BinMsgWriter(std::size_t estimateSize) : _out(estimateSize <= 256 ? 512 : estimateSize + 256) {}

std::vector<std::uint8_t> BinMsgWriter::Write(const DynamicValue& root) {
    std::fill_n(_out.Extend(HeaderSize), HeaderSize, std::uint8_t(0));
    WriteValue(root);
    _out.At(0) = static_cast<std::uint8_t>(_stringCount / 256);
    _out.At(1) = static_cast<std::uint8_t>(std::min(_recordCount, MaxHeaderRecords) / 256);
    return _out.Take();
}

void BinMsgWriter::WriteCount(std::uint8_t code, std::size_t count) {
    if (count <= 15) {
        _out.Byte(std::uint8_t(code | count));
    } else if (count <= 2046) {
        std::uint8_t* out = _out.Extend(2);
        out[0] = std::uint8_t(code | 0x10 | (count >> 8));
        out[1] = std::uint8_t(count);
    } else if (count <= 262143) {
        std::uint8_t* out = _out.Extend(3);
        out[0] = std::uint8_t(code | 0x18 | (count >> 16));
        out[1] = std::uint8_t(count >> 8);
        out[2] = std::uint8_t(count);
    } else if (count <= MaxCount) {
        std::uint8_t* out = _out.Extend(4);
        out[0] = std::uint8_t(code | 0x1C | (count >> 24));
        out[1] = std::uint8_t(count >> 16);
        out[2] = std::uint8_t(count >> 8);
        out[3] = std::uint8_t(count);
    } else {
        throw EncodeError("BinMsg: " + std::to_string(count) + " items do not fit a count prefix");
    }
}

void BinMsgWriter::WriteInt32(std::int32_t value) {
    if (value >= 0 && value <= 255) {
        std::uint8_t* out = _out.Extend(2);
        out[0] = Tags::Int32Byte;
        out[1] = std::uint8_t(value);
    } else if (value >= -32768 && value <= 32767) {
        _out.Byte(Tags::Int32Short);
        _out.LittleEndian(std::int16_t(value));
    } else {
        _out.Byte(Tags::Int32);
        _out.LittleEndian(value);
    }
}

void BinMsgWriter::WriteFloats(std::initializer_list<float> values) {
    for (float value : values) _out.LittleEndian(value);
}

void BinMsgWriter::WriteText(std::u16string_view text) {
    std::size_t n = text.size();
    if (n >= 1 && n <= 255) {
        std::uint64_t hash = TextIndex::Hash(text);
        const std::uint32_t* number = nullptr;
        if (_stringCount < BinMsg::MaxNumberedStrings) {
            auto [stored, inserted] = _strings.Insert(text, hash, _stringCount);
            if (inserted) {
                ++_stringCount;  // written in full below
            } else {
                number = stored;
            }
        } else {
            number = _strings.Find(text, hash);
        }
        if (number) {
            WriteStringReference(*number);
            return;
        }
    }
    if (IsAscii(text)) {
        WriteCount(Tags::AsciiText, n);
        WriteAscii(text, _out.Extend(n));
    } else {
        // Each code unit alone, surrogates included, in one to three bytes.
        WriteCount(Tags::Text, n);
        std::size_t start = _out.position();
        std::uint8_t* out = _out.Extend(3 * n);
        std::uint8_t* p = out;
        for (char16_t u : text) {
            if (u < 0x80) {
                *p++ = std::uint8_t(u);
            } else if (u < 0x800) {
                *p++ = std::uint8_t(0xC0 | (u >> 6));
                *p++ = std::uint8_t(0x80 | (u & 0x3F));
            } else {
                *p++ = std::uint8_t(0xE0 | (u >> 12));
                *p++ = std::uint8_t(0x80 | ((u >> 6) & 0x3F));
                *p++ = std::uint8_t(0x80 | (u & 0x3F));
            }
        }
        _out.Truncate(start + std::size_t(p - out));
    }
}

void BinMsgWriter::WriteStringReference(std::uint32_t number) {
    if (number < 1024) {
        std::uint8_t* out = _out.Extend(2);
        out[0] = std::uint8_t(Tags::ShortStringReference + (number >> 8));
        out[1] = std::uint8_t(number);
    } else {
        std::uint8_t* out = _out.Extend(3);
        out[0] = Tags::LongStringReference;
        out[1] = std::uint8_t(number);
        out[2] = std::uint8_t(number >> 8);
    }
}

void BinMsgWriter::WriteRecord(const Record& record) {
    auto known = _records.find(&record);
    if (known != _records.end()) {
        _out.Byte(Tags::RecordReference);
        WriteInt32(std::int32_t(known->second));
        return;
    }
    if (!_openRecords.insert(&record).second)
        throw EncodeError("BinMsg: record " + ToUtf8(record.type().typeName()) + " contains itself");
    const RecordType& type = record.type();
    _out.Byte(Tags::Record);
    WriteText(type.assemblyName());
    WriteText(type.typeName());
    WriteInt32(std::int32_t(type.fields().size()));
    for (std::size_t i = 0; i < type.fields().size(); ++i) {
        WriteText(type.fields()[i].name);
        WriteValue(record.values()[i]);
    }
    _openRecords.erase(&record);
    _records.emplace(&record, _recordCount++);
}

void BinMsgWriter::WritePayload(const DynamicValue& value) {
    switch (value.kind()) {
        case ValueKind::UInt8: _out.Byte(value.As<std::uint8_t>()); return;
        case ValueKind::Char: _out.LittleEndian(std::uint16_t(value.As<char16_t>())); return;
        case ValueKind::Int16: _out.LittleEndian(value.As<std::int16_t>()); return;
        case ValueKind::UInt16: _out.LittleEndian(value.As<std::uint16_t>()); return;
        case ValueKind::Int64: _out.LittleEndian(value.As<std::int64_t>()); return;
        case ValueKind::UInt64: _out.LittleEndian(value.As<std::uint64_t>()); return;
        case ValueKind::Float32: _out.LittleEndian(value.As<float>()); return;
        case ValueKind::Float64: _out.LittleEndian(value.As<double>()); return;
        case ValueKind::DateTime: _out.LittleEndian(UnsignedSecondsSince(Epoch1980, value.As<DateTime>())); return;
        case ValueKind::Vector2: {
            const Vector2& v = value.As<Vector2>();
            WriteFloats({v.x, v.y});
            return;
        }
        case ValueKind::Vector3: {
            const Vector3& v = value.As<Vector3>();
            WriteFloats({v.x, v.y, v.z});
            return;
        }
        case ValueKind::Vector4: {
            const Vector4& v = value.As<Vector4>();
            WriteFloats({v.x, v.y, v.z, v.w});
            return;
        }
        case ValueKind::Color: {
            const Color& c = value.As<Color>();
            for (float channel : {c.r, c.g, c.b, c.a}) _out.Byte(ColorByte(channel));
            return;
        }
        case ValueKind::Color32: {
            const Color32& c = value.As<Color32>();
            for (std::uint8_t channel : {c.r, c.g, c.b, c.a}) _out.Byte(channel);
            return;
        }
        case ValueKind::Rect: {
            const Rect& r = value.As<Rect>();
            WriteFloats({r.x, r.y, r.width, r.height});
            return;
        }
        default: return;  // kinds without a fixed payload
    }
}

void BinMsgWriter::WriteDescriptor(const ElementType& type) {
    if (std::uint8_t tag = FixedTag(type.kind)) {
        _out.Byte(tag);
        return;
    }
    switch (type.kind) {
        case ValueKind::Null: _out.Byte(Tags::UntypedArray); break;
        case ValueKind::Boolean: _out.Byte(Tags::True); break;
        case ValueKind::Int32: _out.Byte(Tags::Int32); break;
        case ValueKind::UInt32: _out.Byte(Tags::UInt32); break;
        case ValueKind::Bounds: case ValueKind::Quaternion:
            _out.Byte(Tags::QuaternionOrBounds);
            _out.Byte(type.kind == ValueKind::Quaternion ? Tags::QuaternionSubKind : Tags::BoundsSubKind);
            break;
        case ValueKind::Text: _out.Byte(Tags::TextArray); break;
        case ValueKind::Map: _out.Byte(Tags::MapType); break;
        case ValueKind::List: _out.Byte(Tags::ListType); break;
        case ValueKind::Queue: _out.Byte(Tags::QueueType); break;
        case ValueKind::Stack: _out.Byte(Tags::StackType); break;
        case ValueKind::Record:
            _out.Byte(Tags::RecordType);
            WriteText(type.record->assemblyName());
            WriteText(type.record->typeName());
            break;
        case ValueKind::Array:
            _out.Byte(std::uint8_t(Tags::ArrayTypeBase + type.rank));
            WriteDescriptor(*type.element);
            break;
        default: break;  // kinds without a descriptor are excluded by HasDescriptor
    }
}

void BinMsgWriter::WriteArray(const DynamicArray& array) {
    const ElementType& type = array.elementType();
    if (!HasDescriptor(type)) {
        _out.Byte(Tags::Null);
        return;
    }
    const DynamicList& items = array.items();
    if (array.rank() > 1) {
        WriteCount(Tags::ArrayLike, std::size_t(array.lengths()[0]));
        _out.Byte(std::uint8_t(Tags::MultiArrayBase + array.rank()));
        for (int d = 1; d < array.rank(); ++d) WriteInt32(array.lengths()[std::size_t(d)]);
        WriteDescriptor(type);
        for (const DynamicValue& item : items) WriteValue(item);
        return;
    }
    WriteCount(Tags::ArrayLike, items.size());
    switch (type.kind) {
        case ValueKind::Boolean:
            _out.Byte(Tags::True);
            for (const DynamicValue& item : items) _out.Byte(item.As<bool>() ? 1 : 2);
            return;
        case ValueKind::Int32:
            _out.Byte(Tags::Int32);
            for (const DynamicValue& item : items) WriteInt32(item.As<std::int32_t>());
            return;
        case ValueKind::UInt8: case ValueKind::Float32: case ValueKind::Vector2: case ValueKind::Vector3:
        case ValueKind::Color: case ValueKind::Color32:
            _out.Byte(FixedTag(type.kind));
            for (const DynamicValue& item : items) WritePayload(item);
            return;
        case ValueKind::Text:
            _out.Byte(Tags::TextArray);
            for (const DynamicValue& item : items) {
                if (item.IsNull()) throw EncodeError("BinMsg: a text array holds a null item");
                WriteText(item.As<std::u16string>());
            }
            return;
        default:
            WriteDescriptor(type);  // an untyped array's descriptor 0 is the untyped marker
            for (const DynamicValue& item : items) WriteValue(item);
            return;
    }
}

void BinMsgWriter::WriteValue(const DynamicValue& value) {
    if (std::uint8_t tag = FixedTag(value.kind())) {
        _out.Byte(tag);
        WritePayload(value);
        return;
    }
    switch (value.kind()) {
        case ValueKind::Boolean: _out.Byte(value.As<bool>() ? Tags::True : Tags::False); return;
        case ValueKind::Int32: WriteInt32(value.As<std::int32_t>()); return;
        case ValueKind::UInt32: {
            std::uint32_t v = value.As<std::uint32_t>();
            if (v <= 65535) {
                _out.Byte(Tags::UInt32Short);
                _out.LittleEndian(std::uint16_t(v));
            } else {
                _out.Byte(Tags::UInt32);
                _out.LittleEndian(v);
            }
            return;
        }
        case ValueKind::Quaternion: {
            const Quaternion& q = value.As<Quaternion>();
            _out.Byte(Tags::QuaternionOrBounds);
            _out.Byte(Tags::QuaternionSubKind);
            WriteFloats({q.x, q.y, q.z, q.w});
            return;
        }
        case ValueKind::Bounds: {
            const Bounds& b = value.As<Bounds>();
            _out.Byte(Tags::QuaternionOrBounds);
            _out.Byte(Tags::BoundsSubKind);
            WriteFloats({b.center.x, b.center.y, b.center.z, b.extents.x * 2, b.extents.y * 2, b.extents.z * 2});
            return;
        }
        case ValueKind::Text: WriteText(value.As<std::u16string>()); return;
        case ValueKind::Map:
            WriteMap(value.As<DynamicMap>(), [&](std::size_t n) { WriteCount(Tags::Map, n); }, [&](const DynamicValue& v) { WriteValue(v); });
            return;
        case ValueKind::List: case ValueKind::Queue: case ValueKind::Stack: {
            const DynamicList& items = *value.TryItems();
            if (value.kind() == ValueKind::List) {
                WriteCount(Tags::List, items.size());
            } else {
                WriteCount(Tags::ArrayLike, items.size());
                _out.Byte(value.kind() == ValueKind::Queue ? Tags::Queue : Tags::Stack);
            }
            for (const DynamicValue& item : items) WriteValue(item);
            return;
        }
        case ValueKind::Array: WriteArray(value.As<DynamicArray>()); return;
        case ValueKind::Record: {
            const auto& record = value.As<std::shared_ptr<Record>>();
            if (record) {
                WriteRecord(*record);
            } else {
                _out.Byte(Tags::Null);
            }
            return;
        }
        default: _out.Byte(Tags::Null); return;  // null and the kinds without a form
    }
}

}  // namespace Utils::Encoding::Detail
