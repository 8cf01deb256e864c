#pragma once

#include <cstdint>
#include <vector>

#include "utils/encoding/ElementType.h"

namespace Utils::Encoding {

class DynamicValue;

// A typed array of rank 1 to 4. Items are stored in row-major order (last index fastest).
class DynamicArray {
public:
    // One dimension. Throws std::invalid_argument when an item does not fit the element type.
    DynamicArray(ElementType elementType, std::vector<DynamicValue> items);
    // Throws std::invalid_argument unless 1 <= lengths.size() <= 4, lengths are not negative,
    // their product is items.size() and every item fits the element type.
    DynamicArray(ElementType elementType, std::vector<std::int32_t> lengths, std::vector<DynamicValue> items);

    const ElementType& elementType() const { return _elementType; }
    const std::vector<std::int32_t>& lengths() const { return _lengths; }
    int rank() const { return static_cast<int>(_lengths.size()); }
    const std::vector<DynamicValue>& items() const { return _items; }

    bool operator==(const DynamicArray& other) const;

    static constexpr int MaxRank = 4;
    // The product of non-negative lengths, saturated at UINT64_MAX (0 when any length is 0).
    static std::uint64_t ElementCount(const std::vector<std::int32_t>& lengths);

private:
    void Validate() const;

    ElementType _elementType;
    std::vector<std::int32_t> _lengths;
    std::vector<DynamicValue> _items;
};

}  // namespace Utils::Encoding
