#pragma once

#include <string>
#include <typeindex>

namespace Quen::SimpleIoC::Modules::Signals::Detail {

// The name `type` is registered under in the engine's type registry, or "" when it is not.
std::string RegisteredName(std::type_index type);

// Fills `cache` with the registered name of `type` while it is empty; returns it.
const std::string& CachedName(std::string& cache, std::type_index type);

}  // namespace Quen::SimpleIoC::Modules::Signals::Detail
