#include "engine/async/Detail/ScheduledWaiters.h"

#include <cassert>

namespace Engine::Async::Detail {

void DelayHeap::Push(DelayWaiter& waiter) {
    waiter.heap = this;
    _items.push_back(&waiter);
    waiter.index = _items.size() - 1;
    SiftUp(waiter.index);
}

DelayWaiter& DelayHeap::Pop() {
    DelayWaiter& top = *_items.front();
    Remove(top);
    return top;
}

void DelayHeap::Remove(DelayWaiter& waiter) {
    assert(waiter.heap == this && _items[waiter.index] == &waiter);
    const std::size_t index = waiter.index;
    DelayWaiter* last = _items.back();
    _items.pop_back();
    waiter.heap = nullptr;
    if (last == &waiter) return;
    Place(index, last);
    SiftUp(index);
    SiftDown(last->index);
}

void DelayHeap::SiftUp(std::size_t index) {
    DelayWaiter* waiter = _items[index];
    while (index > 0) {
        const std::size_t parent = (index - 1) / 2;
        if (!Less(*waiter, *_items[parent])) break;
        Place(index, _items[parent]);
        index = parent;
    }
    Place(index, waiter);
}

void DelayHeap::SiftDown(std::size_t index) {
    DelayWaiter* waiter = _items[index];
    const std::size_t count = _items.size();
    while (true) {
        std::size_t child = 2 * index + 1;
        if (child >= count) break;
        if (child + 1 < count && Less(*_items[child + 1], *_items[child])) ++child;
        if (!Less(*_items[child], *waiter)) break;
        Place(index, _items[child]);
        index = child;
    }
    Place(index, waiter);
}

}  // namespace Engine::Async::Detail
