/*
 * Stores the tap hint's position as it arrives over HintTapChannel, for DispatchPosition to raise
 * later. OnEnable and OnDisable add and remove SetHintPosition as a listener, so a position
 * signalled while the component is disabled is missed and the former one stays.
 */
#include "gameplay/hints/TapHintPositionSetter.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "framework/signals/Bus.h"
#include "gameplay/hints/HintTapChannel.h"

namespace HintFramework::CoreModule::TapHint {
namespace {

using Messaging::HintTapChannel;

HintTapChannel::PositionSetterSignal& PositionSignal() {
    return Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<HintTapChannel>()
        .GetSignal<HintTapChannel::PositionSetterSignal>();
}

}  // namespace

void TapHintPositionSetter::Reflect(Engine::TypeBuilder<TapHintPositionSetter>& t) {
    // Bridges call DispatchPosition by this name when ShowSignal is dispatched, so the strings
    // must match the scene data.
    t.Field("_positionDispatched", &TapHintPositionSetter::_positionDispatched)
        .Field("_hintPosition", &TapHintPositionSetter::_hintPosition)
        .Method("SetHintPosition", &TapHintPositionSetter::SetHintPosition)
        .Method("DispatchPosition", &TapHintPositionSetter::DispatchPosition);
}

void TapHintPositionSetter::OnEnable() {
    PositionSignal().AddListener(this, &TapHintPositionSetter::SetHintPosition);
}

void TapHintPositionSetter::OnDisable() {
    // Names the same object and method as OnEnable, so that exactly that listener goes.
    PositionSignal().RemoveListener(this, &TapHintPositionSetter::SetHintPosition);
}

}  // namespace HintFramework::CoreModule::TapHint
