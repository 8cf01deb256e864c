#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;

// Something attached to a scene object. (The lookup shortcuts are defined in GameObject.h, which
// Behaviour.h and Transform.h include.) Owned by its GameObject; created with
// GameObject::AddComponent or by the scene loader, never with new by user code.
class Component : public Object {
public:
    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Shortcuts for the same lookups on the owning object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    void Pin() override;
    void Unpin() override;

private:
    friend class GameObject;
    friend class World;

    GameObject* _gameObject = nullptr;
    bool _awoken = false;
    bool _destroying = false;  // the destroy is being carried out
};

}  // namespace Engine
