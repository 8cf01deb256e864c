/*
 * Adds and removes listeners without arguments on a signal looked up by its hash. The dynamic_cast
 * gives null both for an unknown hash and for a signal that takes arguments, so either call then
 * does nothing.
 */
#include "framework/signals/SignalsHub.h"

#include "framework/signals/ASignal.h"

namespace Quen::SimpleIoC::Modules::Signals {

void SignalsHub::AddListenerToHash(std::string_view hash, const Engine::Listener<>& listener) {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(hash))) signal->AddListener(listener);
}

void SignalsHub::RemoveListenerFromHash(std::string_view hash, const Engine::Listener<>& listener) {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(hash))) signal->RemoveListener(listener);
}

}  // namespace Quen::SimpleIoC::Modules::Signals
