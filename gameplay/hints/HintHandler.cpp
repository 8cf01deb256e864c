/*
 * Sends a hint announcement from a scene event to the listeners of the shared channel, without
 * knowing which hints exist. InvokeHint uses the authored identifiers, while DispatchInvokeSignal
 * lets code announce others.
 */
#include "gameplay/hints/HintHandler.h"

#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "gameplay/hints/HintActionChannel.h"

namespace HintFramework::CoreModule::ActionHint {

void HintHandler::Reflect(Engine::TypeBuilder<HintHandler>& t) {
    t.Field("_hintIdentifier", &HintHandler::_hintIdentifier).Method("InvokeHint", &HintHandler::InvokeHint);
}

void HintHandler::DispatchInvokeSignal(
    const TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData& identifiers) {
    using Messaging::HintActionChannel;
    // The identifiers go by reference, and each listener decides whether they match.
    Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<HintActionChannel>()
        .GetSignal<HintActionChannel::InvokeSignal>()
        .Dispatch(identifiers);
}

}  // namespace HintFramework::CoreModule::ActionHint
