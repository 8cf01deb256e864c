#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/FrameLoop.h"
#include "engine/di/Detail/Registration.h"

namespace Engine {
class GameObject;
class World;
}  // namespace Engine

namespace Engine::DI {

class ContainerBuilder;

// A built scope of single instances (see ContainerBuilder). Resolving finds the registration in
// this scope, then in the parents; an instance is created when first resolved (entry points when
// the scope is built) in the scope that registered it. Main thread only.
//
// Ending the scope (Dispose, or destroying the container) ends its child scopes first, cancels
// the token given to StartAsync, then disposes the disposable instances this scope created, in
// reverse order of creation, and frees them. Instances given from outside are neither disposed
// nor freed.
class Container {
public:
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // The instance registered as T (under `key`); throws ContainerException when there is none.
    template <class T>
    T& Resolve(std::string_view key = {}) {
        return *static_cast<T*>(Find(typeid(T), key, true));
    }
    // The same, or null when nothing is registered as T.
    template <class T>
    T* TryResolve(std::string_view key = {}) {
        return static_cast<T*>(Find(typeid(T), key, false));
    }

    // Calls IInjectable::Inject on every component of `root`'s tree, inactive ones included.
    void InjectGameObject(GameObject& root);

    // A scope that resolves through this one; it must end before this one (ending this one ends it).
    std::unique_ptr<Container> CreateChild(const std::function<void(ContainerBuilder&)>& configure);
    Container* parent() const { return _parent; }

    // Cancelled when the scope ends.
    Async::CancellationToken lifetimeToken() const { return _lifetime.token(); }

    void Dispose();
    bool IsDisposed() const { return _disposed; }

private:
    friend class ContainerBuilder;
    struct Exposure {
        std::string key;
        Detail::Registration* registration;
        Detail::Cast cast;
    };

    Container(std::vector<std::unique_ptr<Detail::Registration>> registrations, Container* parent);
    void* Find(std::type_index type, std::string_view key, bool required);
    void* InstanceOf(Detail::Registration& registration);
    void StartUp();
    void RunFrame();

    std::vector<std::unique_ptr<Detail::Registration>> _registrations;
    std::unordered_map<std::type_index, std::vector<Exposure>> _exposures;
    std::vector<Detail::Registration*> _created;  // in creation order
    std::vector<Detail::Registration*> _startUp;  // in registration order
    std::vector<Container*> _children;
    Container* _parent = nullptr;
    Async::CancellationTokenSource _lifetime;
    World* _world = nullptr;
    FrameHook _hook;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // expires when the scope ends
    std::int64_t _builtInFrame = 0;
    bool _started = false;
    bool _disposed = false;
};

}  // namespace Engine::DI
