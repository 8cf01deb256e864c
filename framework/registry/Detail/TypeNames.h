#pragma once

#include <string>
#include <typeindex>

namespace Quen::SimpleIoC::Detail {

// The registered qualified name of `type`, or its demangled C++ name when it is not registered.
std::string FullName(std::type_index type);
// The last segment of FullName: the class name without namespaces or enclosing classes.
std::string ShortName(std::type_index type);

}  // namespace Quen::SimpleIoC::Detail
