#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "utils/threading/Detail/PoolTaskState.h"

namespace Utils::Threading {
template <class T>
class PoolTask;
}

namespace Utils::Threading::Detail {

// The task kind of a unit returning R: its inner task's value for an asynchronous unit (R is a
// PoolTask), bool for a unit returning nothing (it completes with true), else R.
template <class R>
struct UnitResult {
    using Type = std::conditional_t<std::is_void_v<R>, bool, R>;
    static constexpr bool kAsync = false;
};
template <class T>
struct UnitResult<PoolTask<T>> {
    using Type = T;
    static constexpr bool kAsync = true;
};

// A unit of work waiting in a TaskQueue, type-erased.
class QueuedUnit {
public:
    virtual ~QueuedUnit() = default;
    // Runs the work; never throws. The unit is finished when finished() completes: at once, or
    // for an asynchronous unit when its inner task does.
    virtual void Run() = 0;
    virtual PoolTaskStateBase& finished() = 0;
};

// The unit and the outcome of its task in one allocation: the task Enqueue hands out shares it.
template <class Function>
class QueuedUnitOf final : public PoolTaskStateOf<typename UnitResult<std::invoke_result_t<Function&>>::Type>,
                           public QueuedUnit,
                           public std::enable_shared_from_this<QueuedUnitOf<Function>> {
public:
    using Returned = std::invoke_result_t<Function&>;
    using Result = typename UnitResult<Returned>::Type;

    explicit QueuedUnitOf(Function function) : _function(std::move(function)) {}

    void Run() override {
        try {
            if constexpr (UnitResult<Returned>::kAsync) {
                Forward(_function());
            } else if constexpr (std::is_void_v<Returned>) {
                _function();
                this->TrySetResult(true);
            } else {
                this->TrySetResult(_function());
            }
        } catch (...) {
            this->TrySetException(std::current_exception());
        }
    }

    PoolTaskStateBase& finished() override { return *this; }

private:
    // Completes this task with the inner task's outcome, when it comes.
    template <class Inner>
    void Forward(const Inner& inner) {
        const auto& state = inner.state();
        if (state && state->AddContinuation([self = this->shared_from_this(), state] {
                TransferOutcome<Result>(state.get(), *self);
            })) {
            return;
        }
        TransferOutcome<Result>(state.get(), *this);
    }

    Function _function;
};

}  // namespace Utils::Threading::Detail
