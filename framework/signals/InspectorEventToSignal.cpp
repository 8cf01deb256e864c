#include "framework/signals/InspectorEventToSignal.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace SimpleIoC::Modules::Signals {
namespace {

template <class... Kinds>
struct KindList {
    template <class Builder>
    static void AddDispatchers(Builder& t) {
        (t.Method("DispatchSignal", &InspectorEventToSignal::DispatchSignal<Kinds>), ...);
    }
};
using DispatchKinds = KindList<float, int, bool, Engine::Bounds, Engine::GameObject*, Engine::Rect, std::string,
                               Engine::Vector2, Engine::Vector3>;

}  // namespace

void InspectorEventToSignal::Reflect(Engine::TypeBuilder<InspectorEventToSignal>& t) {
    t.Field("_channelDesc", &InspectorEventToSignal::_channelDesc)
        .Field("_signalDesc", &InspectorEventToSignal::_signalDesc)
        .Method("DispatchSignal", static_cast<void (InspectorEventToSignal::*)()>(&InspectorEventToSignal::DispatchSignal));
    DispatchKinds::AddDispatchers(t);
}

void InspectorEventToSignal::Awake() { _channel.Get(_channelDesc, kTag, *this); }

void InspectorEventToSignal::DispatchSignal() {
    if (auto* signal = FindSignal<Quen::SimpleIoC::Modules::Signals::ASignal<>>()) signal->Dispatch();
}

}  // namespace SimpleIoC::Modules::Signals
