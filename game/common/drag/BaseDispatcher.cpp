/*
 * Connects a method callable by name to signals on the bus: Dispatch calls the virtual
 * DispatchInternal, and each subclass there looks up its channel and dispatches one signal.
 */
#include "game/common/drag/BaseDispatcher.h"

#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/DragAndDropChannel.h"
#include "game/common/channels/TrayChannel.h"

namespace Curova::Common::Dispatchers {

using Quen::SimpleIoC::Modules::Signals::Bus;

// Registered once on the base; the virtual call inside Dispatch still reaches the subclass's
// signal.
void BaseDispatcher::Reflect(Engine::TypeBuilder<BaseDispatcher>& t) { t.Method("Dispatch", &BaseDispatcher::Dispatch); }

void ForceReturnToTrayDispatcher::DispatchInternal() {
    Bus::GetChannel<DragAndDrop::DragAndDropChannel>().GetSignal<DragAndDrop::DragAndDropChannel::ForceReturnToTray>().Dispatch();
}

void HideTrayDispatcher::DispatchInternal() {
    Bus::GetChannel<Tray::TrayChannel>().GetSignal<Tray::TrayChannel::HideTraySignal>().Dispatch();
}

}  // namespace Curova::Common::Dispatchers
