/*
 * Stores type descriptions and answers lookups and inheritance questions over them. The name and
 * type maps point into one container of descriptions, so an alias is just another key for the same
 * entry. Queries start from one description and follow its base links recursively, looking up each
 * linked type; a link to an unregistered type can still match as the target but leads no further.
 */
#include "engine/data/TypeRegistry.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

// For a known type, existed makes Register return before reflecting, so fields and methods aren't
// appended twice.
TypeInfo& TypeRegistry::Add(std::string name, std::type_index type, bool& existed) {
    if (auto it = _byType.find(type); it != _byType.end()) {
        assert(it->second->name == name && "a type is registered under two names");
        existed = true;
        return *it->second;
    }
    assert(_byName.find(name) == _byName.end() && "two types are registered under one name");
    // Both maps keep raw pointers to this element; appending to a deque leaves references to
    // earlier elements valid, which a vector wouldn't.
    TypeInfo& info = _types.emplace_back();
    info.name = std::move(name);
    info.type = type;
    _byName[info.name] = &info;
    _byType.emplace(type, &info);
    existed = false;
    return info;
}

void TypeRegistry::RegisterAlias(std::string alias, std::type_index type) {
    auto it = _byType.find(type);
    if (it == _byType.end()) {
        assert(false && "register the type before its alias");
        return;
    }
    // emplace leaves a present entry alone, so repeating an alias changes nothing.
    [[maybe_unused]] auto [named, added] = _byName.emplace(std::move(alias), it->second);
    assert((added || named->second == it->second) && "the alias names another type already");
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it != _byName.end() ? it->second : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it != _byType.end() ? it->second : nullptr;
}

// The match is on the exact dynamic class: an unregistered subclass of a registered class gives
// null.
const TypeInfo* TypeRegistry::FindDynamic(const Object& object) const { return Find(typeid(object)); }

// Each link adjusts the address by one step. If C links to B and only B links to A, asking C for A
// converts to B first, then recurses with that pointer.
void* TypeRegistry::Upcast(const TypeInfo& info, void* instance, std::type_index target) const {
    for (const TypeInfo::BaseLink& link : info.bases) {
        if (link.type == target) return link.upcast(instance);
    }
    for (const TypeInfo::BaseLink& link : info.bases) {
        const TypeInfo* base = Find(link.type);
        // AddEngineRoots links a type to itself, which lets it match as its own target; following
        // that link here would recurse without end.
        if (base == nullptr || base == &info) continue;
        if (void* found = Upcast(*base, link.upcast(instance), target)) return found;
    }
    return nullptr;
}

bool TypeRegistry::IsA(const TypeInfo& info, std::type_index target) const {
    for (const TypeInfo::BaseLink& link : info.bases) {
        if (link.type == target) return true;
    }
    for (const TypeInfo::BaseLink& link : info.bases) {
        const TypeInfo* base = Find(link.type);
        if (base != nullptr && base != &info && IsA(*base, target)) return true;
    }
    return false;
}

bool TypeRegistry::IsA(const Object& object, std::type_index target) const {
    const TypeInfo* info = FindDynamic(object);
    return info != nullptr && IsA(*info, target);
}

// Relies on registered links, so a component whose own class isn't registered is skipped even if
// it derives from target.
Component* TypeRegistry::FindComponent(const GameObject& object, std::type_index target) const {
    for (const auto& component : object.components()) {
        if (IsA(*component, target)) return component.get();
    }
    return nullptr;
}

const FieldInfo* TypeRegistry::FindField(const TypeInfo& info, std::string_view name) const {
    for (const FieldInfo& field : info.fields) {
        if (field.name == name) return &field;
    }
    for (const TypeInfo::BaseLink& link : info.bases) {
        const TypeInfo* base = Find(link.type);
        if (base == nullptr || base == &info) continue;
        if (const FieldInfo* field = FindField(*base, name)) return field;
    }
    return nullptr;
}

std::vector<const MethodInfo*> TypeRegistry::FindMethods(const TypeInfo& info, std::string_view name) const {
    std::vector<const MethodInfo*> found;
    for (const MethodInfo& method : info.methods) {
        if (method.name == name) found.push_back(&method);
    }
    for (const TypeInfo::BaseLink& link : info.bases) {
        const TypeInfo* base = Find(link.type);
        if (base == nullptr || base == &info) continue;
        for (const MethodInfo* method : FindMethods(*base, name)) found.push_back(method);
    }
    return found;
}

const std::vector<std::pair<std::string, long long>>* TypeRegistry::EnumNames(std::type_index type) const {
    auto it = _enums.find(type);
    return it != _enums.end() ? &it->second : nullptr;
}

// Pointers handed out earlier by Find, FindField or FindMethods dangle after this.
void TypeRegistry::Reset() {
    _byName.clear();
    _byType.clear();
    _enums.clear();
    _types.clear();
}

}  // namespace Engine
