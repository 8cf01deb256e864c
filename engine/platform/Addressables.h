#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/AssetReference.h"
#include "engine/platform/AsyncOperationHandle.h"

namespace Engine {

class GameObject;
class Transform;

// Assets loaded by key through the local catalogue: the "addressables" object of
// content/build.json, mapping each key to a content path ({"Bark": "sounds/bark.wav"}).
// Operations complete in a later frame's Input phase, never inside the call that starts them.
// Unknown keys and assets that cannot be loaded fail the operation with a message.
class Addressables {
public:
    // Reads the catalogue; the handle succeeds when it could be read (a missing "addressables"
    // object is an empty catalogue).
    static AsyncOperationHandle<Object> InitializeAsync();

    template <class T>
    static AsyncOperationHandle<T> LoadAssetAsync(const std::string& key) {
        return AsyncOperationHandle<T>(StartLoad(key, typeid(T), [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }));
    }
    template <class T>
    static AsyncOperationHandle<T> LoadAssetAsync(const AssetReference& reference) {
        return LoadAssetAsync<T>(reference.RuntimeKey());
    }

    // Copies the prefab of `key` under `parent` (null: a root of the active scene). The instance
    // is tracked: releasing the handle destroys it.
    static AsyncOperationHandle<GameObject> InstantiateAsync(const std::string& key, Transform* parent = nullptr);
    static AsyncOperationHandle<GameObject> InstantiateAsync(const AssetReference& reference, Transform* parent = nullptr) {
        return InstantiateAsync(reference.RuntimeKey(), parent);
    }

    // Ends the handle's validity (every copy's); for an instantiation, destroys the instance.
    // Releasing an invalid handle does nothing.
    template <class T>
    static void Release(const AsyncOperationHandle<T>& handle) {
        Release(handle.operation());
    }
    // Releases the tracked instantiation that made `instance`; false when none did.
    static bool ReleaseInstance(GameObject* instance);

    // The content path of `key`, when the catalogue lists it.
    static std::optional<std::string> PathOf(const std::string& key);

private:
    static std::shared_ptr<Detail::AddressableOperation> StartLoad(const std::string& key, std::type_index expected,
                                                                   std::function<bool(Object*)> accepts);
    static void Release(const std::shared_ptr<Detail::AddressableOperation>& operation);
};

}  // namespace Engine
