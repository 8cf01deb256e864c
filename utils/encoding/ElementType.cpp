#include "utils/encoding/ElementType.h"

#include "utils/encoding/DynamicValue.h"
#include "utils/encoding/Record.h"
#include "utils/encoding/RecordType.h"

namespace Utils::Encoding {

ElementType ElementType::RecordOf(std::shared_ptr<const RecordType> type) {
    ElementType result = Of(ValueKind::Record);
    result.record = std::move(type);
    return result;
}

ElementType ElementType::ArrayOf(ElementType element, int rank) {
    ElementType result = Of(ValueKind::Array);
    result.rank = rank;
    result.element = std::make_shared<const ElementType>(std::move(element));
    return result;
}

bool ElementType::IsNullable() const {
    switch (kind) {
        case ValueKind::Null: case ValueKind::Text: case ValueKind::Map: case ValueKind::List:
        case ValueKind::Queue: case ValueKind::Stack: case ValueKind::Array: case ValueKind::Record:
            return true;
        default:
            return false;
    }
}

bool ElementType::Accepts(const DynamicValue& value) const {
    if (kind == ValueKind::Null) return true;
    if (value.IsNull()) return IsNullable();
    if (value.kind() != kind) return false;
    if (kind == ValueKind::Record) {
        const Record& instance = *value.As<std::shared_ptr<Record>>();
        return !record || instance.typePointer() == record || instance.type() == *record;
    }
    if (kind == ValueKind::Array) {
        const DynamicArray& array = value.As<DynamicArray>();
        return array.rank() == rank && element && array.elementType() == *element;
    }
    return true;
}

bool ElementType::operator==(const ElementType& other) const {
    if (kind != other.kind) return false;
    if (kind == ValueKind::Record) return record == other.record || (record && other.record && *record == *other.record);
    if (kind == ValueKind::Array)
        return rank == other.rank && (element == other.element || (element && other.element && *element == *other.element));
    return true;
}

}  // namespace Utils::Encoding
