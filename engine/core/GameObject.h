#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class Transform;

enum class TransformKind { Plain, Rect };

// A scene object: a name, a tag, a layer, an active flag and an ordered list of components, the
// first of which is always its Transform. Owned by the world; create with Create, remove with
// Destroy.
class GameObject final : public Object {
public:
    // A new active object in the active scene, at the end of `parent`'s children (or of the scene's
    // roots). Components added to it are awoken at once when it is active in the hierarchy.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr,
                              TransformKind kind = TransformKind::Plain);

    Transform& transform() const { return *_transform; }
    Scene& scene() const { return *_scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // Adds a default-constructed T. Transforms cannot be added (every object has one). Returns
    // null, with an error, once the object's destroy is being carried out.
    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from Engine::Component");
        static_assert(!std::is_base_of_v<Transform, T>, "every GameObject already has its Transform");
        return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T())));
    }
    // Takes ownership of a component made by a factory (the scene loader) and attaches it.
    Component* AddComponent(std::unique_ptr<Component> component);

    // The first component that is a T (a class or an interface), or null. The pointer is valid for
    // the current call only; keep a Ref<T> to hold on to it.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        return found;
    }
    // Depth-first over this object and its descendants; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    std::span<const std::unique_ptr<Component>> components() const { return _components; }

    // Each component that is a T (a class or an interface) with the T it is, in order, enabled
    // or not: a list the object keeps, gathered on first use and again after a component is
    // added to it or removed from it, so per-frame code may ask every frame without walking and
    // casting. Valid until a component is added to or removed from this object.
    template <class T>
    class CachedList;
    template <class T>
    CachedList<T> CachedComponents() const;

    // Counts, in this process, the changes of which components are where and live: components
    // added or removed, behaviours enabled or disabled, objects activated, deactivated,
    // reparented or moved among their siblings. While two readings are equal, components gathered
    // from the hierarchy in between are still the right ones (caches compare it instead of
    // walking the hierarchy again).
    static std::uint64_t structureChangeCount() { return _structureChangeCount; }

    // The first active object with that name / tag, over all scenes in hierarchy order.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    friend class Behaviour;

    explicit GameObject(std::string name);
    static void StructureChanged() { ++_structureChangeCount; }
    template <class Visit>
    bool VisitSubtree(bool includeInactive, const Visit& visit) const;

    inline static std::uint64_t _structureChangeCount = 0;

    // One type's list for CachedComponents: each component with its T*, kept as void*.
    struct CachedEntry {
        Component* component;
        void* item;
    };
    struct ComponentCache {
        const void* type;  // TypeTag<T>()
        std::uint32_t version;
        std::vector<CachedEntry> items;
    };
    template <class T>
    static const void* TypeTag() {
        static const char tag = 0;
        return &tag;
    }

    std::uint32_t _componentsVersion = 0;  // bumped when a component is added or removed
    mutable std::vector<ComponentCache> _caches;

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;  // cached; see World::RefreshActivation
    bool _suspended = false;          // a root held inactive while its file loads
    bool _destroying = false;
    std::size_t _storeIndex = 0;
};

template <class T>
class GameObject::CachedList {
public:
    struct Entry {
        Component* component;
        T* item;
    };
    class Iterator {
    public:
        explicit Iterator(const CachedEntry* at) : _at(at) {}
        Entry operator*() const { return {_at->component, static_cast<T*>(_at->item)}; }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        friend bool operator==(Iterator a, Iterator b) { return a._at == b._at; }

    private:
        const CachedEntry* _at;
    };

    explicit CachedList(std::span<const CachedEntry> entries) : _entries(entries) {}
    Iterator begin() const { return Iterator(_entries.data()); }
    Iterator end() const { return Iterator(_entries.data() + _entries.size()); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

private:
    std::span<const CachedEntry> _entries;
};

template <class T>
GameObject::CachedList<T> GameObject::CachedComponents() const {
    ComponentCache* cache = nullptr;
    for (ComponentCache& entry : _caches) {
        if (entry.type == TypeTag<T>()) {
            cache = &entry;
            break;
        }
    }
    if (cache == nullptr) cache = &_caches.emplace_back(ComponentCache{TypeTag<T>(), ~_componentsVersion, {}});
    if (cache->version != _componentsVersion) {
        cache->items.clear();
        for (const auto& component : _components) {
            if (T* item = dynamic_cast<T*>(component.get())) cache->items.push_back({component.get(), item});
        }
        cache->version = _componentsVersion;
    }
    return CachedList<T>(cache->items);  // each item was a T*: CachedList casts it back
}

template <class Visit>
bool GameObject::VisitSubtree(bool includeInactive, const Visit& visit) const {
    if (!includeInactive && !_activeInHierarchy) return false;
    if (visit(*this)) return true;
    for (int i = 0; i < _transform->childCount(); ++i) {
        if (_transform->GetChild(i)->gameObject().VisitSubtree(includeInactive, visit)) return true;
    }
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const GameObject& object) {
        found = object.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitSubtree(includeInactive, [&](const GameObject& object) {
        for (T* match : object.GetComponents<T>()) found.push_back(match);
        return false;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = _transform; t != nullptr; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (!includeInactive && !object.activeInHierarchy()) continue;
        if (T* match = object.GetComponent<T>()) return match;
    }
    return nullptr;
}

}  // namespace Engine
