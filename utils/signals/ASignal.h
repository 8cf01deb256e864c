#pragma once

#include "engine/delegates/Delegate.h"
#include "utils/signals/ABaseSignal.h"

namespace Utils {

// Base of a concrete signal of zero to four arguments: `class ScoreChanged : public ASignal<int> {};`.
// Listeners run in the order they were added; the same listener added twice runs twice. Main
// thread.
template <class... Args>
class ASignal : public ABaseSignal {
    static_assert(sizeof...(Args) <= 4, "ASignal carries at most four arguments");

public:
    using Handler = Engine::Listener<Args...>;

    void AddListener(Handler handler) { callback.Add(std::move(handler)); }
    // Removes the last-added equal listener; nothing when there is none.
    void RemoveListener(const Handler& handler) { callback.Remove(handler); }
    void Dispatch(Args... args) { callback.Invoke(args...); }

protected:
    ASignal() = default;

    Engine::Delegate<Args...> callback;
};

}  // namespace Utils
