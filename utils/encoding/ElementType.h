#pragma once

#include <memory>

#include "utils/encoding/ValueKind.h"

namespace Utils::Encoding {

class DynamicValue;
class RecordType;

// The element type of a typed array. Kind Null means untyped: any value. Value kinds (numbers,
// vectors, colours, date-times) accept only that kind; reference kinds (text, containers,
// records, arrays) also accept null.
struct ElementType {
    ValueKind kind = ValueKind::Null;
    std::shared_ptr<const RecordType> record;    // kind == Record: the record type
    int rank = 0;                                // kind == Array: rank of the element arrays
    std::shared_ptr<const ElementType> element;  // kind == Array: their element type

    static ElementType Of(ValueKind kind) {
        ElementType type;
        type.kind = kind;
        return type;
    }
    static ElementType RecordOf(std::shared_ptr<const RecordType> type);
    static ElementType ArrayOf(ElementType element, int rank = 1);

    bool IsNullable() const;
    bool Accepts(const DynamicValue& value) const;
    bool operator==(const ElementType& other) const;
};

}  // namespace Utils::Encoding
