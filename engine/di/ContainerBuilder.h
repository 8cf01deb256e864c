#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/async/IDisposable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "engine/di/EntryPoints.h"

namespace Engine::DI {

namespace Detail {

// Stands for one constructor argument: converts to a reference of any registered service (but
// not to T itself, so T's copy constructor never matches).
template <class T>
struct AnyArgument {
    Container* container;
    template <class U>
    requires(!std::is_same_v<std::remove_cv_t<U>, T>) operator U&() const {
        return container->Resolve<std::remove_cv_t<U>>();
    }
};

template <class T, std::size_t>
using ArgumentFor = AnyArgument<T>;

template <class T, std::size_t... I>
constexpr bool ConstructibleWith(std::index_sequence<I...>) {
    return std::is_constructible_v<T, ArgumentFor<T, I>...>;
}

inline constexpr std::size_t kNoConstructor = static_cast<std::size_t>(-1);

// The number of parameters of T's widest constructor that takes services (at most 12).
template <class T, std::size_t N = 12>
constexpr std::size_t ConstructorArity() {
    if constexpr (ConstructibleWith<T>(std::make_index_sequence<N>{})) {
        return N;
    } else if constexpr (N == 0) {
        return kNoConstructor;
    } else {
        return ConstructorArity<T, N - 1>();
    }
}

// Braced initialisation resolves the arguments left to right, so creation order is defined.
template <class T, std::size_t... I>
T* Construct(Container& container, std::index_sequence<I...>) {
    return new T{ArgumentFor<T, I>{&container}...};
}

template <class From, class To>
void* CastTo(void* instance) {
    return static_cast<To*>(static_cast<From*>(instance));
}

}  // namespace Detail

// Exposes a registration and sets the start-up steps it joins.
template <class T>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(Detail::Registration& registration) : _registration(registration) {}

    // Resolvable as T itself (the default when nothing else is given).
    RegistrationBuilder& AsSelf() { return As<T>(); }

    // Resolvable as I, one of T's bases. Several As<> make one instance reachable through
    // several interfaces. Exposing as an entry-point interface joins that start-up step.
    template <class I>
    RegistrationBuilder& As() {
        static_assert(std::is_base_of_v<I, T>, "As<I>(): I must be T or a base of T");
        _registration.exposures.emplace_back(typeid(I), &Detail::CastTo<T, I>);
        _registration.exposedExplicitly = true;
        if constexpr (std::is_same_v<I, IInitializable> || std::is_same_v<I, IStartable> ||
                      std::is_same_v<I, IAsyncStartable> || std::is_same_v<I, ITickable>) {
            JoinImplementedSteps();
        }
        return *this;
    }

    // Resolvable as each of Is, and joins every start-up step whose interface T implements.
    template <class... Is>
    RegistrationBuilder& AsImplementedInterfaces() {
        (As<Is>(), ...);
        _registration.exposedExplicitly = true;
        JoinImplementedSteps();
        return *this;
    }

    // Resolvable only with this key (Resolve<T>(key)); for two instances of one type.
    RegistrationBuilder& Keyed(std::string key) {
        _registration.key = std::move(key);
        return *this;
    }

    void JoinImplementedSteps() {
        if constexpr (std::is_base_of_v<IInitializable, T>)
            _registration.asInitializable = &Cast<IInitializable>;
        if constexpr (std::is_base_of_v<IStartable, T>) _registration.asStartable = &Cast<IStartable>;
        if constexpr (std::is_base_of_v<IAsyncStartable, T>)
            _registration.asAsyncStartable = &Cast<IAsyncStartable>;
        if constexpr (std::is_base_of_v<ITickable, T>) _registration.asTickable = &Cast<ITickable>;
    }

private:
    template <class I>
    static I* Cast(void* instance) {
        return static_cast<I*>(static_cast<T*>(instance));
    }

    Detail::Registration& _registration;
};

