#include "utils/encoding/Detail/PlistReader.h"

#include <algorithm>
#include <string>

#include "utils/encoding/Detail/Seconds.h"
#include "utils/encoding/Detail/Utf.h"

namespace Utils::Encoding::Detail {
namespace {

constexpr std::size_t TrailerSize = 32;
// What one decode may produce before the graph counts as a decompression bomb: objects, and text
// units plus data bytes, each a fixed allowance plus an amount per byte of the file. Shared objects
// legitimately repeat (writers store a text once and refer to it), but not without bound.
constexpr std::uint64_t ObjectAllowance = 4096, ObjectsPerByte = 16;
constexpr std::uint64_t UnitAllowance = std::uint64_t(1) << 24, UnitsPerByte = 16;

[[noreturn]] void Fail(const std::string& what) { throw DecodeError("Plist: " + what); }

std::uint64_t LowFourBytes(const std::uint8_t* field) {
    return (std::uint64_t(field[4]) << 24) | (std::uint64_t(field[5]) << 16) | (std::uint64_t(field[6]) << 8) | field[7];
}

}  // namespace

PlistReader::PlistReader(std::span<const std::uint8_t> data) {
    if (data.size() < TrailerSize) Fail("data shorter than the trailer");
    const std::uint8_t* trailer = data.data() + data.size() - TrailerSize;
    std::size_t offsetSize = trailer[6];
    _refSize = trailer[7];
    if (offsetSize < 1 || offsetSize > 8 || _refSize < 1 || _refSize > 8) Fail("bad offset or reference size");
    std::uint64_t count = LowFourBytes(trailer + 8);
    std::uint64_t root = LowFourBytes(trailer + 16);
    std::uint64_t table = LowFourBytes(trailer + 24);
    _objects = data.first(data.size() - TrailerSize);
    if (table > _objects.size() || count > (_objects.size() - table) / offsetSize) Fail("offset table outside the data");
    if (root >= count) Fail("root index outside the object table");
    _root = std::int64_t(root);
    ByteReader reader(_objects, std::size_t(table));
    _offsets.reserve(std::size_t(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t offset = reader.BigEndianOfWidth(offsetSize);
        if (offset >= _objects.size()) Fail("object offset outside the data");
        _offsets.push_back(offset);
    }
}

std::int64_t PlistReader::Resolve(std::int64_t index) const { return index < 0 ? _root : index; }

std::uint8_t PlistReader::Marker(std::int64_t index) const {
    if (index < 0 || std::uint64_t(index) >= _offsets.size())
        Fail("object index " + std::to_string(index) + " outside the object table");
    return _objects[std::size_t(_offsets[std::size_t(index)])];
}

std::uint64_t PlistReader::ReadCount(ByteReader& reader, std::uint8_t marker) const {
    if ((marker & 0x0F) != 0x0F) return marker & 0x0F;
    std::uint8_t integer = reader.Byte();
    if ((integer >> 4) != 1 || (integer & 0x0F) > 3) Fail("a count is not an integer object");
    return reader.BigEndianOfWidth(std::size_t(1) << (integer & 0x0F));
}

ByteReader PlistReader::Payload(std::int64_t index, std::uint64_t* count) const {
    Marker(index);  // checks the index
    ByteReader reader(_objects, std::size_t(_offsets[std::size_t(index)]));
    std::uint8_t marker = reader.Byte();
    if (count) *count = ReadCount(reader, marker);
    return reader;
}

std::int64_t PlistReader::Integer(std::int64_t index) const {
    std::uint8_t marker = Marker(index);
    std::size_t exponent = marker & 0x0F;
    if ((marker >> 4) != 1 || exponent > 4) Fail("not an integer object");
    ByteReader reader = Payload(index, nullptr);
    if (exponent == 4) reader.Take(8);  // a 16-byte integer keeps its low half
    std::uint64_t bits = reader.BigEndianOfWidth(std::min<std::size_t>(std::size_t(1) << exponent, 8));
    return std::int64_t(bits);
}

double PlistReader::Real(std::int64_t index) const {
    std::uint8_t marker = Marker(index);
    ByteReader reader = Payload(index, nullptr);
    if ((marker & 0x0F) == 2) return reader.BigEndian<float>();
    if ((marker & 0x0F) == 3) return reader.BigEndian<double>();
    Fail("unsupported real width");
}

std::optional<std::u16string> PlistReader::Text(std::int64_t index) const {
    std::uint8_t kind = Marker(index) >> 4;
    if (kind != 5 && kind != 6) return std::nullopt;
    std::uint64_t count = 0;
    ByteReader reader = Payload(index, &count);
    if (kind == 5) {
        reader.Require(count, 1);
        return FromAscii(reader.Take(std::size_t(count)), std::size_t(count));
    }
    reader.Require(count, 2);
    std::u16string text(std::size_t(count), u'\0');
    for (char16_t& unit : text) unit = reader.BigEndian<char16_t>();
    return text;
}

std::vector<std::int64_t> PlistReader::References(std::int64_t index) const {
    std::uint8_t kind = Marker(index) >> 4;
    std::uint64_t count = 0;
    ByteReader reader = Payload(index, &count);
    if (kind == 0xD) {
        reader.Require(count, 2 * _refSize);
        count *= 2;
    } else {
        reader.Require(count, _refSize);
    }
    std::vector<std::int64_t> references;
    references.reserve(std::size_t(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t reference = reader.BigEndianOfWidth(_refSize);
        if (reference >= _offsets.size()) Fail("reference " + std::to_string(reference) + " outside the object table");
        references.push_back(std::int64_t(reference));
    }
    return references;
}

std::vector<PlistKeyValue> PlistReader::Dictionary(std::int64_t index) const {
    std::vector<std::int64_t> references = References(index);
    std::size_t count = references.size() / 2;
    std::vector<PlistKeyValue> pairs;
    pairs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<std::u16string> key = Text(references[i]);
        if (!key) Fail("a dictionary key is not a text");
        pairs.push_back({std::move(*key), references[count + i]});
    }
    return pairs;
}

std::vector<std::uint8_t> PlistReader::Data(std::int64_t index) const {
    std::uint64_t count = 0;
    ByteReader reader = Payload(index, &count);
    reader.Require(count, 1);
    const std::uint8_t* bytes = reader.Take(std::size_t(count));
    return {bytes, bytes + count};
}

DynamicValue PlistReader::Value(std::int64_t index) const {
    int depth = 0;
    Budget budget;
    std::vector<bool> open(_offsets.size());
    return ValueAt(Resolve(index), depth, budget, open);
}

DynamicValue PlistReader::ValueAt(std::int64_t index, int& depth, Budget& budget, std::vector<bool>& open) const {
    DepthGuard guard(depth);
    auto spend = [&](std::uint64_t objects, std::uint64_t units) {
        budget.objects += objects;
        budget.units += units;
        if (budget.objects > ObjectAllowance + ObjectsPerByte * _objects.size()
            || budget.units > UnitAllowance + UnitsPerByte * _objects.size())
            Fail("the object graph expands far beyond the file");
    };
    spend(1, 0);
    std::uint8_t marker = Marker(index);
    switch (marker >> 4) {
        case 0x0: return marker == 0x00 ? DynamicValue() : DynamicValue(marker == 0x09);
        case 0x1: return std::int32_t(std::uint32_t(std::uint64_t(Integer(index))));
        case 0x2:
            if ((marker & 0x0F) == 2) return float(Real(index));
            return Real(index);
        case 0x3: return FromSecondsSince(Epoch2001, Payload(index, nullptr).BigEndian<double>());
        case 0x4: {
            std::vector<std::uint8_t> bytes = Data(index);
            spend(0, bytes.size());
            return DynamicArray(ElementType::Of(ValueKind::UInt8), DynamicList(bytes.begin(), bytes.end()));
        }
        case 0x5: case 0x6: {
            std::u16string text = *Text(index);
            spend(0, text.size());
            return text;
        }
        case 0xA: case 0xD: {
            if (open[std::size_t(index)]) Fail("reference cycle at object " + std::to_string(index));
            open[std::size_t(index)] = true;
            DynamicValue result;
            if ((marker >> 4) == 0xA) {
                DynamicList items;
                for (std::int64_t reference : References(index)) items.push_back(ValueAt(reference, depth, budget, open));
                result = std::move(items);
            } else {
                DynamicMap map;
                std::vector<PlistKeyValue> pairs = Dictionary(index);
                map.Reserve(pairs.size());
                for (PlistKeyValue& pair : pairs) {
                    spend(1, pair.key.size());
                    map.Append(std::move(pair.key), ValueAt(pair.value, depth, budget, open));
                }
                result = std::move(map);
            }
            open[std::size_t(index)] = false;
            return result;
        }
        default: return {};
    }
}

}  // namespace Utils::Encoding::Detail
