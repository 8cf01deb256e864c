#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "framework/signals/ASignal.h"
#include "framework/signals/Detail/SignalResolver.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace SimpleIoC::Modules::Signals {

// Dispatches one signal when an editor-wired event calls DispatchSignal. Scene data names the
// channel class (_channelDesc) and the signal class (_signalDesc); the signal is looked up anew on
// every call and its listeners run before the call returns. A name that does not resolve, or a
// signal of another argument kind, dispatches nothing and is logged.
class InspectorEventToSignal : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<InspectorEventToSignal>& t);

    void Awake() override;

    // Dispatches a signal without argument.
    void DispatchSignal();
    // Dispatches a signal carrying T: int, float, bool, Bounds, Physics2D::Collider2D*,
    // Physics2D::Collision2D, GameObject*, EventSystems::PointerEventData*, Rect, std::string,
    // Vector2 or Vector3.
    template <class T>
    void DispatchSignal(T value) {
        if (auto* signal = FindSignal<Quen::SimpleIoC::Modules::Signals::ASignal<T>>())
            signal->Dispatch(value);
    }
    // The form editor events call for the object kinds: dispatches `object` to a signal carrying a
    // scene object, a 2D collider or pointer data, whichever the configured signal carries. An
    // object stands for its components and a component for its object; anything else is logged
    // and dispatches nothing.
    void DispatchObject(Engine::Object* object);

private:
    template <class S>
    S* FindSignal() {
        using Resolver = Quen::SimpleIoC::Modules::Signals::Detail::SignalResolver;
        return Resolver::FindSignal<S>(_channel.Get(_channelDesc, kTag, *this), _signalDesc, kTag, *this);
    }

    static constexpr const char* kTag = "InspectorEventToSignal";

    std::string _channelDesc;
    std::string _signalDesc;
    Quen::SimpleIoC::Modules::Signals::Detail::LazyChannel _channel;
};

}  // namespace SimpleIoC::Modules::Signals
