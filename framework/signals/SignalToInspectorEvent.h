#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "framework/signals/ASignal.h"
#include "framework/signals/Detail/SignalResolver.h"
#include "framework/signals/InspectorEvents.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace SimpleIoC::Modules::Signals {

// Forwards every dispatch of one signal to an editor-wired event while the component is active.
// Scene data names the channel class (_channelDesc), the signal class (_signalDesc) and the
// argument kind (_genericSignalDesc, compared exactly): "void", "int", "float", "bool", "Bounds",
// "Collider2D", "Collision2D", "SceneObject", "PointerEventData", "Rect", "string", "Vector2",
// "Vector3". The signal must carry that kind. A name
// that does not resolve subscribes nothing and is logged; an unknown kind goes to the extension
// points AddListenerForSignal / RemoveListenerForSignal.
class SignalToInspectorEvent : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<SignalToInspectorEvent>& t);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Listener of a signal without argument: raises _event.
    void OnSignal();
    // Listener of a signal with an argument: raises `Field` with it. The "Bounds" kind also logs
    // the error-level line "Bounds" on every dispatch.
    template <class T, Engine::Event<T> SignalToInspectorEvent::*Field>
    void OnSignalWhitArg(T value);

protected:
    // Called with an argument key outside the table when the component becomes active / inactive;
    // empty here.
    virtual void AddListenerForSignal(const std::string& genericSignalDesc);
    virtual void RemoveListenerForSignal(const std::string& genericSignalDesc);

private:
    // Adds (subscribe) or removes this component's listener for the configured kind.
    void ChangeSubscription(bool subscribe);
    void ToggleVoid(bool subscribe);
    template <class T, Engine::Event<T> SignalToInspectorEvent::*Field>
    void Toggle(bool subscribe);
    // The configured signal as ASignal<T...>, or null (logged) when it is absent or of another kind.
    template <class... T>
    Quen::SimpleIoC::Modules::Signals::ASignal<T...>* CreateGenericSignal();

    std::string _channelDesc;
    std::string _signalDesc;
    std::string _genericSignalDesc;
    Engine::Event<> _event;
    Quen::SimpleIoC::Modules::Signals::InspectorEvents::IntInspectorEvent _eventWithIntData;
    Quen::SimpleIoC::Modules::Signals::InspectorEvents::FloatInspectorEvent _eventWithFloatData;
    Quen::SimpleIoC::Modules::Signals::InspectorEvents::InspectorBoolEvent _eventWithBooleanData;
    Quen::SimpleIoC::Modules::Signals::InspectorEvents::InspectorBoundsEvent _eventWithBoundsData;
    Quen::SimpleIoC::Modules::Signals::InspectorEvents::InspectorCollider2DEvent _eventWithColliderData;
    Quen::SimpleIoC::Modules::Signals::InspectorEvents::InspectorCollision2DEvent _eventWithCollisionData;
    Quen::SimpleIoC::Modules::Signals::InspectorEvents::InspectorSceneObjectEvent _eventWithSceneObjectData;
    Quen::SimpleIoC::Modules::Signals::InspectorEvents::InspectorPointerEvent _eventWithPointerData;
    Quen::SimpleIoC::Modules::Signals::InspectorEvents::InspectorRectEvent _eventWithRectData;
    Quen::SimpleIoC::Modules::Signals::InspectorEvents::InspectorStringEvent _eventWithStringData;
    Quen::SimpleIoC::Modules::Signals::InspectorEvents::InspectorVector2Event _eventWithVector2Data;
    Quen::SimpleIoC::Modules::Signals::InspectorEvents::InspectorVector3Event _eventWithVector3Data;
    Quen::SimpleIoC::Modules::Signals::Detail::LazyChannel _channel;
};

}  // namespace SimpleIoC::Modules::Signals
