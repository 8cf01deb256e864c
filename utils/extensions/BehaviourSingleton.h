#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "utils/extensions/Detail/SingletonStates.h"
#include "utils/extensions/SystemTypeExtension.h"

namespace Utils {

// Base of a component of which a run holds one instance, kept across scene loads: derive
// `class X : public BehaviourSingleton<X>`. The first instance to wake registers itself and moves
// its object to the persistent scene; any later one removes its own component (not its object)
// before any hook runs. Once the registered instance is destroyed, Instance() yields null and
// creates nothing (so nothing is made while the game shuts down), until an instance placed in a
// scene wakes and registers. OnAwakened and OnStarted run at most once per type in a run, on the
// first instance that reaches them; OnDestroyed runs for each registered instance destroyed.
// State is kept per type and per world. Main thread.
template <class T>
class BehaviourSingleton : public Engine::Behaviour {
public:
    // The registered instance; when there is none, the first active T in the loaded scenes, else
    // a new object "__" + T's name + " (Singleton)" holding a new T (its OnAwakened runs before
    // this returns). Null after the registered instance was destroyed. Valid for the current call.
    static T* Instance() {
        Detail::SingletonState& state = State();
        if (!state.instance) {
            if (state.destroyed) return nullptr;
            T* found = Engine::FindFirstObjectOfType<T>();
            state.instance = found != nullptr ? found : CreateNewInstance();
        }
        return static_cast<T*>(state.instance.Get());
    }

    static bool IsAwakened() { return State().awakened; }
    static bool IsStarted() { return State().started; }
    static bool IsDestroyed() { return State().destroyed; }

    void Awake() final {
        Detail::SingletonState& state = State();
        if (!state.instance) {
            state.instance = this;
            Engine::DontDestroyOnLoad(gameObject());
        } else if (state.instance.handle() != handle()) {
            Engine::World::Current().Destroy(this);
            return;
        }
        if (!state.awakened) {
            OnAwakened();
            state.awakened = true;
        }
    }

    void Start() final {
        Detail::SingletonState& state = State();
        if (state.started) return;
        OnStarted();
        state.started = true;
    }

    void OnDestroy() final {
        Detail::SingletonState& state = State();
        if (state.instance.handle() != handle()) return;
        state.destroyed = true;
        OnDestroyed();
    }

protected:
    virtual void OnAwakened() {}
    virtual void OnStarted() {}
    virtual void OnDestroyed() {}

private:
    static Detail::SingletonState& State() {
        return Engine::World::Current().Service<Detail::SingletonStates>().Of(typeid(T));
    }

    static T* CreateNewInstance() {
        const std::string name = "__" + Extensions::SystemTypeExtension::GetName<T>() + " (Singleton)";
        return Engine::GameObject::Create(name)->template AddComponent<T>();
    }
};

}  // namespace Utils
