#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace Quen::SimpleIoC {

// A bound instance: a pointer to an object seen as `type` (not owned), and the object's own class.
// An engine object (a component, a scene object) is also held by its handle, so that its binding
// ends when it is destroyed.
struct BoundInstance {
    void* pointer = nullptr;
    std::type_index type = typeid(void);
    std::type_index instanceType = typeid(void);
    Engine::InstanceHandle object = Engine::kNoHandle;

    template <class T>
    static BoundInstance Of(T* instance) {
        BoundInstance bound{instance, typeid(T), typeid(T)};
        if constexpr (std::is_polymorphic_v<T>) {
            if (instance != nullptr) {
                bound.instanceType = typeid(*instance);
                if (const auto* engineObject = dynamic_cast<const Engine::Object*>(instance))
                    bound.object = engineObject->handle();
            }
        }
        return bound;
    }

    // False once the engine object it is has been destroyed; other instances are the binder's to
    // keep alive.
    bool IsAlive() const { return object == Engine::kNoHandle || Engine::ObjectRegistry::IsAlive(object); }
};

struct DependenceData {
    BoundInstance Object;
    std::optional<std::vector<std::string>> Scenes;  // scene paths; none for dynamic bindings
};

// A callback waiting for an instance of a type; `invoke` receives the instance seen as that type.
struct WaitingCallback {
    std::string operationName;  // for failure messages
    std::function<void(void* instance)> invoke;
};

// Instances bound under a type (usually an interface) and resolved by that type, at once or through
// callbacks that wait until the instance is bound. The registry does not own the instances; a bound
// engine object that has been destroyed counts as not bound. Main thread only.
class DependencesBuilder {
public:
    DependencesBuilder();

    // Binds `instance` under T. A type already bound logs "[IOC] Already binded dependence for ..."
    // and keeps the old binding.
    template <class T>
    void BindDependence(T* instance, std::optional<std::vector<std::string>> scenes = std::nullopt) {
        BindDependence(BoundInstance::Of(instance), std::move(scenes));
    }
    void BindDependence(BoundInstance instance, std::optional<std::vector<std::string>> scenes);

    // Binds without scenes, then runs the callbacks waiting for T, or, when none wait for T
    // itself, those waiting for each base and interface T is registered with. A failing callback
    // throws Exceptions::InjectCallbackException and leaves the whole list queued.
    template <class T>
    void BindDynamicDependence(T* instance) {
        BindDynamicDependence(BoundInstance::Of(instance));
    }
    void BindDynamicDependence(BoundInstance instance);

    // The instance bound under T, or null with the warning "[IOC] Not find dependence by type ...".
    template <class T>
    T* ResolveDependence() {
        return static_cast<T*>(ResolveDependence(typeid(T)));
    }
    void* ResolveDependence(std::type_index type);

    // Calls `callback` with the instance bound under T, now when there is one (a failure becomes
    // Exceptions::InjectCallbackException), otherwise when it is bound dynamically.
    template <class T, class Callback>
    void ResolveDynamicDependence(Callback callback, std::string operationName = "callback") {
        ResolveDynamicDependence(
            typeid(T), WaitingCallback{std::move(operationName),
                                       [callback](void* instance) { callback(static_cast<T*>(instance)); }});
    }
    void ResolveDynamicDependence(std::type_index type, WaitingCallback callback);

    // Removes the binding; a missing one logs "[IOC] UnbindDependence fail: ...".
    void UnbindDependence(std::type_index type);

    // After the scene at `scenePath` unloaded: unbinds every binding whose scene list is missing
    // or does not contain the path.
    void AutoUnbindDependences(const std::string& scenePath);

private:
    // False, after the warning, when the type is bound already.
    bool Bind(BoundInstance instance, std::optional<std::vector<std::string>> scenes, const char* warning);
    // The binding under `type`, or null; a binding whose engine object is gone is dropped first.
    DependenceData* FindBound(std::type_index type);
    // Runs the callbacks waiting for `type`; true when some were waiting.
    bool RunWaitingCallbacks(std::type_index type, void* instance);

    std::unordered_map<std::type_index, DependenceData> _dependences;
    std::unordered_map<std::type_index, std::vector<WaitingCallback>> _lazyInjectables;
};

}  // namespace Quen::SimpleIoC
