#pragma once

#include <utility>

#include "engine/delegates/Delegate.h"
#include "engine/delegates/Listener.h"
#include "framework/signals/ABaseSignal.h"

namespace Quen::SimpleIoC::Modules::Signals {

// The base of a signal class with listeners taking `Args` (none to four). A signal class is a
// class nested in its channel class, derived from one ASignal<...> and adding nothing:
//
//     struct TaskChannel : BaseChannel {
//         struct TaskChanged : ASignal<int> {};
//     };
//
// Listeners compare by receiver and operation, so a component removes what it added by naming the
// same operation again. A dispatch calls the listeners registered when it began, in the order they
// were added; listeners added or removed meanwhile count from the next dispatch. A listener that
// throws ends the dispatch and the exception reaches the caller of Dispatch.
template <class... Args>
class ASignal : public ABaseSignal {
    static_assert(sizeof...(Args) <= 4, "a signal carries at most four arguments");

public:
    using ListenerType = Engine::Listener<Args...>;

    // The same listener may be added several times; it is then called that many times.
    void AddListener(ListenerType listener) { _callback.Add(std::move(listener)); }
    template <class C, class M>
    void AddListener(C* receiver, M method) {
        _callback.Add(receiver, method);
    }
    // Removes the last registration equal to `listener`; nothing when there is none.
    void RemoveListener(const ListenerType& listener) { _callback.Remove(listener); }
    template <class C, class M>
    void RemoveListener(C* receiver, M method) {
        _callback.Remove(receiver, method);
    }

    void Dispatch(Args... args) const { _callback.Invoke(args...); }

private:
    Engine::Delegate<Args...> _callback;
};

}  // namespace Quen::SimpleIoC::Modules::Signals
