#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "utils/signals/ASignal.h"

namespace Utils {

// One signal object per signal class, made on first request, and hash-keyed access to the
// parameterless ones. Main thread.
class SignalHub {
public:
    // The hub's signal of class SType (default-constructed on first use).
    template <class SType>
    SType& Get() {
        static_assert(std::is_base_of_v<ISignal, SType>,
                      "SignalHub::Get<SType>: SType must derive from an ASignal form");
        auto [slot, inserted] = signals.try_emplace(typeid(SType));
        if (inserted) slot->second = std::make_unique<SType>();
        return static_cast<SType&>(*slot->second);
    }

    // Adds / removes `handler` on the held signal whose Hash() is `signalHash`, when it is a
    // parameterless ASignal<>; otherwise does nothing.
    void AddListenerToHash(std::string_view signalHash, const ASignal<>::Handler& handler);
    void RemoveListenerFromHash(std::string_view signalHash, const ASignal<>::Handler& handler);

private:
    ASignal<>* FindParameterless(std::string_view signalHash);

    std::unordered_map<std::type_index, std::unique_ptr<ISignal>> signals;
};

}  // namespace Utils
