#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "utils/encoding/Detail/PlistReader.h"
#include "utils/encoding/DynamicValue.h"

namespace Utils::Encoding {

// Binary property lists, version 00 ("bplist00"), for null, booleans, 32-bit integers, floats,
// date-times, byte arrays (one-dimensional UInt8 arrays), texts, lists and maps with text keys.
// Encode writes a whole file; a Plist constructed over bytes reads the trailer and offset table
// and then decodes the whole tree or only the objects asked for.
class Plist {
public:
    using KeyValue = Detail::PlistKeyValue;

    // Throws EncodeError ("Not found type for: ...") for a kind it has no object for, and for a
    // map key that is not a text. Null list items and null map values are left out.
    static std::vector<std::uint8_t> Encode(const DynamicValue& value);
    // The root value; null for data of 32 bytes or fewer. Throws DecodeError as the reader does.
    static DynamicValue Decode(std::span<const std::uint8_t> data);

    // Copies the bytes and reads the trailer and offset table. Throws DecodeError when the
    // trailer, an offset or a reference points outside the data, for a reference cycle, and
    // for an object graph that expands far beyond the file's size.
    explicit Plist(std::span<const std::uint8_t> data);
    Plist(const Plist&) = delete;  // the reader points into the owned bytes
    Plist& operator=(const Plist&) = delete;

    DynamicValue Decode() const;

    // Lookups by object index; a negative index means the root where noted. An index beyond the
    // object table is a DecodeError; an object of another kind gives the neutral result.
    std::optional<std::vector<KeyValue>> GetDict(std::int64_t index = -1) const;  // negative: root
    std::optional<std::vector<std::int64_t>> GetArray(std::int64_t index = -1) const;  // negative: root
    std::optional<DynamicMap> GetHashtable(std::int64_t index = -1) const;  // negative: root
    std::optional<std::u16string> GetString(std::int64_t index) const;
    std::int32_t GetInt(std::int64_t index) const;  // integers keep their low 32 bits; reals truncate
    double GetNumber(std::int64_t index) const;
    bool GetBool(std::int64_t index) const;
    DateTime GetDate(std::int64_t index) const;  // MinDate() for other objects
    std::optional<std::vector<std::uint8_t>> GetData(std::int64_t index) const;

    // The same lookups on the value of the first pair whose key equals `key`; the neutral result
    // when no pair matches.
    std::optional<std::vector<KeyValue>> GetDict(std::u16string_view key, const std::vector<KeyValue>& dict) const;
    std::optional<std::vector<std::int64_t>> GetArray(std::u16string_view key, const std::vector<KeyValue>& dict) const;
    std::optional<std::u16string> GetString(std::u16string_view key, const std::vector<KeyValue>& dict) const;
    std::int32_t GetInt(std::u16string_view key, const std::vector<KeyValue>& dict) const;
    double GetNumber(std::u16string_view key, const std::vector<KeyValue>& dict) const;
    bool GetBool(std::u16string_view key, const std::vector<KeyValue>& dict) const;
    DateTime GetDate(std::u16string_view key, const std::vector<KeyValue>& dict) const;
    std::optional<std::vector<std::uint8_t>> GetData(std::u16string_view key, const std::vector<KeyValue>& dict) const;

    // 0001-01-01 00:00:00 UTC.
    static DateTime MinDate();

private:
    template <class Result, class Lookup>
    Result FindAndGet(std::u16string_view key, const std::vector<KeyValue>& dict, Result none, Lookup lookup) const;

    std::vector<std::uint8_t> _bytes;
    Detail::PlistReader _reader;
    mutable std::map<std::int64_t, std::u16string> _stringCache;
};

}  // namespace Utils::Encoding
