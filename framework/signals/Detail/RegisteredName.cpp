/*
 * Asks the engine's type registry for the name of a class, either afresh or through a string the
 * caller keeps.
 */
#include "framework/signals/Detail/RegisteredName.h"

#include "engine/data/TypeRegistry.h"

namespace Quen::SimpleIoC::Modules::Signals::Detail {

std::string RegisteredName(std::type_index type) {
    const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(type);
    return info != nullptr ? info->name : std::string();
}

const std::string& CachedName(std::string& cache, std::type_index type) {
    // A class with no name yet is looked up again on the next call.
    if (cache.empty()) cache = RegisteredName(type);
    return cache;
}

}  // namespace Quen::SimpleIoC::Modules::Signals::Detail
