#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/async/Detail/Waiter.h"

namespace Engine::Async::Detail {

class DelayHeap;

// Waits in a first-in first-out queue of the scheduler; `frame` is the frame it was queued in.
struct FrameWaiter : Waiter {
    using Waiter::Waiter;
    std::int64_t frame = 0;
};

// Waits in a delay heap, ordered by deadline, then by sequence number.
struct DelayWaiter : Waiter {
    using Waiter::Waiter;
    double deadline = 0;
    std::uint64_t sequence = 0;
    std::int64_t frame = 0;
    DelayHeap* heap = nullptr;
    std::size_t index = 0;
};

// Tested once per frame; `poll` answers whether the wait is over (it may throw).
struct PollWaiter : Waiter {
    using Waiter::Waiter;
    bool (*poll)(PollWaiter& self) = nullptr;
};

// A binary min-heap of delay waiters that keeps each waiter's index, so a cancelled or destroyed
// waiter leaves in O(log n).
class DelayHeap {
public:
    bool IsEmpty() const { return _items.empty(); }
    std::size_t size() const { return _items.size(); }
    DelayWaiter& Top() const { return *_items.front(); }
    void Push(DelayWaiter& waiter);
    DelayWaiter& Pop();
    void Remove(DelayWaiter& waiter);
    // Reserved capacity stays when the heap empties, so steady use does not allocate.
    void Reserve(std::size_t count) { _items.reserve(count); }

private:
    static bool Less(const DelayWaiter& a, const DelayWaiter& b) {
        return a.deadline < b.deadline || (a.deadline == b.deadline && a.sequence < b.sequence);
    }
    void Place(std::size_t index, DelayWaiter* waiter) {
        _items[index] = waiter;
        waiter->index = index;
    }
    void SiftUp(std::size_t index);
    void SiftDown(std::size_t index);

    std::vector<DelayWaiter*> _items;
};

}  // namespace Engine::Async::Detail
