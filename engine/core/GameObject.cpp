/*
 * Implements the operations of objects and components that involve the world. A change of active
 * state, enabled state or component list is stored first and then reported to the current World,
 * so its handlers see the new state. Adding a component or toggling a behaviour also raises the
 * global structure count that caches compare.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(std::string name) { SetName(std::move(name)); }

GameObject* GameObject::Create(std::string name, Transform* parent, TransformKind kind) {
    return World::Current().CreateGameObject(std::move(name), parent, kind == TransformKind::Rect);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    World::Current().OnActiveChanged(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (_destroying) {
        Log::Error("AddComponent: \"" + name() + "\" is being destroyed; the component was not added",
                   this);
        // The refused component is destroyed on return, because the parameter owns it.
        return nullptr;
    }
    Component* added = component.get();
    // Must be set before the world is told: tag(), transform() and Pin() dereference it.
    added->_gameObject = this;
    _components.push_back(std::move(component));
    // Makes this object's CachedComponents lists gather again on their next use.
    ++_componentsVersion;
    StructureChanged();
    World::Current().OnComponentAdded(*added);
    return added;
}

namespace {
template <class Match>
GameObject* FindFirst(const Match& match) {
    for (const auto& scene : World::Current().scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            GameObject* found = nullptr;
            // Every object has one Transform, so this lists each active object once, parents
            // before children; an inactive root yields an empty list.
            for (Transform* t : root->GetComponentsInChildren<Transform>()) {
                if (match(t->gameObject())) {
                    found = &t->gameObject();
                    break;
                }
            }
            if (found != nullptr) return found;
        }
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    return FindFirst([name](const GameObject& o) { return o.name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindFirst([tag](const GameObject& o) { return o.CompareTag(tag); });
}

const std::string& Component::tag() const { return _gameObject->tag(); }
bool Component::CompareTag(std::string_view tag) const { return _gameObject->CompareTag(tag); }
Transform& Component::transform() const { return _gameObject->transform(); }

// Pins the owning object along with the component; Unpin undoes both, so the calls need to be
// paired.
void Component::Pin() {
    Object::Pin();
    _gameObject->Pin();
}

void Component::Unpin() {
    Object::Unpin();
    _gameObject->Unpin();
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    GameObject::StructureChanged();  // also when it stays inactive: a canvas reads the flag itself
    World::Current().OnEnabledChanged(*this);
}

}  // namespace Engine
