/*
 * Keeps a record's values in a vector parallel to its type's fields: the type turns a name into an
 * index, and Get and Set use that index directly.
 */
#include "utils/encoding/Record.h"

#include <stdexcept>

#include "utils/encoding/Detail/Utf.h"
#include "utils/encoding/RecordType.h"

namespace Utils::Encoding {

Record::Record(std::shared_ptr<const RecordType> type) : _type(std::move(type)) {
    if (!_type) throw std::invalid_argument("Record: a record needs a type");
    _values.reserve(_type->fields().size());
    // Every field gets a slot here and none is added or removed later, so an index from FieldIndex
    // is always within _values.
    for (const RecordType::Field& field : _type->fields()) _values.push_back(field.defaultValue);
}

std::shared_ptr<Record> Record::Create(std::shared_ptr<const RecordType> type) {
    return std::make_shared<Record>(std::move(type));
}

const DynamicValue& Record::Get(std::u16string_view field) const {
    int index = _type->FieldIndex(field);
    if (index < 0) throw std::out_of_range("Record: no field " + Detail::ToUtf8(field));
    return _values[std::size_t(index)];
}

bool Record::Set(std::u16string_view field, DynamicValue value) {
    int index = _type->FieldIndex(field);
    if (index < 0) return false;
    _values[std::size_t(index)] = std::move(value);
    return true;
}

bool Record::Equals(const Record& other) const {
    if (this == &other) return true;
    // Separately built types still match when their names and field names agree; the pointer test
    // merely avoids that comparison.
    return (_type == other._type || *_type == *other._type) && _values == other._values;
}

}  // namespace Utils::Encoding
