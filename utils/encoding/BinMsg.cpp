#include "utils/encoding/BinMsg.h"

#include "utils/encoding/Detail/BinMsgReader.h"
#include "utils/encoding/Detail/BinMsgWriter.h"

namespace Utils::Encoding {

std::vector<std::uint8_t> BinMsg::Encode(const DynamicValue& value, std::size_t estimateSize) {
    return Detail::BinMsgWriter(estimateSize).Write(value);
}

DynamicValue BinMsg::Decode(std::span<const std::uint8_t> data, const RecordTypeRegistry* records) {
    if (data.size() < 7) return {};
    return Detail::BinMsgReader(data, records).Read();
}

}  // namespace Utils::Encoding
