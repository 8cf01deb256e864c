/*
 * Lets editor-wired events raise signals. Reflect offers every form of dispatch to scene data
 * under the one name "DispatchSignal": without argument, with a value, or with an object. The
 * value forms ask for the signal by its exact argument type, while DispatchObject fetches it
 * untyped and tries the pointer kinds in turn.
 */
#include "framework/signals/InspectorEventToSignal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace SimpleIoC::Modules::Signals {
namespace {

template <class... Kinds>
struct KindList {
    // The fold registers one DispatchSignal<Kind> for each listed type. The pointer kinds are left
    // out because DispatchObject takes them all through one Object* argument.
    template <class Builder>
    static void AddDispatchers(Builder& t) {
        (t.Method("DispatchSignal", &InspectorEventToSignal::DispatchSignal<Kinds>), ...);
    }
};
using DispatchKinds = KindList<float, int, bool, Engine::Bounds, Engine::Physics2D::Collision2D, Engine::Rect,
                               std::string, Engine::Vector2, Engine::Vector3>;

// `object` as a T: itself, or for an object given through one of its components (a constant
// reference "#id" reads as the object's first component), the object or its component of type T.
template <class T>
T* ObjectAs(Engine::Object* object) {
    if (auto* typed = dynamic_cast<T*>(object)) return typed;
    auto* gameObject = dynamic_cast<Engine::GameObject*>(object);
    // A component stands for its whole object, so a reference to a collider can still reach a
    // signal that carries the GameObject.
    if (auto* component = dynamic_cast<Engine::Component*>(object)) gameObject = &component->gameObject();
    if (gameObject == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, Engine::GameObject>) {
        return gameObject;
    } else if constexpr (std::is_base_of_v<Engine::Component, T>) {
        return gameObject->GetComponent<T>();
    } else {
        // Pointer data is neither an object nor a component, so only the direct cast at the top
        // can yield it.
        return nullptr;
    }
}

// Dispatches to `signal` when it carries T* and `object` is one (or null); false otherwise.
template <class T>
bool DispatchAs(Quen::SimpleIoC::Modules::Signals::ISignal* signal, Engine::Object* object) {
    auto* typed = dynamic_cast<Quen::SimpleIoC::Modules::Signals::ASignal<T*>*>(signal);
    if (typed == nullptr) return false;
    T* value = ObjectAs<T>(object);
    // A null object is dispatched as a null argument, but one that cannot be read as T must not
    // turn into null on the way.
    if (value == nullptr && object != nullptr) return false;
    typed->Dispatch(value);
    return true;
}
}  // namespace

void InspectorEventToSignal::Reflect(Engine::TypeBuilder<InspectorEventToSignal>& t) {
    t.Field("_channelDesc", &InspectorEventToSignal::_channelDesc)
        .Field("_signalDesc", &InspectorEventToSignal::_signalDesc)
        .Method("DispatchSignal",
                static_cast<void (InspectorEventToSignal::*)()>(&InspectorEventToSignal::DispatchSignal))
        .Method("DispatchSignal", &InspectorEventToSignal::DispatchObject);
    DispatchKinds::AddDispatchers(t);
}

void InspectorEventToSignal::Awake() {
    _channel.Get(_channelDesc, kTag, *this);
}

void InspectorEventToSignal::DispatchSignal() {
    if (auto* signal = FindSignal<Quen::SimpleIoC::Modules::Signals::ASignal<>>()) signal->Dispatch();
}

void InspectorEventToSignal::DispatchObject(Engine::Object* object) {
    // Asking for the plain ISignal accepts a signal of any kind, so a mismatch is found and logged
    // below instead of in the resolver.
    auto* signal = FindSignal<Quen::SimpleIoC::Modules::Signals::ISignal>();
    if (signal == nullptr) return;
    // The chain stops at the first kind that dispatches, so the signal is raised once.
    if (!DispatchAs<Engine::GameObject>(signal, object) &&
        !DispatchAs<Engine::Physics2D::Collider2D>(signal, object) &&
        !DispatchAs<Engine::EventSystems::PointerEventData>(signal, object)) {
        Engine::Log::Error(
            std::string("[") + kTag + "] \"" + _signalDesc + "\" does not carry the object given", this);
    }
}

}  // namespace SimpleIoC::Modules::Signals
