#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/registry/DependencesBuilder.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Quen::SimpleIoC {

// The scene component that owns the registry. On waking it becomes Instance, survives scene loads
// and, after every scene unload, logs "OnSceneUnloaded NAME" and drops the bindings that do not
// list that scene's path ("scenes/NAME.scene.json"), dynamic ones included.
class DependencesBuilderProxy : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<DependencesBuilderProxy>& t);

    // The proxy that woke last, or null once it is destroyed.
    static DependencesBuilderProxy* Instance();

    void Awake() override;
    void OnDestroy() override;

    template <class T>
    void BindDependenceRealization(T* instance,
                                   std::optional<std::vector<std::string>> scenes = std::nullopt) {
        _builder->BindDependence<T>(instance, std::move(scenes));
    }
    template <class T>
    void OnDynamicDependenceCreated(T* instance) {
        _builder->BindDynamicDependence<T>(instance);
    }
    template <class T>
    void OnDynamicDependenceDestroyed() {
        _builder->UnbindDependence(typeid(T));
    }
    template <class T>
    T* ResolveDependence() {
        return _builder->ResolveDependence<T>();
    }
    template <class T, class Callback>
    void ResolveDynamicDependence(Callback callback, std::string operationName = "callback") {
        _builder->ResolveDynamicDependence<T>(std::move(callback), std::move(operationName));
    }

    // Logs "LOG: " + message.
    void DebugLog(std::string message);

    // Valid from Awake on.
    DependencesBuilder& builder() { return *_builder; }

private:
    void OnSceneUnloaded(const std::string& sceneName);

    std::unique_ptr<DependencesBuilder> _builder;
};

}  // namespace Quen::SimpleIoC
