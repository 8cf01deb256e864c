#include "utils/encoding/Plist.h"

#include <cmath>

#include "utils/encoding/Detail/ByteWriter.h"
#include "utils/encoding/Detail/Seconds.h"
#include "utils/encoding/Detail/TextIndex.h"
#include "utils/encoding/Detail/Utf.h"

namespace Utils::Encoding {
namespace {

constexpr char Header[] = "bplist00";
constexpr std::size_t HeaderSize = 8;

// An upper bound of the objects the value becomes, and of their text bytes.
void Estimate(const DynamicValue& value, std::uint64_t& objects, std::uint64_t& textBytes) {
    ++objects;
    if (const DynamicMap* map = value.TryAs<DynamicMap>()) {
        for (const auto& [key, item] : *map) {
            ++objects;
            textBytes += 4;
            if (const auto* text = key.TryAs<std::u16string>()) textBytes += text->size();
            Estimate(item, objects, textBytes);
        }
    } else if (const DynamicList* items = value.TryAs<DynamicList>()) {
        for (const DynamicValue& item : *items) {
            textBytes += 2;
            Estimate(item, objects, textBytes);
        }
    } else if (const auto* text = value.TryAs<std::u16string>()) {
        textBytes += text->size();
    }
}

std::size_t WidthFor(std::uint64_t limit) { return limit < 0x100 ? 1 : limit < 0x10000 ? 2 : limit < 0x1000000 ? 3 : 4; }

class Writer {
public:
    explicit Writer(const DynamicValue& root) {
        std::uint64_t objects = 0, textBytes = 0;
        Estimate(root, objects, textBytes);
        _refSize = WidthFor(objects);
        _out = Detail::ByteWriter(std::size_t(textBytes + 6 * objects + 64));
        _out.Bytes(reinterpret_cast<const std::uint8_t*>(Header), HeaderSize);
        _root = Write(root);
    }

