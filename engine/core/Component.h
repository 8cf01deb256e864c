#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;

// Something attached to a scene object. Owned by its GameObject; created with
// GameObject::AddComponent or by the scene loader, never with new by user code.
class Component : public Object {
public:
    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Shortcuts for the same lookups on the owning object. They need GameObject.h where they are
    // used (`Owner` names the object's class only when a shortcut is instantiated).
    template <class T, class Owner = GameObject>
    T* GetComponent() const {
        return static_cast<Owner*>(_gameObject)->template GetComponent<T>();
    }
    template <class T, class Owner = GameObject>
    std::vector<T*> GetComponents() const {
        return static_cast<Owner*>(_gameObject)->template GetComponents<T>();
    }
    template <class T, class Owner = GameObject>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<Owner*>(_gameObject)->template GetComponentInChildren<T>(includeInactive);
    }
    template <class T, class Owner = GameObject>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return static_cast<Owner*>(_gameObject)->template GetComponentsInChildren<T>(includeInactive);
    }
    template <class T, class Owner = GameObject>
    T* GetComponentInParent(bool includeInactive = false) const {
        return static_cast<Owner*>(_gameObject)->template GetComponentInParent<T>(includeInactive);
    }

    void Pin() override;
    void Unpin() override;

    // Whether this is a Behaviour (asked on per-frame paths instead of a dynamic_cast).
    bool isBehaviour() const { return _isBehaviour; }

protected:
    bool _isBehaviour = false;  // set by Behaviour

private:
    friend class GameObject;
    friend class World;

    GameObject* _gameObject = nullptr;
    bool _awoken = false;
    bool _destroying = false;  // the destroy is being carried out
};

}  // namespace Engine
