/*
 * Maps pairs of assembly and type name to shared, immutable record types, so repeated lookups
 * yield the same instance.
 */
#include "utils/encoding/RecordTypeRegistry.h"

#include <stdexcept>

#include "utils/encoding/Detail/Utf.h"

namespace Utils::Encoding {

std::shared_ptr<const RecordType> RecordTypeRegistry::Register(RecordType type) {
    // The names must be copied before type is moved from below.
    auto key = std::make_pair(type.assemblyName(), type.typeName());
    // Checked first because emplace would silently keep the old entry while the caller received an
    // unregistered type.
    if (_types.contains(key))
        throw std::invalid_argument("RecordTypeRegistry: " + Detail::ToUtf8(type.typeName()) + " is already registered");
    auto shared = std::make_shared<const RecordType>(std::move(type));
    _types.emplace(std::move(key), shared);
    return shared;
}

std::shared_ptr<const RecordType> RecordTypeRegistry::Find(std::u16string_view assemblyName,
                                                           std::u16string_view typeName) const {
    auto found = _types.find(std::make_pair(std::u16string(assemblyName), std::u16string(typeName)));
    return found == _types.end() ? nullptr : found->second;
}

}  // namespace Utils::Encoding
