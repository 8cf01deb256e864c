/*
 * Maps each type to one bound instance and keeps, in a second map, the callbacks waiting for types
 * not yet bound. Lookups go through FindBound, which drops a binding whose engine object is gone,
 * so a dead object neither resolves nor blocks a new binding. A dynamic binding is stored first
 * and then offered to the waiting callbacks, while a plain one leaves them waiting.
 */
#include "framework/registry/DependencesBuilder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "framework/registry/Detail/TypeNames.h"
#include "framework/registry/InjectCallbackException.h"

namespace Quen::SimpleIoC {
namespace {

// Catches whatever the callback throws, standard exception or not, and carries the original along
// inside the new exception.
void Invoke(const WaitingCallback& callback, std::type_index type, void* instance) {
    try {
        callback.invoke(instance);
    } catch (...) {
        throw Exceptions::InjectCallbackException(
            "Exception then invoking " + Detail::FullName(type) + " to " + callback.operationName,
            std::current_exception());
    }
}

// The registered bases and interfaces of `type`, depth first, each once, `type` itself left out;
// with the instance seen as each.
void CollectBases(std::type_index type, void* instance, std::vector<std::pair<std::type_index, void*>>& out) {
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    const Engine::TypeInfo* info = registry.Find(type);
    // A type the registry does not know contributes no bases, so only callbacks waiting for
    // exactly that type can be served.
    if (info == nullptr) return;
    for (const Engine::TypeInfo::BaseLink& base : info->bases) {
        if (base.type == type) continue;
        // An interface reached by two paths is entered once, with the pointer from the path walked
        // first.
        const bool seen =
            std::any_of(out.begin(), out.end(), [&](const auto& entry) { return entry.first == base.type; });
        if (seen) continue;
        // A base may lie at another address inside the object, so the pointer is converted at each
        // step and the recursion continues from the converted one.
        void* asBase = base.upcast(instance);
        out.emplace_back(base.type, asBase);
        CollectBases(base.type, asBase, out);
    }
}

}  // namespace

DependencesBuilder::DependencesBuilder() {
    _dependences.reserve(50);
    _lazyInjectables.reserve(10);
}

void DependencesBuilder::BindDependence(BoundInstance instance,
                                        std::optional<std::vector<std::string>> scenes) {
    Bind(instance, std::move(scenes), "[IOC] Already binded dependence for ");
}

void DependencesBuilder::BindDynamicDependence(BoundInstance instance) {
    // The binding exists before any callback runs, so a callback can already resolve this type. It
    // also remains if a callback throws.
    if (!Bind(instance, std::nullopt, "[IOC] Already binded dynamic dependence for ")) return;
    if (RunWaitingCallbacks(instance.type, instance.pointer)) return;
    std::vector<std::pair<std::type_index, void*>> bases;
    CollectBases(instance.type, instance.pointer, bases);
    // The bases only have their callbacks served. No binding is stored under them, so resolving a
    // base type afterwards does not find this instance.
    for (const auto& [base, asBase] : bases) RunWaitingCallbacks(base, asBase);
}

bool DependencesBuilder::Bind(BoundInstance instance, std::optional<std::vector<std::string>> scenes,
                              const char* warning) {
    if (const DependenceData* bound = FindBound(instance.type)) {
        Engine::Log::Warning(warning + Detail::ShortName(instance.type) +
                             " (Current: " + Detail::ShortName(bound->Object.instanceType) + ")");
        return false;
    }
    _dependences.emplace(instance.type, DependenceData{instance, std::move(scenes)});
    return true;
}

DependenceData* DependencesBuilder::FindBound(std::type_index type) {
    auto it = _dependences.find(type);
    if (it == _dependences.end()) return nullptr;
    if (it->second.Object.IsAlive()) return &it->second;
    // Erasing here frees the type, so Bind can accept a new instance without an explicit unbind.
    _dependences.erase(it);
    return nullptr;
}

bool DependencesBuilder::RunWaitingCallbacks(std::type_index type, void* instance) {
    auto it = _lazyInjectables.find(type);
    if (it == _lazyInjectables.end()) return false;
    // Callbacks may wait for more while they run: walk a copy, then drop the list when all succeeded.
    const std::vector<WaitingCallback> callbacks = it->second;
    // A throw leaves the loop at once: later callbacks do not run and the erase below is skipped.
    for (const WaitingCallback& callback : callbacks) Invoke(callback, type, instance);
    // Erased by key, not through `it`, because a callback may add to the map and a rehash would
    // invalidate the iterator.
    _lazyInjectables.erase(type);
    return true;
}

void* DependencesBuilder::ResolveDependence(std::type_index type) {
    const DependenceData* bound = FindBound(type);
    if (bound == nullptr) {
        Engine::Log::Warning("[IOC] Not find dependence by type " + Detail::ShortName(type));
        return nullptr;
    }
    return bound->Object.pointer;
}

void DependencesBuilder::ResolveDynamicDependence(std::type_index type, WaitingCallback callback) {
    if (const DependenceData* bound = FindBound(type)) {
        // A callback served here is never queued, even when it fails; the exception goes straight
        // to the caller.
        Invoke(callback, type, bound->Object.pointer);
        return;
    }
    auto& waiting = _lazyInjectables[type];
    if (waiting.empty()) waiting.reserve(10);
    waiting.push_back(std::move(callback));
}

void DependencesBuilder::UnbindDependence(std::type_index type) {
    // Does not ask whether the object is still alive, so removing the binding of a destroyed one
    // gives no warning. Waiting callbacks are left alone.
    if (_dependences.erase(type) == 0) {
        Engine::Log::Warning("[IOC] UnbindDependence fail: non find dependence for " +
                             Detail::ShortName(type));
    }
}

void DependencesBuilder::AutoUnbindDependences(const std::string& scenePath) {
    std::erase_if(_dependences, [&](const auto& entry) {
        const auto& scenes = entry.second.Scenes;
        // The missing list is tested first, because the search reads through the optional.
        return !scenes || std::find(scenes->begin(), scenes->end(), scenePath) == scenes->end();
    });
}

}  // namespace Quen::SimpleIoC
