/*
 * Finds fields by position and compares record types by their names and field order.
 */
#include "utils/encoding/RecordType.h"

namespace Utils::Encoding {

RecordType::RecordType(std::u16string assemblyName, std::u16string typeName, std::vector<Field> fields)
    : _assemblyName(std::move(assemblyName)), _typeName(std::move(typeName)), _fields(std::move(fields)) {}

int RecordType::FieldIndex(std::u16string_view name) const {
    // A linear search; if two fields share a name, the first one wins.
    for (std::size_t i = 0; i < _fields.size(); ++i)
        if (_fields[i].name == name) return static_cast<int>(i);
    return -1;
}

bool RecordType::operator==(const RecordType& other) const {
    if (_assemblyName != other._assemblyName || _typeName != other._typeName || _fields.size() != other._fields.size())
        return false;
    // Order counts, since records store values by position; default values are not compared.
    for (std::size_t i = 0; i < _fields.size(); ++i)
        if (_fields[i].name != other._fields[i].name) return false;
    return true;
}

}  // namespace Utils::Encoding
