#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/data/JsonFwd.h"

namespace Engine {

class Object;
class ReadContext;
class WriteContext;

// A serialised field: its JSON key and type-erased access to the member of its declaring type.
struct FieldInfo {
    std::string name;
    std::function<void(void* owner, const Json& value, ReadContext& context)> read;
    std::function<Json(const void* owner, WriteContext& context)> write;
};

// A method that editor events may call: no argument or one argument.
struct MethodInfo {
    std::string name;
    std::type_index argType = typeid(void);  // typeid(void) when it takes none
    bool argIsObject = false;                // a pointer to an object or interface, passed as Object*
    // With argIsObject: whether an object is of the parameter's class or interface.
    std::function<bool(Object& object)> acceptsObject;
    std::string argKind;                     // for messages: "int", "Vector2", "Engine.Transform"...
    // `arg` points at a value of argType, or at an `Object*` when argIsObject.
    std::function<void(Object& self, const void* arg)> invoke;
    // Reads a constant argument from content; null when the argument kind has no constant form.
    // The result points at an argType value, or at a Ref<Object> when argIsObject.
    std::function<std::shared_ptr<const void>(const Json& value, ReadContext& context)> readConstant;
    // Writes a constant made by readConstant back to content.
    std::function<Json(const void* constant, WriteContext& context)> writeConstant;
};

// Everything the engine knows of a registered class: its qualified name (namespaces joined by
// '.', nested classes by '+'), how to create it, its bases, fields and methods.
struct TypeInfo {
    struct BaseLink {
        std::type_index type;
        void* (*upcast)(void* derived);
    };

    std::string name;
    std::type_index type = typeid(void);
    std::function<void*()> create;           // null for abstract classes
    std::function<void(void*)> destroy;
    std::vector<BaseLink> bases;             // direct bases and interfaces, plus the engine roots
    std::vector<FieldInfo> fields;           // declared here; inherited ones live on the bases
    std::vector<MethodInfo> methods;
};

}  // namespace Engine
