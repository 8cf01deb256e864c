#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "utils/encoding/DynamicValue.h"

namespace Utils::Encoding {

// Concise Binary Object Representation (RFC 8949) for 32-bit integers, booleans, floats, texts,
// maps and lists, with one extension: a repeated ASCII text of 2 to 63 characters may be written
// as a back-reference (a simple value) into a ring of the 256 most recent such texts. Without
// back-references the output is standard CBOR. Stateless: each call works alone.
class CBOR {
public:
    // Texts are written as major type 3 (UTF-8). 64-bit floats are written as 32-bit floats;
    // other kinds as null (0xF6). With stringReferences false no back-reference is written.
    static std::vector<std::uint8_t> Encode(const DynamicValue& value, bool stringReferences);

    // The first item; null for empty data. Integers that do not fit 32 bits read as 64-bit; a
    // negative one below -2^63 reads as the 32-bit -1 - (its argument's low four bytes).
    // Tags read as null after their content. Major type 2 reads as UTF-8 text outside the ring.
    // Throws DecodeError for a map key that is not a text, data that ends inside an item, a
    // count beyond the bytes left, a reserved head, or nesting deeper than the decoders allow.
    static DynamicValue Decode(std::span<const std::uint8_t> data);
};

}  // namespace Utils::Encoding