// Collects single-instance registrations, then builds a Container. Registration order is the
// order of the start-up steps.
//
//     ContainerBuilder builder;
//     builder.RegisterInstance(*_analyticsConfig);
//     builder.Register<InternetChecker>();                                  // as itself
//     builder.Register<EventService>().AsSelf().As<IEventService>();
//     builder.RegisterEntryPoint<AnalyticsService>().AsImplementedInterfaces<IAnalyticsService>();
//     auto container = builder.Build();
//
// A type registration is created by the container when first needed, each constructor argument
// (a reference to a service) resolved from the container; the widest constructor is used. A
// type that needs anything else (a keyed service, a value) is registered with a factory.
class ContainerBuilder {
public:
    ContainerBuilder() = default;
    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;

    template <class T>
    RegistrationBuilder<T> Register() {
        constexpr std::size_t arity = Detail::ConstructorArity<T>();
        static_assert(arity != Detail::kNoConstructor,
                      "Register<T>(): T needs a constructor taking references to services; otherwise "
                      "register a factory");
        Detail::Registration& registration = Add<T>();
        registration.create = [](Container& container) -> void* {
            return Detail::Construct<T>(container, std::make_index_sequence<arity>{});
        };
        return Owned<T>(registration);
    }

    // Created by `factory` when first needed; owned (and disposed) by the container. A factory
    // that returns null fails that resolve with ContainerException.
    template <class T>
    RegistrationBuilder<T> Register(std::function<std::unique_ptr<T>(Container& container)> factory) {
        Detail::Registration& registration = Add<T>();
        registration.create = [factory = std::move(factory)](Container& container) -> void* {
            return factory(container).release();
        };
        return Owned<T>(registration);
    }

    // An object that exists already. It stays its owner's: the container never disposes or
    // frees it. An engine object is held weakly: resolving it after its destroy fails.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(T& instance) {
        Detail::Registration& registration = Add<T>();
        registration.instance = const_cast<std::remove_const_t<T>*>(&instance);
        if constexpr (std::is_base_of_v<Object, T>) registration.object = instance.handle();
        return RegistrationBuilder<T>(registration);
    }

    // A scene component registered as its own class, which the caller need not know (a scope of
    // a lower layer hands on components of the layers above it that content gives it). Resolvable
    // as that most derived class only; held weakly like any engine object given as an instance.
    void RegisterComponentAsItsClass(Component& component) {
        Detail::Registration& registration = Add(typeid(component));
        registration.instance = dynamic_cast<void*>(&component);
        registration.object = component.handle();
    }

    // A type registration created when the container is built; it joins every start-up step
    // whose interface it implements. Not resolvable unless exposed (AsSelf, As...).
    template <class T>
    RegistrationBuilder<T> RegisterEntryPoint() {
        RegistrationBuilder<T> builder = Register<T>();
        builder.JoinImplementedSteps();
        _registrations.back()->exposedExplicitly = true;
        return builder;
    }

    // Builds the scope, then runs the Initialize step. With a parent, it resolves through it.
    std::unique_ptr<Container> Build(Container* parent = nullptr);

private:
    template <class T>
    Detail::Registration& Add() {
        return Add(typeid(T));
    }
    Detail::Registration& Add(std::type_index type) {
        auto registration = std::make_unique<Detail::Registration>();
        registration->type = type;
        registration->typeName = DemangledTypeName(type);
        _registrations.push_back(std::move(registration));
        return *_registrations.back();
    }

    template <class T>
    RegistrationBuilder<T> Owned(Detail::Registration& registration) {
        registration.destroy = [](void* instance) { delete static_cast<T*>(instance); };
        if constexpr (std::is_base_of_v<Async::IDisposable, T>) {
            registration.asDisposable = [](void* instance) -> Async::IDisposable* {
                return static_cast<Async::IDisposable*>(static_cast<T*>(instance));
            };
        }
        return RegistrationBuilder<T>(registration);
    }

    std::vector<std::unique_ptr<Detail::Registration>> _registrations;
};

}  // namespace Engine::DI