    std::vector<std::uint8_t> Finish() {
        std::uint64_t table = _out.position();
        if (table > 0xFFFFFFFF) throw EncodeError("Plist: the objects pass 4 GB");
        std::size_t offsetSize = WidthFor(table);
        for (std::uint64_t offset : _offsets) BigEndian(offset, offsetSize);
        std::uint8_t* trailer = _out.Extend(6);
        std::fill_n(trailer, 6, std::uint8_t(0));
        _out.Byte(std::uint8_t(offsetSize));
        _out.Byte(std::uint8_t(_refSize));
        _out.BigEndian(std::uint64_t(_offsets.size()));
        _out.BigEndian(_root);
        _out.BigEndian(table);
        return _out.Take();
    }

private:
    void BigEndian(std::uint64_t value, std::size_t width) {
        std::uint8_t* out = _out.Extend(width);
        for (std::size_t i = 0; i < width; ++i) out[i] = std::uint8_t(value >> (8 * (width - 1 - i)));
    }
    // Starts a new object and returns its index.
    std::uint64_t Begin() {
        _offsets.push_back(_out.position());
        return _offsets.size() - 1;
    }
    void Marker(std::uint8_t kind, std::uint64_t count) {
        if (count < 15) {
            _out.Byte(std::uint8_t(kind | count));
        } else {
            _out.Byte(kind | 0x0F);
            IntegerBody(count);
        }
    }
    void IntegerBody(std::uint64_t value) {
        if (value <= 0xFF) {
            _out.Byte(0x10);
            _out.Byte(std::uint8_t(value));
        } else if (value <= 0xFFFF) {
            _out.Byte(0x11);
            _out.BigEndian(std::uint16_t(value));
        } else {
            _out.Byte(0x12);
            _out.BigEndian(std::uint32_t(value));
        }
    }
    void References(const std::vector<std::uint64_t>& references) {
        for (std::uint64_t reference : references) BigEndian(reference, _refSize);
    }
    std::uint64_t Text(std::u16string_view text) {
        if (text.size() < 256) {
            auto [index, inserted] = _texts.Insert(text, Detail::TextIndex::Hash(text), std::uint32_t(_offsets.size()));
            if (!inserted) return *index;
        }
        std::uint64_t index = Begin();
        if (Detail::IsAscii(text)) {
            Marker(0x50, text.size());
            Detail::WriteAscii(text, _out.Extend(text.size()));
        } else {
            Marker(0x60, text.size());
            for (char16_t unit : text) _out.BigEndian(std::uint16_t(unit));
        }
        return index;
    }
    std::uint64_t Write(const DynamicValue& value) {
        switch (value.kind()) {
            case ValueKind::Text: return Text(value.As<std::u16string>());
            case ValueKind::List: {
                std::vector<std::uint64_t> references;
                for (const DynamicValue& item : value.As<DynamicList>())
                    if (!item.IsNull()) references.push_back(Write(item));
                std::uint64_t index = Begin();
                Marker(0xA0, references.size());
                References(references);
                return index;
            }
            case ValueKind::Map: {
                const DynamicMap& map = value.As<DynamicMap>();
                std::vector<std::uint64_t> keys, values;
                for (const auto& [key, item] : map) {
                    const auto* text = key.TryAs<std::u16string>();
                    if (!text) throw EncodeError("Plist: a map key is not a text: " + key.ToString());
                    if (item.IsNull()) continue;
                    keys.push_back(Text(*text));
                    values.push_back(Write(item));
                }
                std::uint64_t index = Begin();
                if (map.size() < 15) {
                    _out.Byte(std::uint8_t(0xD0 | keys.size()));
                } else {
                    _out.Byte(0xDF);
                    IntegerBody(keys.size());
                }
                References(keys);
                References(values);
                return index;
            }
            default: break;
        }
        std::uint64_t index = Begin();
        switch (value.kind()) {
            case ValueKind::Null: _out.Byte(0x00); break;
            case ValueKind::Boolean: _out.Byte(value.As<bool>() ? 0x09 : 0x08); break;
            case ValueKind::Int32: {
                std::int32_t v = value.As<std::int32_t>();
                if (v < 0) {  // as an 8-byte integer, the only width that standard readers take as signed
                    _out.Byte(0x13);
                    _out.BigEndian(std::int64_t(v));
                } else {
                    IntegerBody(std::uint64_t(v));
                }
                break;
            }
            case ValueKind::Float32: case ValueKind::Float64:
                _out.Byte(0x23);
                _out.BigEndian(value.Is<float>() ? double(value.As<float>()) : value.As<double>());
                break;
            case ValueKind::DateTime: {
                auto micros = value.As<DateTime>().time_since_epoch().count() - Detail::Epoch2001 * 1000000;
                _out.Byte(0x33);
                _out.BigEndian(std::floor(double(micros) / 1e6));
                break;
            }
            case ValueKind::Array: {
                const DynamicArray& array = value.As<DynamicArray>();
                if (array.elementType().kind == ValueKind::UInt8 && array.rank() == 1) {
                    Marker(0x40, array.items().size());
                    for (const DynamicValue& item : array.items()) _out.Byte(item.As<std::uint8_t>());
                    break;
                }
                [[fallthrough]];
            }
            default: throw EncodeError("Not found type for: " + value.ToString());
        }
        return index;
    }

