#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "utils/encoding/DynamicValue.h"

namespace Utils::Encoding {

class RecordTypeRegistry;

// The tagged binary message format of prefs files: a 6-byte header (string and record table
// sizes) then one value. Repeated short texts (1 to 255 code units) and repeated record instances
// are written in full once and then by number; small integers take one or two bytes; engine
// value types and typed arrays need no tag per element. Stateless: each call works alone.
class BinMsg {
public:
    static constexpr std::size_t AVG_SIZE = 6144;

    // Throws EncodeError for a record that contains itself, a null item in a text array, or a
    // container of more than 67,108,863 items. Kinds without a form (Int8, Enum, arrays whose
    // element type has no descriptor) are written as null.
    static std::vector<std::uint8_t> Encode(const DynamicValue& value, std::size_t estimateSize = AVG_SIZE);

    // The root value; null when data holds fewer than 7 bytes. Record types resolve only
    // through `records` (none when null). Throws DecodeError for damaged data: a value cut
    // short, a count beyond the bytes left, a string or record number outside its table, an
    // unknown type descriptor or record type, or nesting deeper than the decoders allow.
    static DynamicValue Decode(std::span<const std::uint8_t> data, const RecordTypeRegistry* records = nullptr);

    // Numbered strings per message; the header's one byte for their count / 256 holds no more.
    static constexpr std::uint32_t MaxNumberedStrings = 65535;
};

}  // namespace Utils::Encoding
