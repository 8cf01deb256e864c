/*
 * Stores the two ends of the drag hint as they arrive and sends them on only when asked. Signals
 * on the channel overwrite the stored positions, and the two dispatch methods, callable from
 * scenes by name, raise them as events. A dispatch before any signal therefore sends the initial
 * or scene-authored value, and repeated dispatches send the same position again.
 */
#include "gameplay/hints/DragHintPositionsSetter.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "framework/signals/Bus.h"
#include "gameplay/hints/HintDragChannel.h"

namespace HintFramework::CoreModule::DragHint {
namespace {

using Messaging::HintDragChannel;

HintDragChannel& Channel() {
    return Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<HintDragChannel>();
}

}  // namespace

void DragHintPositionsSetter::Reflect(Engine::TypeBuilder<DragHintPositionsSetter>& t) {
    t.Field("_startPositionDispatched", &DragHintPositionsSetter::_startPositionDispatched)
        .Field("_endPositionDispatched", &DragHintPositionsSetter::_endPositionDispatched)
        .Field("_startPosition", &DragHintPositionsSetter::_startPosition)
        .Field("_endPosition", &DragHintPositionsSetter::_endPosition)
        .Method("SetBeginPosition", &DragHintPositionsSetter::SetBeginPosition)
        .Method("SetEndPosition", &DragHintPositionsSetter::SetEndPosition)
        .Method("DispatchStartPosition", &DragHintPositionsSetter::DispatchStartPosition)
        .Method("DispatchEndPosition", &DragHintPositionsSetter::DispatchEndPosition);
}

// Listening lasts only while enabled: positions signalled in between are missed, and the stored
// ones stay.
void DragHintPositionsSetter::OnEnable() {
    Channel().GetSignal<HintDragChannel::BeginPositionSignal>().AddListener(
        this, &DragHintPositionsSetter::SetBeginPosition);
    Channel().GetSignal<HintDragChannel::EndPositionSignal>().AddListener(
        this, &DragHintPositionsSetter::SetEndPosition);
}

// Removes the same object and method pairs that OnEnable added, so the channel does not go on
// calling a disabled object.
void DragHintPositionsSetter::OnDisable() {
    Channel().GetSignal<HintDragChannel::BeginPositionSignal>().RemoveListener(
        this, &DragHintPositionsSetter::SetBeginPosition);
    Channel().GetSignal<HintDragChannel::EndPositionSignal>().RemoveListener(
        this, &DragHintPositionsSetter::SetEndPosition);
}

}  // namespace HintFramework::CoreModule::DragHint