    Detail::ByteWriter _out{0};
    std::size_t _refSize = 1;
    std::vector<std::uint64_t> _offsets;
    Detail::TextIndex _texts;  // views into the tree being written
    std::uint64_t _root = 0;
};

}  // namespace

std::vector<std::uint8_t> Plist::Encode(const DynamicValue& value) { return Writer(value).Finish(); }

DynamicValue Plist::Decode(std::span<const std::uint8_t> data) {
    if (data.size() <= 32) return {};
    return Detail::PlistReader(data).Value(-1);
}

Plist::Plist(std::span<const std::uint8_t> data) : _bytes(data.begin(), data.end()), _reader(_bytes) {}

DynamicValue Plist::Decode() const { return _reader.Value(-1); }

std::optional<std::vector<Plist::KeyValue>> Plist::GetDict(std::int64_t index) const {
    index = _reader.Resolve(index);
    if ((_reader.Marker(index) >> 4) != 0xD) return std::nullopt;
    return _reader.Dictionary(index);
}

std::optional<std::vector<std::int64_t>> Plist::GetArray(std::int64_t index) const {
    index = _reader.Resolve(index);
    if ((_reader.Marker(index) >> 4) != 0xA) return std::nullopt;
    return _reader.References(index);
}

std::optional<DynamicMap> Plist::GetHashtable(std::int64_t index) const {
    index = _reader.Resolve(index);
    if ((_reader.Marker(index) >> 4) != 0xD) return std::nullopt;
    return _reader.Value(index).As<DynamicMap>();
}

std::optional<std::u16string> Plist::GetString(std::int64_t index) const {
    if (auto cached = _stringCache.find(index); cached != _stringCache.end()) return cached->second;
    std::optional<std::u16string> text = _reader.Text(index);
    if (text && text->size() < 256) _stringCache.emplace(index, *text);
    return text;
}

std::int32_t Plist::GetInt(std::int64_t index) const {
    std::uint8_t kind = _reader.Marker(index) >> 4;
    if (kind == 0x1) return std::int32_t(std::uint32_t(std::uint64_t(_reader.Integer(index))));
    if (kind != 0x2) return 0;
    double real = std::trunc(_reader.Real(index));
    if (std::isnan(real)) return 0;
    return real <= INT32_MIN ? INT32_MIN : real >= INT32_MAX ? INT32_MAX : std::int32_t(real);
}

double Plist::GetNumber(std::int64_t index) const {
    std::uint8_t kind = _reader.Marker(index) >> 4;
    if (kind == 0x2) return _reader.Real(index);
    if (kind == 0x1) return double(_reader.Integer(index));
    return 0;
}

bool Plist::GetBool(std::int64_t index) const { return _reader.Marker(index) == 0x09; }

DateTime Plist::GetDate(std::int64_t index) const {
    if (_reader.Marker(index) != 0x33) return MinDate();
    return _reader.Value(index).As<DateTime>();
}

std::optional<std::vector<std::uint8_t>> Plist::GetData(std::int64_t index) const {
    if ((_reader.Marker(index) >> 4) != 0x4) return std::nullopt;
    return _reader.Data(index);
}

template <class Result, class Lookup>
Result Plist::FindAndGet(std::u16string_view key, const std::vector<KeyValue>& dict, Result none, Lookup lookup) const {
    for (const KeyValue& pair : dict)
        if (pair.key == key) return lookup(pair.value);
    return none;
}

// Each keyed lookup is the index lookup of the same name on the matching pair's value.
#define CUROVA_PLIST_KEYED_LOOKUP(Result, Name, none)                                                     \
    Result Plist::Name(std::u16string_view key, const std::vector<KeyValue>& dict) const {                \
        return FindAndGet<Result>(key, dict, none, [this](std::int64_t index) { return Name(index); });   \
    }
CUROVA_PLIST_KEYED_LOOKUP(std::optional<std::vector<Plist::KeyValue>>, GetDict, std::nullopt)
CUROVA_PLIST_KEYED_LOOKUP(std::optional<std::vector<std::int64_t>>, GetArray, std::nullopt)
CUROVA_PLIST_KEYED_LOOKUP(std::optional<std::u16string>, GetString, std::nullopt)
CUROVA_PLIST_KEYED_LOOKUP(std::int32_t, GetInt, 0)
CUROVA_PLIST_KEYED_LOOKUP(double, GetNumber, 0.0)
CUROVA_PLIST_KEYED_LOOKUP(bool, GetBool, false)
CUROVA_PLIST_KEYED_LOOKUP(DateTime, GetDate, MinDate())
CUROVA_PLIST_KEYED_LOOKUP(std::optional<std::vector<std::uint8_t>>, GetData, std::nullopt)
#undef CUROVA_PLIST_KEYED_LOOKUP

DateTime Plist::MinDate() {
    using namespace std::chrono;
    return DateTime(sys_days(year(1) / 1 / 1));
}

}  // namespace Utils::Encoding
