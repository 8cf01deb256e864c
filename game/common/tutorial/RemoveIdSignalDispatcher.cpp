/*
 * Sends an object identifier out on the tutorial channel's RemoveIdSignal, either the one
 * configured in _id or one supplied by the caller.
 */
#include "game/common/tutorial/RemoveIdSignalDispatcher.h"

#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/TutorialChannel.h"
#include "gameplay/task_based/IObjectIdentifier.h"

namespace Curova::Tutorial {

void RemoveIdSignalDispatcher::Reflect(Engine::TypeBuilder<RemoveIdSignalDispatcher>& t) {
    t.Field("_id", &RemoveIdSignalDispatcher::_id)
        .Method("Dispatch", &RemoveIdSignalDispatcher::Dispatch)
        .Method("DispatchId", &RemoveIdSignalDispatcher::DispatchId);
}

void RemoveIdSignalDispatcher::Dispatch() {
    // Shares the path of DispatchId, which does not test for null: with _id empty the signal still
    // goes out, carrying a null identifier.
    DispatchId(_id.Get());
}

void RemoveIdSignalDispatcher::DispatchId(TaskBasedGameplayFramework::CoreModule::IObjectIdentifier* id) {
    using Messaging::TutorialChannel;
    Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<TutorialChannel>()
        .GetSignal<TutorialChannel::RemoveIdSignal>()
        .Dispatch(id);
}

}  // namespace Curova::Tutorial
