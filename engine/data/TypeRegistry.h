#pragma once

#include <cassert>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/TypeInfo.h"

namespace Engine {

template <class T>
class TypeBuilder;
class Component;
class GameObject;
class Object;

// The closed set of classes that content may name. Each library registers its types in one
// function (`RegisterEngineDataTypes(TypeRegistry&)` and so on) called by the executable and by
// test fixtures; registering a type again is harmless. Names from data resolve only here.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Registers T under `name` and runs T::Reflect(TypeBuilder<T>&) when T declares one.
    template <class T>
    void Register(std::string name);
    // Registers T with a description given from outside the class: reflect(TypeBuilder<T>&).
    template <class T, class Reflect>
    void Register(std::string name, const Reflect& reflect);
    // Lets content name the registered `type` by `alias` too (one class known under two names);
    // the first name stays the one written out. Registering the alias again is harmless.
    void RegisterAlias(std::string alias, std::type_index type);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(typeid(T));
    }
    // The registered type of the object's dynamic class, or null.
    const TypeInfo* FindDynamic(const Object& object) const;

    // True when `info` is `target` or derives from it (through registered links).
    bool IsA(const TypeInfo& info, std::type_index target) const;
    bool IsA(const TypeInfo& info, const TypeInfo& target) const { return IsA(info, target.type); }
    // True when the object's registered class is `target` or derives from it.
    bool IsA(const Object& object, std::type_index target) const;
    // The object's first component whose registered class is `target` or derives from it, or null.
    Component* FindComponent(const GameObject& object, std::type_index target) const;
    // Converts a pointer to an instance of `info` into a pointer to its base `target`; null when
    // `target` is not a base.
    void* Upcast(const TypeInfo& info, void* instance, std::type_index target) const;

    // A new instance of `info` as a B, or null when `info` is abstract or not a B.
    template <class B>
    std::unique_ptr<B> Create(const TypeInfo& info) const {
        if (!info.create || !IsA(info, typeid(B))) return nullptr;
        void* instance = info.create();
        return std::unique_ptr<B>(static_cast<B*>(Upcast(info, instance, typeid(B))));
    }

    // Visits every field of `info`, inherited ones first, with `instance` seen as the field's
    // declaring type: visit(const FieldInfo&, void* owner).
    template <class Visit>
    void ForEachField(const TypeInfo& info, void* instance, const Visit& visit) const;

    // The field named `name` of `info` or of its bases (the most derived first), or null.
    const FieldInfo* FindField(const TypeInfo& info, std::string_view name) const;

    // Methods named `name` on `info` and its bases, most derived first.
    std::vector<const MethodInfo*> FindMethods(const TypeInfo& info, std::string_view name) const;

    // Enum names for content ("Linear" instead of 1). Optional: numbers are always accepted.
    template <class E>
    void RegisterEnum(std::vector<std::pair<std::string, E>> names);
    const std::vector<std::pair<std::string, long long>>* EnumNames(std::type_index type) const;

    // Forgets everything (tests).
    void Reset();

private:
    TypeInfo& Add(std::string name, std::type_index type, bool& existed);

    std::deque<TypeInfo> _types;
    std::unordered_map<std::string, TypeInfo*> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
    std::unordered_map<std::type_index, std::vector<std::pair<std::string, long long>>> _enums;
};

template <class Visit>
void TypeRegistry::ForEachField(const TypeInfo& info, void* instance, const Visit& visit) const {
    for (const TypeInfo::BaseLink& base : info.bases) {
        if (const TypeInfo* baseInfo = Find(base.type); baseInfo != nullptr && baseInfo != &info) {
            ForEachField(*baseInfo, base.upcast(instance), visit);
        }
    }
    for (const FieldInfo& field : info.fields) visit(field, instance);
}

template <class E>
void TypeRegistry::RegisterEnum(std::vector<std::pair<std::string, E>> names) {
    auto& list = _enums[typeid(E)];
    list.clear();
    for (auto& [name, value] : names) list.emplace_back(std::move(name), static_cast<long long>(value));
}

}  // namespace Engine

#include "engine/data/TypeBuilder.h"

namespace Engine {

template <class T, class Reflect>
void TypeRegistry::Register(std::string name, const Reflect& reflect) {
    bool existed = false;
    TypeInfo& info = Add(std::move(name), typeid(T), existed);
    if (existed) return;
    TypeBuilder<T> builder(info);
    builder.AddEngineRoots();
    reflect(builder);
}

template <class T>
void TypeRegistry::Register(std::string name) {
    Register<T>(std::move(name), [](TypeBuilder<T>& builder) {
        if constexpr (requires { T::Reflect(builder); }) T::Reflect(builder);
    });
}

}  // namespace Engine
