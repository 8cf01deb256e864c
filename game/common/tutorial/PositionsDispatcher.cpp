/*
 * Forwards a list of positions, unchanged and even when empty, to the HintPositionsSet signal of
 * the tutorial channel, which lets the sender of a path and its listeners work without references
 * to each other.
 */
#include "game/common/tutorial/PositionsDispatcher.h"

#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/TutorialChannel.h"

namespace Curova::Tutorial::Hint {

void PositionsDispatcher::Reflect(Engine::TypeBuilder<PositionsDispatcher>& t) {
    t.Method("Dispatch", &PositionsDispatcher::Dispatch);
}

void PositionsDispatcher::Dispatch(std::vector<Engine::Vector3> positions) {
    using Messaging::TutorialChannel;
    Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<TutorialChannel>()
        .GetSignal<TutorialChannel::HintPositionsSet>()
        .Dispatch(positions);
}

}  // namespace Curova::Tutorial::Hint
