#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "utils/encoding/Detail/ByteWriter.h"
#include "utils/encoding/Detail/TextIndex.h"
#include "utils/encoding/DynamicValue.h"

namespace Utils::Encoding::Detail {

// The tag of kinds written as a tag and a fixed-size payload (also their type descriptor and
// packed-array marker); 0 for other kinds.
std::uint8_t FixedTag(ValueKind kind);

// One message being written; see BinMsg::Encode.
class BinMsgWriter {
public:
    explicit BinMsgWriter(std::size_t estimateSize);
    std::vector<std::uint8_t> Write(const DynamicValue& root);

private:
    void WriteValue(const DynamicValue& value);
    void WriteCount(std::uint8_t code, std::size_t count);
    void WriteInt32(std::int32_t value);
    void WriteText(std::u16string_view text);
    void WriteStringReference(std::uint32_t number);
    void WriteRecord(const Record& record);
    void WriteArray(const DynamicArray& array);
    void WritePayload(const DynamicValue& value);
    void WriteDescriptor(const ElementType& type);
    void WriteFloats(std::initializer_list<float> values);

    ByteWriter _out;
    TextIndex _strings;  // views into the tree being written
    std::uint32_t _stringCount = 0;
    std::unordered_map<const Record*, std::uint32_t> _records;
    std::unordered_set<const Record*> _openRecords;  // records whose fields are being written
    std::uint32_t _recordCount = 0;
};

}  // namespace Utils::Encoding::Detail
