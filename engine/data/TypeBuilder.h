#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeInfo.h"

namespace Engine {

class DataAsset;
template <class T>
class Template;

namespace Detail {
template <class Derived, class Base>
void* Upcast(void* derived) {
    return static_cast<Base*>(static_cast<Derived*>(derived));
}

// Argument kinds that a persistent call may carry as a constant from content.
template <class A>
inline constexpr bool kIsConstantArgument =
    std::is_arithmetic_v<A> || std::is_enum_v<A> || std::is_same_v<A, std::string>;

// A field's type as FieldInfo describes it.
template <class M>
struct FieldShape {
    static std::type_index Type() { return typeid(M); }
    static constexpr bool kIsList = false;
};
template <class T>
struct FieldShape<Ref<T>> : FieldShape<T> {};
template <class T>
struct FieldShape<std::unique_ptr<T>> : FieldShape<T> {};
template <class T>
struct FieldShape<std::shared_ptr<T>> : FieldShape<T> {};
template <class T>
struct FieldShape<Template<T>> : FieldShape<T> {};
template <class T>
struct FieldShape<std::vector<T>> {
    static std::type_index Type() { return FieldShape<T>::Type(); }
    static constexpr bool kIsList = true;
};

// How a method receives an argument passed as `arg`: object pointers travel as Object*.
template <class Arg>
Arg PassedArgument(const void* arg) {
    if constexpr (std::is_pointer_v<Arg>) {
        return dynamic_cast<Arg>(*static_cast<Object* const*>(arg));
    } else {
        return *static_cast<const Arg*>(arg);
    }
}
template <class Arg>
std::type_index PassedArgumentType() {
    return std::is_pointer_v<Arg> ? std::type_index(typeid(Object*)) : std::type_index(typeid(Arg));
}

template <class A>
std::string ArgumentKind() {
    if constexpr (std::is_same_v<A, bool>) return "bool";
    else if constexpr (std::is_same_v<A, int>) return "int";
    else if constexpr (std::is_same_v<A, float>) return "float";
    else if constexpr (std::is_same_v<A, std::string>) return "string";
    else return typeid(A).name();
}
}  // namespace Detail

// Describes T's serialised fields, its bases and the methods editor events may call. Used inside
// `static void T::Reflect(TypeBuilder<T>& t)` (public), which has access to T's private members:
//
//     t.Base<Behaviour>()
//      .Field("_stickers", &StickerBox::_stickers)
//      .Method("TakeSticker", &StickerBox::TakeSticker);
//
// Field names are the JSON keys; defaults come from T's default constructor.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    template <class C, class M>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_same_v<C, T>, "list a base's fields in the base's own Reflect and use Base<>()");
        FieldInfo field;
        field.name = std::move(name);
        field.type = Detail::FieldShape<M>::Type();
        field.isList = Detail::FieldShape<M>::kIsList;
        field.read = [member](void* owner, const Json& value, ReadContext& context) {
            FieldTraits<M>::Read(value, static_cast<T*>(owner)->*member, context);
        };
        field.write = [member](const void* owner, WriteContext& context) {
            return FieldTraits<M>::Write(static_cast<const T*>(owner)->*member, context);
        };
        _info.fields.push_back(std::move(field));
        return *this;
    }

    // Declares a base class or an interface of T. A registered base contributes its fields and
    // methods; any base makes T acceptable where content expects that base.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base<B>(): B must be a base of T");
        AddLink<B>();
        return *this;
    }

    template <class C, class R>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, R (C::*method)()) {
        return AddMethod<void>(std::move(name), [method](T& self, const void*, const void*) { (self.*method)(); });
    }
    template <class C, class R>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, R (C::*method)() const) {
        return AddMethod<void>(std::move(name), [method](T& self, const void*, const void*) { (self.*method)(); });
    }
    template <class C, class R, class A>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, R (C::*method)(A)) {
        return AddUnaryMethod<A>(std::move(name), method);
    }
    template <class C, class R, class A>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, R (C::*method)(A) const) {
        return AddUnaryMethod<A>(std::move(name), method);
    }
    // Two arguments: callable from content only as a dynamic call of an event with those two.
    template <class C, class R, class A, class B>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, R (C::*method)(A, B)) {
        return AddBinaryMethod<A, B>(std::move(name), method);
    }
    template <class C, class R, class A, class B>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, R (C::*method)(A, B) const) {
        return AddBinaryMethod<A, B>(std::move(name), method);
    }

    // Checks T's values after a load: `check(const T&, ReadContext&)` reports what content may not
    // hold (bounds that contradict one another, a required reference left out), each problem
    // inside a FieldScope naming its field. See TypeInfo::check.
    template <class Checker>
    TypeBuilder& Check(Checker check) {
        _info.check = [check](const void* instance, ReadContext& context) { check(*static_cast<const T*>(instance), context); };
        return *this;
    }

    // Sets the factory and the links to the engine's root classes (done by the registry).
    void AddEngineRoots() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            _info.create = [] { return static_cast<void*>(new T()); };
            _info.destroy = [](void* p) { delete static_cast<T*>(p); };
        }
        AddLink<T>();
        if constexpr (std::is_base_of_v<Object, T>) AddLink<Object>();
        if constexpr (std::is_base_of_v<Component, T>) AddLink<Component>();
        if constexpr (std::is_base_of_v<Behaviour, T>) AddLink<Behaviour>();
        if constexpr (std::is_base_of_v<DataAsset, T>) AddLink<DataAsset>();
    }

