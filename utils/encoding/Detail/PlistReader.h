#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "utils/encoding/Detail/ByteReader.h"
#include "utils/encoding/DynamicValue.h"

namespace Utils::Encoding::Detail {

struct PlistKeyValue {
    std::u16string key;
    std::int64_t value = 0;  // object index of the value
};

// Reads objects of a binary property list by index; see Plist. Every offset, count and
// reference is checked against the data; no read leaves it.
class PlistReader {
public:
    explicit PlistReader(std::span<const std::uint8_t> data);

    std::int64_t root() const { return _root; }
    // Negative indexes stand for the root; others must be inside the object table.
    std::int64_t Resolve(std::int64_t index) const;
    std::uint8_t Marker(std::int64_t index) const;

    DynamicValue Value(std::int64_t index) const;
    // Texts of 0x5n and 0x6n objects; nullopt for other objects.
    std::optional<std::u16string> Text(std::int64_t index) const;
    // Object indexes of an array's items, or of a dictionary's keys then values.
    std::vector<std::int64_t> References(std::int64_t index) const;
    std::vector<PlistKeyValue> Dictionary(std::int64_t index) const;
    std::vector<std::uint8_t> Data(std::int64_t index) const;
    // Integer objects as unsigned below 8 bytes and signed at 8; 16-byte integers keep their low half.
    std::int64_t Integer(std::int64_t index) const;
    double Real(std::int64_t index) const;

private:
    // A reader over the object's payload, past its marker and count.
    ByteReader Payload(std::int64_t index, std::uint64_t* count) const;
    struct Budget {
        std::uint64_t objects = 0;
        std::uint64_t units = 0;  // text units and data bytes
    };
    DynamicValue ValueAt(std::int64_t index, int& depth, Budget& budget, std::vector<bool>& open) const;
    std::uint64_t ReadCount(ByteReader& reader, std::uint8_t marker) const;

    std::span<const std::uint8_t> _objects;  // the data before the trailer
    std::vector<std::uint64_t> _offsets;
    std::size_t _refSize = 1;
    std::int64_t _root = 0;
};

}  // namespace Utils::Encoding::Detail
