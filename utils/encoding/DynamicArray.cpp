#include "utils/encoding/DynamicArray.h"

#include <stdexcept>
#include <string>

#include "utils/encoding/DynamicValue.h"

namespace Utils::Encoding {

DynamicArray::DynamicArray(ElementType elementType, std::vector<DynamicValue> items)
    : _elementType(std::move(elementType)), _items(std::move(items)) {
    if (_items.size() > std::size_t(INT32_MAX)) throw std::invalid_argument("DynamicArray: too many items");
    _lengths = {static_cast<std::int32_t>(_items.size())};
    Validate();
}

DynamicArray::DynamicArray(ElementType elementType, std::vector<std::int32_t> lengths, std::vector<DynamicValue> items)
    : _elementType(std::move(elementType)), _lengths(std::move(lengths)), _items(std::move(items)) {
    Validate();
}

void DynamicArray::Validate() const {
    if (_lengths.empty() || _lengths.size() > MaxRank)
        throw std::invalid_argument("DynamicArray: rank must be 1 to 4, not " + std::to_string(_lengths.size()));
    for (std::int32_t length : _lengths)
        if (length < 0) throw std::invalid_argument("DynamicArray: negative length");
    if (ElementCount(_lengths) != _items.size())
        throw std::invalid_argument("DynamicArray: lengths do not match the " + std::to_string(_items.size()) + " items");
    for (const DynamicValue& item : _items)
        if (!_elementType.Accepts(item))
            throw std::invalid_argument("DynamicArray: item " + item.ToString() + " does not fit the element type");
}

std::uint64_t DynamicArray::ElementCount(const std::vector<std::int32_t>& lengths) {
    std::uint64_t count = 1;
    for (std::int32_t length : lengths) {
        if (length == 0) return 0;
        std::uint64_t factor = std::uint64_t(length);
        count = count > UINT64_MAX / factor ? UINT64_MAX : count * factor;
    }
    return count;
}

bool DynamicArray::operator==(const DynamicArray& other) const {
    return _elementType == other._elementType && _lengths == other._lengths && _items == other._items;
}

}  // namespace Utils::Encoding