private:
    template <class B>
    void AddLink() {
        for (const auto& link : _info.bases) {
            if (link.type == typeid(B)) return;
        }
        _info.bases.push_back({typeid(B), &Detail::Upcast<T, B>});
    }

    template <class A, class Pointer>
    TypeBuilder& AddUnaryMethod(std::string name, Pointer method) {
        using Arg = std::remove_cvref_t<A>;
        return AddMethod<Arg>(std::move(name), [method](T& self, const void* arg, const void*) {
            (self.*method)(Detail::PassedArgument<Arg>(arg));
        });
    }

    template <class A, class B, class Pointer>
    TypeBuilder& AddBinaryMethod(std::string name, Pointer method) {
        using First = std::remove_cvref_t<A>;
        using Second = std::remove_cvref_t<B>;
        AddMethod<First>(std::move(name), [method](T& self, const void* arg, const void* secondArg) {
            (self.*method)(Detail::PassedArgument<First>(arg), Detail::PassedArgument<Second>(secondArg));
        });
        MethodInfo& added = _info.methods.back();
        added.secondArgType = Detail::PassedArgumentType<Second>();
        added.readConstant = nullptr;  // content has one constant: two arguments come from the event
        added.writeConstant = nullptr;
        return *this;
    }

    template <class Arg, class Invoke>
    TypeBuilder& AddMethod(std::string name, Invoke invoke) {
        static_assert(std::is_base_of_v<Object, T>, "methods can only be called on objects");
        MethodInfo method;
        method.name = std::move(name);
        method.argType = typeid(Arg);
        method.invoke = [invoke](Object& self, const void* arg, const void* secondArg) {
            invoke(dynamic_cast<T&>(self), arg, secondArg);
        };
        if constexpr (std::is_pointer_v<Arg>) {
            using Target = std::remove_const_t<std::remove_pointer_t<Arg>>;
            method.argIsObject = true;
            method.argType = typeid(Object*);
            method.argObjectType = typeid(Target);
            method.argKind = "object";
            method.readConstant = [](const Json& value, ReadContext& context) -> std::shared_ptr<const void> {
                Ref<Target> target;
                FieldTraits<Ref<Target>>::Read(value, target, context);
                return std::make_shared<Ref<Object>>(Detail::AsObjectMutable(target.Get()));
            };
            method.writeConstant = [](const void* constant, WriteContext& context) {
                return context.ReferenceTo(static_cast<const Ref<Object>*>(constant)->Get());
            };
        } else if constexpr (!std::is_void_v<Arg>) {
            method.argKind = Detail::ArgumentKind<Arg>();
            if constexpr (Detail::kIsConstantArgument<Arg>) {
                method.readConstant = [](const Json& value, ReadContext& context) -> std::shared_ptr<const void> {
                    auto constant = std::make_shared<Arg>();
                    FieldTraits<Arg>::Read(value, *constant, context);
                    return constant;
                };
                method.writeConstant = [](const void* constant, WriteContext& context) {
                    return FieldTraits<Arg>::Write(*static_cast<const Arg*>(constant), context);
                };
            }
        }
        _info.methods.push_back(std::move(method));
        return *this;
    }

    TypeInfo& _info;
};

}  // namespace Engine
