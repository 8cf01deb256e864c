#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/IsoDate.h"
#include "engine/json/JsonTypes.h"
#include "utils/extensions/SystemTypeExtension.h"

namespace Utils::Storage::Detail {

// The key the keyless forms of IStorage use for T, the same on every compiler and within the
// file name rule: the name JsonTypes registers for a class; else, for a class or an enum, its
// full name ("Settings.Audio"); the system's names of the scalars ("Int32", "String"); and
// containers named from their arguments in order ("List-Int32",
// "Dictionary-String-Settings.Audio", "Nullable-Boolean"; pointers are named as what they point
// to). A class template or a class in an unnamed namespace has no such full name: register it
// with JsonTypes or give a key.
template <class T>
struct TypeKey {
    static std::string Get() {
        if constexpr (std::is_same_v<T, bool>) {
            return "Boolean";
        } else if constexpr (std::is_same_v<T, char>) {
            return "Char";  // its sign differs between platforms
        } else if constexpr (std::is_integral_v<T>) {
            if constexpr (sizeof(T) == 1) return std::is_signed_v<T> ? "SByte" : "Byte";
            return (std::is_signed_v<T> ? "Int" : "UInt") + std::to_string(sizeof(T) * 8);
        } else if constexpr (std::is_same_v<T, float>) {
            return "Single";
        } else if constexpr (std::is_same_v<T, double>) {
            return "Double";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "String";
        } else if constexpr (std::is_same_v<T, Engine::Text::DateTime>) {
            return "DateTime";
        } else {
            if constexpr (std::is_class_v<T>) {
                if (const auto* entry = Engine::Text::JsonTypes::Find(typeid(T))) return entry->name;
            }
            return Extensions::SystemTypeExtension::GetFullName<T>();
        }
    }
};

template <class T>
struct TypeKey<std::optional<T>> {
    static std::string Get() { return "Nullable-" + TypeKey<T>::Get(); }
};
template <class T>
struct TypeKey<std::vector<T>> {
    static std::string Get() { return "List-" + TypeKey<T>::Get(); }
};
template <class K, class V>
struct TypeKey<std::map<K, V>> {
    static std::string Get() { return "Dictionary-" + TypeKey<K>::Get() + "-" + TypeKey<V>::Get(); }
};
template <class T>
struct TypeKey<std::unique_ptr<T>> : TypeKey<T> {};
template <class T>
struct TypeKey<std::shared_ptr<T>> : TypeKey<T> {};

}  // namespace Utils::Storage::Detail
