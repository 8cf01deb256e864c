/*
 * Turns compiler type names into dotted names, and resolves dotted content paths to reflected
 * fields. GetName cuts the result of GetFullName, and both count angle brackets so that template
 * arguments stay whole. GetFieldViaPath walks the type registry one path part at a time.
 */
#include "utils/extensions/SystemTypeExtension.h"

#include <algorithm>

#include "engine/core/TypeName.h"
#include "engine/data/TypeRegistry.h"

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
    // Read from the end, '>' opens a bracket level and '<' closes it: "A.B<C::D>" gives "B<C::D>".
    for (std::size_t i = full.size(); i-- > 0;) {
        if (full[i] == '>') ++depth;
        if (full[i] == '<') --depth;
        if (depth == 0 && full[i] == '.') return full.substr(i + 1);
    }
    return full;
}

const Engine::FieldInfo* SystemTypeExtension::GetFieldViaPath(const Engine::TypeInfo& type, std::string_view path) {
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    const Engine::TypeInfo* current = &type;
    const Engine::FieldInfo* found = nullptr;
    int skip = 0;
    std::size_t start = 0;
    while (start <= path.size()) {
        // For the last part, find returns npos and min cuts it to the path's length; start then
        // becomes size + 1, which ends the loop.
        const std::size_t end = std::min(path.find('.', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        start = end + 1;
        if (skip > 0) {
            --skip;
            continue;
        }
        found = current != nullptr ? registry.FindField(*current, part) : nullptr;
        if (found == nullptr) return nullptr;
        // A null here matters only if another part follows. For a list, the walk goes on from the
        // element's type.
        current = registry.Find(found->type);
        if (found->isList) skip = 2;
    }
    return found;
}

}  // namespace Utils::Extensions
