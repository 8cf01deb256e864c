/*
 * Registers the two bridge classes between signals and inspector events with the type registry,
 * under the names that scene data uses for them.
 */
#include "framework/signals/SignalTypes.h"

#include "framework/signals/InspectorEventToSignal.h"
#include "framework/signals/SignalToInspectorEvent.h"

namespace Quen::SimpleIoC::Modules::Signals {

void RegisterSignalsTypes(Engine::TypeRegistry& registry) {
    // The leading :: is needed: inside Quen::SimpleIoC, a plain SimpleIoC would name this
    // enclosing namespace instead of the global one.
    registry.Register<::SimpleIoC::Modules::Signals::SignalToInspectorEvent>(
        "SimpleIoC.Modules.Signals.SignalToInspectorEvent");
    registry.Register<::SimpleIoC::Modules::Signals::InspectorEventToSignal>(
        "SimpleIoC.Modules.Signals.InspectorEventToSignal");
}

}  // namespace Quen::SimpleIoC::Modules::Signals
