/*
 * Runs a scope of single instances from registration to teardown. A lookup walks from the asked
 * scope up through its parents, and the scope that holds the registration creates and keeps the
 * instance. Build creates the start-up services and runs Initialize before it returns; Start,
 * StartAsync and Tick come from a frame-loop hook in later frames. Dispose ends the child scopes,
 * then the hook and the token, and last the created instances.
 */
#include "engine/di/Container.h"

#include "engine/core/TypeName.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/async/DescribeFailure.h"
#include "engine/async/IDisposable.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ContainerException.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/IInjectable.h"

namespace Engine::DI {
namespace {

// Entry points and tick hooks run before the async continuations of the update timing.
constexpr int kFrameOrder = -50;

// Runs one start-up step of one service; a failure is logged and the others go on.
template <class Step>
void RunStep(const Detail::Registration& registration, const char* step, const Step& run) {
    try {
        run();
    } catch (...) {
        Log::Error("[DI] " + registration.typeName + "." + step +
                   " failed: " + Async::DescribeFailure(std::current_exception()));
    }
}

// Both parameters are taken by value so that they live in the coroutine's frame: the task may
// still be waiting long after RunFrame has returned. Cancellation is the normal end of a scope and
// is not logged.
Async::Task<> LogFailureAsync(Async::Task<> task, std::string typeName) {
    try {
        co_await task;
    } catch (const Async::OperationCanceledException&) {
    } catch (...) {
        Log::Error("[DI] " + typeName +
                   ".StartAsync failed: " + Async::DescribeFailure(std::current_exception()));
    }
}

}  // namespace

// Linking to the parent comes last because a duplicate throws from here, and a constructor that
// throws gets no destructor call: the parent would keep a pointer to freed memory.
Container::Container(std::vector<std::unique_ptr<Detail::Registration>> registrations, Container* parent)
    : _registrations(std::move(registrations)), _parent(parent) {
    for (auto& registration : _registrations) {
        if (!registration->exposedExplicitly) {
            registration->exposures.emplace_back(registration->type, [](void* instance) { return instance; });
        }
        for (const auto& [type, cast] : registration->exposures) {
            auto& list = _exposures[type];
            for (const Exposure& existing : list) {
                // The pair of type and key must be unique within one scope. A child may reuse a
                // pair of its parent and then hides it, as Find searches the child first.
                if (existing.key == registration->key) {
                    throw ContainerException(
                        DemangledTypeName(type) + " is registered twice" +
                        (registration->key.empty() ? "" : " under the key \"" + registration->key + "\""));
                }
            }
            list.push_back(Exposure{registration->key, registration.get(), cast});
        }
        if (registration->JoinsStartUp()) _startUp.push_back(registration.get());
    }
    if (_parent != nullptr) _parent->_children.push_back(this);
}

Container::~Container() {
    Dispose();
}

void* Container::Find(std::type_index type, std::string_view key, bool required) {
    if (_disposed)
        throw ContainerException("resolving " + DemangledTypeName(type) + " from a scope that has ended");
    for (Container* scope = this; scope != nullptr; scope = scope->_parent) {
        auto it = scope->_exposures.find(type);
        if (it == scope->_exposures.end()) continue;
        for (const Exposure& exposure : it->second) {
            // The owning scope creates the instance, so its constructor arguments are resolved
            // from there and cannot come from a child. The cast then moves the pointer from the
            // registered class to the base asked for.
            if (exposure.key == key) return exposure.cast(scope->InstanceOf(*exposure.registration));
        }
    }
    if (!required) return nullptr;
    throw ContainerException("nothing is registered as " + DemangledTypeName(type) +
                             (key.empty() ? std::string() : " under the key \"" + std::string(key) + "\""));
}

void* Container::InstanceOf(Detail::Registration& registration) {
    if (_disposed)
        throw ContainerException("resolving " + registration.typeName + " from a scope that has ended");
    // Asked before the cached pointer is returned, since that pointer would dangle once the engine
    // object is gone.
    if (registration.object != kNoHandle && !ObjectRegistry::IsAlive(registration.object)) {
        throw ContainerException("the registered instance of " + registration.typeName +
                                 " has been destroyed");
    }
    if (registration.instance != nullptr) return registration.instance;
    if (registration.creating)
        throw ContainerException("circular dependency: " + registration.typeName + " needs itself");
    registration.creating = true;
    try {
        registration.instance = registration.create(*this);
    } catch (...) {
        registration.creating = false;
        throw;
    }
    registration.creating = false;
    if (registration.instance == nullptr)
        throw ContainerException("the factory of " + registration.typeName + " made nothing");
    // Recorded only after create returns, so whatever the constructor resolved from this scope
    // stands earlier in the list. Instances given from outside return above and never get here,
    // which keeps Dispose off them.
    _created.push_back(&registration);
    return registration.instance;
}

void Container::StartUp() {
    // All start-up services exist before the first Initialize runs. A failure to create one leaves
    // through Build, while a failing Initialize is only logged.
    for (Detail::Registration* registration : _startUp) InstanceOf(*registration);
    for (Detail::Registration* registration : _startUp) {
        if (registration->asInitializable == nullptr) continue;
        RunStep(*registration, "Initialize",
                [&] { registration->asInitializable(registration->instance)->Initialize(); });
    }
    if (_startUp.empty() || !World::HasCurrent()) return;
    _world = &World::Current();
    _builtInFrame = _world->loop().time().frameCount;
    _hook = _world->loop().Hook(FramePhase::AfterUpdate, [this] { RunFrame(); }, kFrameOrder);
}

void Container::RunFrame() {
    if (_disposed) return;
    // A step may end the scope, even free the container: after one that did, touch nothing.
    const std::weak_ptr<bool> alive = _alive;
    if (!_started) {
        // A scope built in frame 10 does nothing in frame 10; Start, StartAsync and the first Tick
        // all run in frame 11.
        if (_world->loop().time().frameCount <= _builtInFrame) return;
        _started = true;
        for (Detail::Registration* registration : _startUp) {
            if (registration->asStartable == nullptr) continue;
            RunStep(*registration, "Start",
                    [&] { registration->asStartable(registration->instance)->Start(); });
            // `alive` is a local, so it can be read even when `this` is freed; Dispose expires it
            // by dropping the shared pointer.
            if (alive.expired()) return;
        }
        for (Detail::Registration* registration : _startUp) {
            if (registration->asAsyncStartable == nullptr) continue;
            RunStep(*registration, "StartAsync", [&] {
                IAsyncStartable* startable = registration->asAsyncStartable(registration->instance);
                LogFailureAsync(startable->StartAsync(_lifetime.token()), registration->typeName).Forget();
            });
            if (alive.expired()) return;
        }
    }
    for (Detail::Registration* registration : _startUp) {
        if (registration->asTickable == nullptr) continue;
        RunStep(*registration, "Tick", [&] { registration->asTickable(registration->instance)->Tick(); });
        if (alive.expired()) return;
    }
}

void Container::InjectGameObject(GameObject& root) {
    for (IInjectable* injectable : root.GetComponentsInChildren<IInjectable>(true)) injectable->Inject(*this);
}

std::unique_ptr<Container> Container::CreateChild(const std::function<void(ContainerBuilder&)>& configure) {
    ContainerBuilder builder;
    configure(builder);
    return builder.Build(this);
}

void Container::Dispose() {
    if (_disposed) return;
    while (!_children.empty()) _children.back()->Dispose();
    // Set before the services below are disposed, so a nested Dispose returns at once and a
    // resolve from a service's Dispose throws. Each child has erased itself from _children, which
    // is what ended the loop above.
    _disposed = true;
    _alive.reset();
    if (_parent != nullptr) std::erase(_parent->_children, this);
    _parent = nullptr;
    _hook.Reset();
    _lifetime.Cancel();
    // Two passes: while the Dispose calls run no instance is freed yet, so one may still reach a
    // service disposed before it.
    for (auto it = _created.rbegin(); it != _created.rend(); ++it) {
        Detail::Registration& registration = **it;
        if (registration.asDisposable == nullptr) continue;
        RunStep(registration, "Dispose",
                [&] { registration.asDisposable(registration.instance)->Dispose(); });
    }
    for (auto it = _created.rbegin(); it != _created.rend(); ++it) {
        (*it)->destroy((*it)->instance);
        (*it)->instance = nullptr;
    }
    _created.clear();
}

// The registrations are moved out, so a builder serves one Build. If StartUp throws, the
// unique_ptr destroys the container, which disposes what was already created and leaves the
// parent's list.
std::unique_ptr<Container> ContainerBuilder::Build(Container* parent) {
    std::unique_ptr<Container> container(new Container(std::move(_registrations), parent));
    container->StartUp();
    return container;
}

}  // namespace Engine::DI
