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

// A serialised field: its JSON key, its type as content sees it, and type-erased access to the
// member of its declaring type.
struct FieldInfo {
    std::string name;
    // The type of the field's value: what a reference, an owning pointer or a template refers to,
    // a list's element type, otherwise the member's own type.
    std::type_index type = typeid(void);
    bool isList = false;  // a list of values of `type`
    std::function<void(void* owner, const Json& value, ReadContext& context)> read;
    std::function<Json(const void* owner, WriteContext& context)> write;
};

// A method that editor events may call: no argument, one, or two. A pointer to an object or an
// interface is passed as Object*; its argument type is typeid(Object*).
struct MethodInfo {
    std::string name;
    std::type_index argType = typeid(void);        // the first argument's; typeid(void) when it takes none
    std::type_index secondArgType = typeid(void);  // the second argument's; typeid(void) unless it takes two
    bool argIsObject = false;                      // the first argument is an object pointer
    std::type_index argObjectType = typeid(void);  // then the class or interface it points to
    std::string argKind;                           // for messages: "int", "Vector2", "Engine.Transform"...
    // `arg` and `secondArg` point at values of argType and secondArgType (an Object* for object
    // pointers); unused ones may be null.
    std::function<void(Object& self, const void* arg, const void* secondArg)> invoke;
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
    // Checks the declaring type's loaded values once every object of the file has been read and
    // every reference resolved, so a check may look at the components a field refers to. It
    // reports each problem to `context` (inside a FieldScope naming the field); a reported
    // problem refuses the file. Null when the type has nothing to check.
    std::function<void(const void* instance, ReadContext& context)> check;
};

}  // namespace Engine
