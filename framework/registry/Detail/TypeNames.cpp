#include "framework/registry/Detail/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/data/TypeRegistry.h"

namespace Quen::SimpleIoC::Detail {

std::string FullName(std::type_index type) {
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(type)) return info->name;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortName(std::type_index type) {
    const std::string full = FullName(type);
    const std::size_t cut = full.find_last_of(".+:");
    return cut == std::string::npos ? full : full.substr(cut + 1);
}

}  // namespace Quen::SimpleIoC::Detail
