/*
 * Gives the registry a lifetime in the scene: Awake creates it and subscribes to scene unloading,
 * and each unload is passed on to it as a scene path. Calls that reach the registry need Awake to
 * have run first.
 */
#include "framework/registry/DependencesBuilderProxy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneManager.h"

namespace Quen::SimpleIoC {
namespace {

Engine::Ref<DependencesBuilderProxy>& Current() {
    static Engine::Ref<DependencesBuilderProxy> current;
    return current;
}

}  // namespace

void DependencesBuilderProxy::Reflect(Engine::TypeBuilder<DependencesBuilderProxy>& t) {
    t.Method("DebugLog", &DependencesBuilderProxy::DebugLog);
}

DependencesBuilderProxy* DependencesBuilderProxy::Instance() {
    return Current().Get();
}

void DependencesBuilderProxy::Awake() {
    Current() = this;
    // Keeps the object, and with it the registry, when another scene loads.
    Engine::DontDestroyOnLoad(gameObject());
    // Created before subscribing, because the unload handler uses it without a check.
    _builder = std::make_unique<DependencesBuilder>();
    Engine::SceneManager::sceneUnloaded().Add(this, &DependencesBuilderProxy::OnSceneUnloaded);
}

void DependencesBuilderProxy::OnDestroy() {
    // Ends the subscription made in Awake, so that no unload is delivered to a destroyed
    // component.
    Engine::SceneManager::sceneUnloaded().Remove(this, &DependencesBuilderProxy::OnSceneUnloaded);
}

void DependencesBuilderProxy::DebugLog(std::string message) {
    Engine::Log::Info("LOG: " + message, this);
}

void DependencesBuilderProxy::OnSceneUnloaded(const std::string& sceneName) {
    Engine::Log::Info("OnSceneUnloaded " + sceneName, this);
    // "Menu" becomes "scenes/Menu.scene.json", which must equal a listed path exactly to match.
    _builder->AutoUnbindDependences("scenes/" + sceneName + ".scene.json");
}

}  // namespace Quen::SimpleIoC
