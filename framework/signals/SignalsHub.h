#pragma once

#include <string_view>

#include "engine/delegates/Listener.h"
#include "framework/signals/ABaseSignal.h"
#include "framework/signals/Detail/InstanceTable.h"

namespace Quen::SimpleIoC::Modules::Signals {

// The table from signal class to its one instance, shared by every channel of the program.
// Main thread only.
class SignalsHub {
public:
    SignalsHub() : _signals("Signal", 25) {}

    // The instance of S, created on first request.
    template <class S>
    S& Get() {
        return _signals.Get<S>();
    }
    // The instance of the registered class `type`, or null when it is not a signal class.
    ISignal* Get(const Engine::TypeInfo& type) { return _signals.Get(type); }

    // Creates the instance; a second Bind of a class logs "Signal already registered for type ..."
    // and returns the instance already there.
    template <class S>
    S& Bind() {
        return _signals.Bind<S>();
    }
    ISignal* Bind(const Engine::TypeInfo& type) { return _signals.Bind(type); }

    // The first signal created whose Hash is `hash`, or null; a class never fetched is not found.
    ISignal* GetSignalByHash(std::string_view hash) const { return _signals.FindByHash(hash); }

    // Add or remove a listener on the signal found by hash when it is a signal without arguments;
    // otherwise nothing.
    void AddListenerToHash(std::string_view hash, const Engine::Listener<>& listener);
    void RemoveListenerFromHash(std::string_view hash, const Engine::Listener<>& listener);

private:
    Detail::InstanceTable<ABaseSignal> _signals;
};

}  // namespace Quen::SimpleIoC::Modules::Signals
