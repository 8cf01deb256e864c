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
    DelayHeap* heap = nullptr;  // while queued
    std::uint32_t slot = 0;
};

// Tested once per frame; `poll` answers whether the wait is over (it may throw).
struct PollWaiter : Waiter {
    using Waiter::Waiter;
    bool (*poll)(PollWaiter& self) = nullptr;
};

// A binary min-heap of delays. Entries keep their keys inline and name their waiter through a
// slot, so reordering the heap never touches the waiters' frames; a waiter that leaves early
// (cancelled, or its frame destroyed) empties its slot and its entry is dropped when it reaches
// the top. Storage is kept when the heap shrinks, so steady use does not allocate.
class DelayHeap {
public:
    // Waiters queued and not removed.
    std::size_t size() const { return _live; }
    void Push(DelayWaiter& waiter, double deadline, std::uint64_t sequence, std::int64_t frame);
    void Remove(DelayWaiter& waiter);
    // The first waiter whose deadline is at most `now` and that was queued before `frame`, taken
    // out of the heap; null when there is none.
    DelayWaiter* PopDue(double now, std::int64_t frame);

private:
    struct Entry {
        double deadline;
        std::uint64_t sequence;
        std::int64_t frame;
        std::uint32_t slot;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.deadline > b.deadline || (a.deadline == b.deadline && a.sequence > b.sequence);
        }
    };

    void PopTop();

    std::vector<Entry> _entries;
    std::vector<DelayWaiter*> _slots;  // null: the waiter left before its entry reached the top
    std::vector<std::uint32_t> _freeSlots;
    std::size_t _live = 0;
};

}  // namespace Engine::Async::Detail
