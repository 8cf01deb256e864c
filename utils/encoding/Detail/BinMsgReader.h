#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "utils/encoding/Detail/ByteReader.h"
#include "utils/encoding/DynamicValue.h"

namespace Utils::Encoding {
class RecordType;
class RecordTypeRegistry;
}  // namespace Utils::Encoding

namespace Utils::Encoding::Detail {

// One message being read; see BinMsg::Decode. data must hold at least the 6 header bytes.
class BinMsgReader {
public:
    BinMsgReader(std::span<const std::uint8_t> data, const RecordTypeRegistry* records);
    DynamicValue Read() { return ReadValue(); }

private:
    DynamicValue ReadValue();
    DynamicValue ReadTagged(std::uint8_t tag);
    DynamicValue ReadPayload(ValueKind kind);
    std::uint32_t ReadCount(std::uint8_t first);
    std::int32_t ReadInteger();
    float Float() { return _in.LittleEndian<float>(); }
    std::u16string ReadTextValue();
    static std::u16string DecodeText(ByteReader& in, std::uint8_t code, std::uint32_t count);
    DynamicValue ReadText(std::uint8_t code, std::uint32_t count);
    DynamicValue StringReference(std::uint32_t number) const;
    DynamicValue ReadRecord();
    DynamicValue RecordReference(std::int32_t number) const;
    std::shared_ptr<const RecordType> ResolveRecordType();
    DynamicValue ReadArrayLike(std::uint32_t count);
    DynamicValue ReadMultiArray(std::uint32_t count, int rank);
    ElementType ReadDescriptor(std::uint8_t first);
    DynamicList ReadElements(std::uint64_t count, const ElementType& type);

    // Where a numbered text was read in full.
    struct NumberedText {
        std::size_t position;
        std::uint32_t count;
        std::uint8_t code;
    };

    std::span<const std::uint8_t> _data;
    ByteReader _in;
    const RecordTypeRegistry* _registry;
    int _depth = 0;
    std::vector<NumberedText> _strings;
    std::size_t _stringCapacity;
    std::vector<std::shared_ptr<Record>> _records;
    std::size_t _recordCapacity;
    std::map<std::pair<std::u16string, std::u16string>, std::shared_ptr<const RecordType>> _typeCache;
};

}  // namespace Utils::Encoding::Detail
