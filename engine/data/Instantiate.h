#pragma once

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Prefab;
class Transform;

// Creates a copy of a prefab or of a live object tree. References between objects of the copied
// tree point into the copy; references to other objects and assets are kept. The copy is
// awoken and enabled before the call returns (when active); Starts run next frame. A copy of a
// live object under a parent keeps the original's local placement (for UI, its anchored
// position); without a parent it keeps the original's world position and rotation. Bad content
// is logged and yields null.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Copies the component's whole object and returns the copy's matching component.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(original.gameObject(), parent);
    if (copy == nullptr) return nullptr;
    const auto& originals = original.gameObject().components();
    const auto& copies = copy->components();
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
        if (originals[i].get() == &original) {
            if (auto* match = dynamic_cast<T*>(copies[i].get())) return match;
        }
    }
    return copy->GetComponent<T>();
}

}  // namespace Engine
