/*
 * Links one signal to one of the component's editor-wired events. Enabling and disabling both run
 * ChangeSubscription, which finds the row for the argument kind in a table and calls its toggle.
 * The toggle looks the signal up through the component's channel and adds or removes a member
 * function as listener, and on a dispatch that function invokes the event field. The channel is
 * kept after its first use, while the signal's name is resolved again at each toggle.
 */
#include "framework/signals/SignalToInspectorEvent.h"

#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace SimpleIoC::Modules::Signals {
namespace {
constexpr const char* kTag = "SignalToInspectorEvent";
}

void SignalToInspectorEvent::Reflect(Engine::TypeBuilder<SignalToInspectorEvent>& t) {
    // These strings are the keys used in scene data, so renaming one cuts existing scenes off from
    // the field.
    t.Field("_channelDesc", &SignalToInspectorEvent::_channelDesc)
        .Field("_signalDesc", &SignalToInspectorEvent::_signalDesc)
        .Field("_genericSignalDesc", &SignalToInspectorEvent::_genericSignalDesc)
        .Field("_event", &SignalToInspectorEvent::_event)
        .Field("_eventWithIntData", &SignalToInspectorEvent::_eventWithIntData)
        .Field("_eventWithFloatData", &SignalToInspectorEvent::_eventWithFloatData)
        .Field("_eventWithBooleanData", &SignalToInspectorEvent::_eventWithBooleanData)
        .Field("_eventWithBoundsData", &SignalToInspectorEvent::_eventWithBoundsData)
        .Field("_eventWithColliderData", &SignalToInspectorEvent::_eventWithColliderData)
        .Field("_eventWithCollisionData", &SignalToInspectorEvent::_eventWithCollisionData)
        .Field("_eventWithSceneObjectData", &SignalToInspectorEvent::_eventWithSceneObjectData)
        .Field("_eventWithPointerData", &SignalToInspectorEvent::_eventWithPointerData)
        .Field("_eventWithRectData", &SignalToInspectorEvent::_eventWithRectData)
        .Field("_eventWithStringData", &SignalToInspectorEvent::_eventWithStringData)
        .Field("_eventWithVector2Data", &SignalToInspectorEvent::_eventWithVector2Data)
        .Field("_eventWithVector3Data", &SignalToInspectorEvent::_eventWithVector3Data);
}

void SignalToInspectorEvent::Awake() {
    // The result is not needed here. Asking for it now reports a bad channel name when the
    // component wakes, and later calls reuse the outcome without logging it again.
    _channel.Get(_channelDesc, kTag, *this);
}

void SignalToInspectorEvent::OnEnable() {
    ChangeSubscription(true);
}

void SignalToInspectorEvent::OnDisable() {
    // Removal finds the signal and the listener by the same names as adding did, so _signalDesc
    // and _genericSignalDesc must not change while the component is enabled.
    ChangeSubscription(false);
}

void SignalToInspectorEvent::OnSignal() {
    _event.Invoke();
}

// A listener receives only the value, so the event to raise is part of the function's type: each
// pair of T and Field is a function of its own, and the same one can be named again for removal.
template <class T, Engine::Event<T> SignalToInspectorEvent::*Field>
void SignalToInspectorEvent::OnSignalWhitArg(T value) {
    (this->*Field).Invoke(value);
    if constexpr (std::is_same_v<T, Engine::Bounds>) Engine::Log::Error("Bounds", this);
}

void SignalToInspectorEvent::AddListenerForSignal(const std::string&) {}

void SignalToInspectorEvent::RemoveListenerForSignal(const std::string&) {}

void SignalToInspectorEvent::ChangeSubscription(bool subscribe) {
    using Self = SignalToInspectorEvent;
    // One row of the table. All toggles share the signature void(bool), which lets different
    // instantiations of Toggle stand side by side.
    struct Kind {
        std::string_view key;
        void (Self::*toggle)(bool);
    };
    // Each row must pair an argument type with the field whose event takes that type. A new kind
    // needs a row here, an event field in the class and a line in Reflect.
    static constexpr Kind kKinds[] = {
        {"void", &Self::ToggleVoid},
        {"int", &Self::Toggle<int, &Self::_eventWithIntData>},
        {"float", &Self::Toggle<float, &Self::_eventWithFloatData>},
        {"bool", &Self::Toggle<bool, &Self::_eventWithBooleanData>},
        {"Bounds", &Self::Toggle<Engine::Bounds, &Self::_eventWithBoundsData>},
        {"Collider2D", &Self::Toggle<Engine::Physics2D::Collider2D*, &Self::_eventWithColliderData>},
        {"Collision2D", &Self::Toggle<Engine::Physics2D::Collision2D, &Self::_eventWithCollisionData>},
        {"SceneObject", &Self::Toggle<Engine::GameObject*, &Self::_eventWithSceneObjectData>},
        {"PointerEventData",
         &Self::Toggle<Engine::EventSystems::PointerEventData*, &Self::_eventWithPointerData>},
        {"Rect", &Self::Toggle<Engine::Rect, &Self::_eventWithRectData>},
        {"string", &Self::Toggle<std::string, &Self::_eventWithStringData>},
        {"Vector2", &Self::Toggle<Engine::Vector2, &Self::_eventWithVector2Data>},
        {"Vector3", &Self::Toggle<Engine::Vector3, &Self::_eventWithVector3Data>},
    };
    for (const Kind& kind : kKinds) {
        // The comparison is exact, so "Int" does not match "int". Returning here keeps the
        // extension points for keys outside the table.
        if (kind.key == _genericSignalDesc) return (this->*kind.toggle)(subscribe);
    }
    // An unknown key is no error: "double" ends here, and nothing is looked up or logged unless a
    // subclass does so.
    subscribe ? AddListenerForSignal(_genericSignalDesc) : RemoveListenerForSignal(_genericSignalDesc);
}

void SignalToInspectorEvent::ToggleVoid(bool subscribe) {
    // The kind without argument has its own toggle because _event is an Event<>, which does not
    // fit the Event<T> field that Toggle takes.
    auto* signal = CreateGenericSignal<>();
    if (signal == nullptr) return;
    subscribe ? signal->AddListener(this, &SignalToInspectorEvent::OnSignal)
              : signal->RemoveListener(this, &SignalToInspectorEvent::OnSignal);
}

template <class T, Engine::Event<T> SignalToInspectorEvent::*Field>
void SignalToInspectorEvent::Toggle(bool subscribe) {
    auto* signal = CreateGenericSignal<T>();
    // The resolver has already logged the reason, so the component simply stays unsubscribed.
    if (signal == nullptr) return;
    subscribe ? signal->AddListener(this, &SignalToInspectorEvent::OnSignalWhitArg<T, Field>)
              : signal->RemoveListener(this, &SignalToInspectorEvent::OnSignalWhitArg<T, Field>);
}

template <class... T>
Quen::SimpleIoC::Modules::Signals::ASignal<T...>* SignalToInspectorEvent::CreateGenericSignal() {
    using Resolver = Quen::SimpleIoC::Modules::Signals::Detail::SignalResolver;
    // Each call resolves the signal's name, so a bad one is logged on enabling and again on
    // disabling. A channel that could not be made is logged once.
    return Resolver::FindSignal<Quen::SimpleIoC::Modules::Signals::ASignal<T...>>(
        _channel.Get(_channelDesc, kTag, *this), _signalDesc, kTag, *this);
}

}  // namespace SimpleIoC::Modules::Signals
