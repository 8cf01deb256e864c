#pragma once

#include <string>
#include <typeinfo>

namespace Utils::Extensions {

// Names of C++ types in the form the rest of the system writes them: namespaces and enclosing
// classes joined by '.', template arguments kept as the compiler spells them.
class SystemTypeExtension {
public:
    // "Game.Signals.ScoreChanged" for Game::Signals::ScoreChanged.
    static std::string GetFullName(const std::type_info& type);
    // The last part of the full name: "ScoreChanged".
    static std::string GetName(const std::type_info& type);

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
