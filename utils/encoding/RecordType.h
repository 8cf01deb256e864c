#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "utils/encoding/DynamicValue.h"

namespace Utils::Encoding {

// A record type: two names (assembly and full type name, as written in messages) and its
// serialisable fields in declaration order, each with the value a new instance starts with.
class RecordType {
public:
    struct Field {
        std::u16string name;
        DynamicValue defaultValue;
    };

    RecordType(std::u16string assemblyName, std::u16string typeName, std::vector<Field> fields);

    const std::u16string& assemblyName() const { return _assemblyName; }
    const std::u16string& typeName() const { return _typeName; }
    const std::vector<Field>& fields() const { return _fields; }
    // Index into fields(), or -1.
    int FieldIndex(std::u16string_view name) const;

    // Same names and field names.
    bool operator==(const RecordType& other) const;

private:
    std::u16string _assemblyName;
    std::u16string _typeName;
    std::vector<Field> _fields;
};

}  // namespace Utils::Encoding
