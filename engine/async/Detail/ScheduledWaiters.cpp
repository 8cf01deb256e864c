/*
 * Keeps delayed waiters in a binary heap whose entries point to them through reusable slots. Push
 * fills a slot, Remove only empties it, and PopDue discards emptied entries as they surface.
 */
#include "engine/async/Detail/ScheduledWaiters.h"

#include <algorithm>
#include <cassert>

namespace Engine::Async::Detail {

void DelayHeap::Push(DelayWaiter& waiter, double deadline, std::uint64_t sequence, std::int64_t frame) {
    std::uint32_t slot;
    if (_freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.push_back(&waiter);
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
        _slots[slot] = &waiter;
    }
    waiter.heap = this;
    waiter.slot = slot;
    _entries.push_back(Entry{deadline, sequence, frame, slot});
    // Later orders by greater deadline, so the standard max-heap functions keep the earliest on
    // top. With deadlines 2.0 and 1.0 queued in an earlier frame, PopDue at 1.5 returns the second
    // and then null.
    std::push_heap(_entries.begin(), _entries.end(), Later{});
    ++_live;
}

void DelayHeap::Remove(DelayWaiter& waiter) {
    assert(waiter.heap == this && _slots[waiter.slot] == &waiter);
    // The slot is not put up for reuse here: its entry is still in the heap and would otherwise
    // find a newer waiter there.
    _slots[waiter.slot] = nullptr;
    waiter.heap = nullptr;
    --_live;
}

DelayWaiter* DelayHeap::PopDue(double now, std::int64_t frame) {
    while (!_entries.empty()) {
        const Entry& top = _entries.front();
        DelayWaiter* waiter = _slots[top.slot];
        if (waiter == nullptr) {
            PopTop();
            continue;
        }
        // A waiter of this frame at the top means every due one left is of this frame too.
        if (top.deadline > now || top.frame >= frame) return nullptr;
        PopTop();
        waiter->heap = nullptr;
        --_live;
        return waiter;
    }
    return nullptr;
}

void DelayHeap::PopTop() {
    // The slot is read while the entry is still at the front, before pop_heap moves it to the
    // back.
    _freeSlots.push_back(_entries.front().slot);
    _slots[_entries.front().slot] = nullptr;
    std::pop_heap(_entries.begin(), _entries.end(), Later{});
    _entries.pop_back();
}

}  // namespace Engine::Async::Detail
