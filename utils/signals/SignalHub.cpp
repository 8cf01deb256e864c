/*
 * Reaches signals by hash instead of by class. Lookup creates nothing: a signal is found only
 * after Get() has made it.
 */
#include "utils/signals/SignalHub.h"

namespace Utils {

void SignalHub::AddListenerToHash(std::string_view signalHash, const ASignal<>::Handler& handler) {
    if (ASignal<>* signal = FindParameterless(signalHash)) signal->AddListener(handler);
}

void SignalHub::RemoveListenerFromHash(std::string_view signalHash, const ASignal<>::Handler& handler) {
    if (ASignal<>* signal = FindParameterless(signalHash)) signal->RemoveListener(handler);
}

ASignal<>* SignalHub::FindParameterless(std::string_view signalHash) {
    // A linear scan, since the map is keyed by type. The cast gives null for a signal that takes
    // arguments.
    for (auto& [type, signal] : signals) {
        if (signal->Hash() == signalHash) return dynamic_cast<ASignal<>*>(signal.get());
    }
    return nullptr;
}

}  // namespace Utils
