#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "utils/encoding/RecordType.h"

namespace Utils::Encoding {

// The closed allow-list of record types that decoders may instantiate. Types named by a message
// resolve only through it; an unknown name is a decoding error.
class RecordTypeRegistry {
public:
    // Registers the type and returns the shared instance that decoded records will point to.
    // Throws std::invalid_argument when the two names are already registered.
    std::shared_ptr<const RecordType> Register(RecordType type);
    // nullptr when the names are not registered.
    std::shared_ptr<const RecordType> Find(std::u16string_view assemblyName, std::u16string_view typeName) const;
    void Clear() { _types.clear(); }

private:
    std::map<std::pair<std::u16string, std::u16string>, std::shared_ptr<const RecordType>, std::less<>> _types;
};

}  // namespace Utils::Encoding
