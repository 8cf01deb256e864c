#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "utils/encoding/Detail/ByteReader.h"
#include "utils/encoding/DynamicValue.h"

namespace Utils::Encoding::Detail {

// Items reserved ahead of reading; larger containers grow as their items arrive, so that memory
// follows the bytes actually read, not the counts that damaged data claims.
constexpr std::uint64_t MaxReserve = 4096;

// count items, each read by readItem(); fails first unless count items of a byte or more can follow.
template <class ReadItem>
DynamicList ReadItems(ByteReader& in, std::uint64_t count, ReadItem&& readItem) {
    in.Require(count, 1);
    DynamicList items;
    items.reserve(std::size_t(std::min(count, MaxReserve)));
    for (std::uint64_t i = 0; i < count; ++i) items.push_back(readItem());
    return items;
}

// count entries, key then value each read by readValue(), kept in stream order.
template <class ReadValue>
DynamicMap ReadEntries(ByteReader& in, std::uint64_t count, ReadValue&& readValue) {
    in.Require(count, 2);
    DynamicMap map;
    map.Reserve(std::size_t(std::min(count, MaxReserve)));
    for (std::uint64_t i = 0; i < count; ++i) {
        DynamicValue key = readValue();
        map.Append(std::move(key), readValue());
    }
    return map;
}

}  // namespace Utils::Encoding::Detail
