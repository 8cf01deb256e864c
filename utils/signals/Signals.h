/*
 * Forwards static calls to the one hub returned by hub(), so callers anywhere reach the same
 * signals and listeners. Hash access finds only signals an earlier Get() has created.
 */
#pragma once

#include <string_view>

#include "utils/signals/SignalHub.h"

namespace Utils {

// The process-wide SignalHub.
class Signals {
public:
    template <class SType>
    static SType& Get() {
        return hub().Get<SType>();
    }
    static void AddListenerToHash(std::string_view signalHash, const ASignal<>::Handler& handler) {
        hub().AddListenerToHash(signalHash, handler);
    }
    static void RemoveListenerFromHash(std::string_view signalHash, const ASignal<>::Handler& handler) {
        hub().RemoveListenerFromHash(signalHash, handler);
    }

private:
    static SignalHub& hub();
};

}  // namespace Utils
