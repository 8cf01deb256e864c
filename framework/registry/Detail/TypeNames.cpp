/*
 * Produces the type names used in messages; ShortName trims the result of FullName, so both also
 * work for unregistered types.
 */
#include "framework/registry/Detail/TypeNames.h"

#include "engine/core/TypeName.h"
#include "engine/data/TypeRegistry.h"

namespace Quen::SimpleIoC::Detail {

std::string FullName(std::type_index type) {
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(type)) return info->name;
    return Engine::DemangledTypeName(type);
}

std::string ShortName(std::type_index type) {
    const std::string full = FullName(type);
    // Cuts after the last separator: "Tests.Registry.Service" gives "Service".
    const std::size_t cut = full.find_last_of(".+:");
    return cut == std::string::npos ? full : full.substr(cut + 1);
}

}  // namespace Quen::SimpleIoC::Detail
