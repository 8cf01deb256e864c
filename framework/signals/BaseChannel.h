#pragma once

#include <string>
#include <string_view>

#include "engine/delegates/Listener.h"
#include "framework/signals/IChannel.h"
#include "framework/signals/SignalsHub.h"

namespace Quen::SimpleIoC::Modules::Signals {

// Base of the channel classes. A channel class derives from it, adds nothing, and nests its
// signal classes (see ASignal). Every channel reaches the same signals: GetSignal on any channel
// instance returns the program's one instance of the signal class.
class BaseChannel : public IChannel {
public:
    const std::string& Hash() const override;

    template <class S>
    S& GetSignal() {
        return signals().Get<S>();
    }
    // The signal of a class known by its registration (the bridges find it by name); null when
    // the class is not a signal class.
    ISignal* GetSignal(const Engine::TypeInfo& type) { return signals().Get(type); }

    void AddListenerToHash(std::string_view signalHash, const Engine::Listener<>& listener) {
        signals().AddListenerToHash(signalHash, listener);
    }
    void RemoveListenerFromHash(std::string_view signalHash, const Engine::Listener<>& listener) {
        signals().RemoveListenerFromHash(signalHash, listener);
    }

    // The program's one signal table (created on first use, never torn down).
    static SignalsHub& signals();

private:
    mutable std::string _hash;
};

}  // namespace Quen::SimpleIoC::Modules::Signals
