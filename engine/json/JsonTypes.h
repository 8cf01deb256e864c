#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/json/JsonContext.h"

namespace Engine::Text {

// The closed set of classes a "$type" marker may name. Register every derived record that is
// stored in a base-class member: JsonTypes::Register<Dog, Animal>("Curova.Pets.Dog"). Markers
// naming anything else are refused when read.
class JsonTypes {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        std::function<void*()> create;
        std::function<void(void*)> destroy;
        // Converts a pointer to the registered type into a pointer to one of its bases.
        std::vector<std::pair<std::type_index, void* (*)(void*)>> bases;
        std::function<bool(void* instance, const JsonNode& object, JsonReadContext& context)> read;
        std::function<void(const void* instance, JsonNode& object)> write;
    };

    template <class Derived, class... Bases>
    static void Register(std::string name);

    static const Entry* Find(std::string_view name);
    static const Entry* Find(std::type_index type);
    // True when `base` is the entry's class or one of its registered bases.
    static bool IsA(const Entry& entry, std::type_index base);
    // `entry`'s instance seen as `base`; null when `base` is not one of its registered bases.
    static void* Upcast(const Entry& entry, void* instance, std::type_index base);

private:
    static void Add(Entry entry);
};

}  // namespace Engine::Text
