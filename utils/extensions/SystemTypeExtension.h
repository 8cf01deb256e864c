#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {
struct FieldInfo;
struct TypeInfo;
}  // namespace Engine

namespace Utils::Extensions {

// Names of C++ types in the form the rest of the system writes them: namespaces and enclosing
// classes joined by '.', template arguments kept as the compiler spells them.
class SystemTypeExtension {
public:
    // "Game.Signals.ScoreChanged" for Game::Signals::ScoreChanged.
    static std::string GetFullName(const std::type_info& type);
    // The last part of the full name: "ScoreChanged".
    static std::string GetName(const std::type_info& type);

    // The field a dotted path names, starting at `type` ("_settings.volume"), as content paths
    // name them: the part naming a list is followed by two more, the list and the element
    // index ("_items.Array.data[2].name"), before the element's own fields. A path through a
    // reference continues in the referred class. Null when a part names no field.
    static const Engine::FieldInfo* GetFieldViaPath(const Engine::TypeInfo& type, std::string_view path);

    template <class T>
    static std::string GetFullName() {
        return GetFullName(typeid(T));
    }
    template <class T>
    static std::string GetName() {
        return GetName(typeid(T));
    }
};

}  // namespace Utils::Extensions
