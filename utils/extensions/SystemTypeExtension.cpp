#include "utils/extensions/SystemTypeExtension.h"

#include "engine/core/TypeName.h"

namespace Utils::Extensions {

std::string SystemTypeExtension::GetFullName(const std::type_info& type) {
    const std::string name = Engine::DemangledTypeName(type);
    // "::" outside template arguments becomes '.'; inside them the arguments keep their C++ form.
    std::string result;
    result.reserve(name.size());
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            result += '.';
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

std::string SystemTypeExtension::GetName(const std::type_info& type) {
    const std::string full = GetFullName(type);
    int depth = 0;
    for (std::size_t i = full.size(); i-- > 0;) {
        if (full[i] == '>') ++depth;
        if (full[i] == '<') --depth;
        if (depth == 0 && full[i] == '.') return full.substr(i + 1);
    }
    return full;
}

}  // namespace Utils::Extensions
