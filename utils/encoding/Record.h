#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "utils/encoding/DynamicValue.h"

namespace Utils::Encoding {

class RecordType;

// An instance of a record type: one value per field of the type, in declaration order. Held by
// std::shared_ptr in the value tree, so one instance can appear at several places.
class Record {
public:
    // A new instance with every field at its default.
    static std::shared_ptr<Record> Create(std::shared_ptr<const RecordType> type);

    const RecordType& type() const { return *_type; }
    const std::shared_ptr<const RecordType>& typePointer() const { return _type; }
    // Field values in declaration order.
    const std::vector<DynamicValue>& values() const { return _values; }

    // The field's value; throws std::out_of_range for a field the type does not have.
    const DynamicValue& Get(std::u16string_view field) const;
    // Returns false (and changes nothing) when the type has no such field.
    bool Set(std::u16string_view field, DynamicValue value);

    // Same type and equal fields; true at once for the same instance.
    bool Equals(const Record& other) const;

    explicit Record(std::shared_ptr<const RecordType> type);

private:
    std::shared_ptr<const RecordType> _type;
    std::vector<DynamicValue> _values;
};

}  // namespace Utils::Encoding
