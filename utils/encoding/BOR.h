#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "utils/encoding/DynamicValue.h"

namespace Utils::Encoding {

// The compact format of cache files: a zero byte, then one item. Heads hold a 3-bit major code
// and a little-endian argument; repeated texts of 2 to 63 code units refer back into a ring of
// the 256 most recent texts. Carries texts, 32-bit integers, booleans, 32- and 64-bit floats,
// maps, lists, 2D/3D/4D vectors, 32-bit colours, date-times and packed one-dimensional arrays of
// booleans, bytes, 32-bit integers, floats, vectors, 32-bit colours and texts (read back as a
// list). Every other value is written as null. Stateless: each call works alone.
class BOR {
public:
    // Throws EncodeError only for a typed array of 4,194,304 items or more.
    static std::vector<std::uint8_t> Encode(const DynamicValue& value);
    // Null for empty data. Throws DecodeError for data that ends inside an item, counts beyond
    // the bytes left, or nesting deeper than the decoders allow.
    static DynamicValue Decode(std::span<const std::uint8_t> data);
};

}  // namespace Utils::Encoding
