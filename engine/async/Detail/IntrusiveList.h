#pragma once

#include <cassert>

namespace Engine::Async::Detail {

// A link of an intrusive doubly linked list. The node lives in its owner (an awaiter inside a
// coroutine frame, a registration), so linking never allocates.
struct ListNode {
    ListNode* prev = nullptr;
    ListNode* next = nullptr;

    ListNode() = default;
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;

    bool IsLinked() const { return prev != nullptr; }
    // Removes the node from its list; harmless when it is in none.
    void Unlink() {
        if (prev == nullptr) return;
        prev->next = next;
        next->prev = prev;
        prev = next = nullptr;
    }
};

// A circular list with a sentinel. Not copyable or movable: nodes point at the sentinel.
class IntrusiveList {
public:
    IntrusiveList() { _head.prev = _head.next = &_head; }
    ~IntrusiveList() {
        while (PopFront() != nullptr) {
        }
    }
    IntrusiveList(const IntrusiveList&) = delete;
    IntrusiveList& operator=(const IntrusiveList&) = delete;

    bool IsEmpty() const { return _head.next == &_head; }
    ListNode* Front() const { return IsEmpty() ? nullptr : _head.next; }

    void PushBack(ListNode& node) {
        assert(!node.IsLinked() && "a node can be in one list at a time");
        node.prev = _head.prev;
        node.next = &_head;
        _head.prev->next = &node;
        _head.prev = &node;
    }

    // Unlinks and returns the first node, or null when the list is empty.
    ListNode* PopFront() {
        if (IsEmpty()) return nullptr;
        ListNode* node = _head.next;
        node->Unlink();
        return node;
    }

    // Moves every node of `other` to the end of this list, in order.
    void Splice(IntrusiveList& other) {
        if (other.IsEmpty()) return;
        ListNode* first = other._head.next;
        ListNode* last = other._head.prev;
        first->prev = _head.prev;
        _head.prev->next = first;
        last->next = &_head;
        _head.prev = last;
        other._head.prev = other._head.next = &other._head;
    }

    template <class Visit>
    void ForEach(const Visit& visit) const {
        for (ListNode* node = _head.next; node != &_head; node = node->next) visit(*node);
    }

private:
    ListNode _head;
};

}  // namespace Engine::Async::Detail
