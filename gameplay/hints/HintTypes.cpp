/*
 * Binds the hint framework's C++ types to the string names by which scenes and signal bridges
 * refer to them. Components and the data asset go straight into the registry; each channel then
 * goes through a ChannelRegistration, whose chained Signal calls add the channel's signals under
 * their short names. Data that names a type or signal depends on these exact strings.
 */
#include "gameplay/hints/HintTypes.h"

#include <string>

#include "engine/data/TypeRegistry.h"
#include "framework/signals/SignalTypes.h"
#include "gameplay/hints/DragHintPositionsSetter.h"
#include "gameplay/hints/HintActionChannel.h"
#include "gameplay/hints/HintData.h"
#include "gameplay/hints/HintDragChannel.h"
#include "gameplay/hints/HintHandler.h"
#include "gameplay/hints/HintHolder.h"
#include "gameplay/hints/HintTapChannel.h"
#include "gameplay/hints/RandomHintDispatcher.h"
#include "gameplay/hints/TapHintPositionSetter.h"
#include "gameplay/hints/TouchStatesChannel.h"
#include "gameplay/hints/TouchStatesProxy.h"

namespace HintFramework::CoreModule {

void RegisterHintTypes(Engine::TypeRegistry& registry) {
    using namespace Messaging;
    using Quen::SimpleIoC::Modules::Signals::ChannelRegistration;
    // The part after this prefix follows the C++ namespace: TapHint::TapHintPositionSetter becomes
    // TapHint.TapHintPositionSetter.
    const std::string ns = "HintFramework.CoreModule.";

    registry.Register<Data::HintData>(ns + "Data.HintData");
    registry.Register<ActionHint::HintHolder>(ns + "ActionHint.HintHolder");
    registry.Register<ActionHint::HintHandler>(ns + "ActionHint.HintHandler");
    registry.Register<ActionHint::RandomHintDispatcher>(ns + "ActionHint.RandomHintDispatcher");
    registry.Register<TapHint::TapHintPositionSetter>(ns + "TapHint.TapHintPositionSetter");
    registry.Register<DragHint::DragHintPositionsSetter>(ns + "DragHint.DragHintPositionsSetter");
    registry.Register<Touching::TouchStatesProxy>(ns + "Touching.TouchStatesProxy");

    // The signal's name is given without its channel; a bridge refers to this one as
    // HintFramework.CoreModule.Messaging.HintActionChannel+InvokeSignal.
    ChannelRegistration<HintActionChannel>(registry, ns + "Messaging.HintActionChannel")
        .Signal<HintActionChannel::InvokeSignal>("InvokeSignal");
    ChannelRegistration<HintDragChannel>(registry, ns + "Messaging.HintDragChannel")
        .Signal<HintDragChannel::InitializeSignal>("InitializeSignal")
        .Signal<HintDragChannel::StopSignal>("StopSignal")
        .Signal<HintDragChannel::ShowSignal>("ShowSignal")
        .Signal<HintDragChannel::HideSignal>("HideSignal")
        .Signal<HintDragChannel::HiddenSignal>("HiddenSignal")
        .Signal<HintDragChannel::BeginPositionSignal>("BeginPositionSignal")
        .Signal<HintDragChannel::EndPositionSignal>("EndPositionSignal");
    // A tap has one position signal where a drag has a begin and an end. The other signal names
    // repeat those of the drag channel, and the channel part of the full name keeps them apart.
    ChannelRegistration<HintTapChannel>(registry, ns + "Messaging.HintTapChannel")
        .Signal<HintTapChannel::InitializeSignal>("InitializeSignal")
        .Signal<HintTapChannel::StopSignal>("StopSignal")
        .Signal<HintTapChannel::ShowSignal>("ShowSignal")
        .Signal<HintTapChannel::HideSignal>("HideSignal")
        .Signal<HintTapChannel::HiddenSignal>("HiddenSignal")
        .Signal<HintTapChannel::PositionSetterSignal>("PositionSetterSignal");
    ChannelRegistration<TouchStatesChannel>(registry, ns + "Messaging.TouchStatesChannel")
        .Signal<TouchStatesChannel::TouchedSignal>("TouchedSignal");
}

}  // namespace HintFramework::CoreModule
