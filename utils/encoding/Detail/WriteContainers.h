#pragma once

#include "utils/encoding/DynamicValue.h"

namespace Utils::Encoding::Detail {

// head(count), then key and value of each entry in order, each through write(value).
template <class Head, class Write>
void WriteMap(const DynamicMap& map, Head&& head, Write&& write) {
    head(map.size());
    for (const auto& [key, item] : map) {
        write(key);
        write(item);
    }
}

// head(count), then each item through write(value).
template <class Head, class Write>
void WriteList(const DynamicList& items, Head&& head, Write&& write) {
    head(items.size());
    for (const DynamicValue& item : items) write(item);
}

}  // namespace Utils::Encoding::Detail
