/*
 * Keeps entries sorted by execution order and tells live ones by comparing the stored token with
 * the behaviour's current one. Additions during a pass wait in a second vector, so the one being
 * walked by index neither shifts nor reallocates; they are inserted in order once the pass ends.
 */
#include "engine/core/Detail/BehaviourList.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace Engine::Detail {

bool BehaviourList::IsLive(const Entry& entry) { return entry.behaviour->_listToken == entry.token; }

void BehaviourList::Add(Behaviour& behaviour) {
    const Entry entry{&behaviour, behaviour._listToken, behaviour.executionOrder()};
    if (_iterating) {
        _pending.push_back(entry);
    } else {
        Insert(entry);
    }
}

void BehaviourList::Insert(const Entry& entry) {
    if (_entries.empty() || _entries.back().order <= entry.order) {
        _entries.push_back(entry);
        return;
    }
    // upper_bound finds the first greater order, so equals keep insertion order: a new 5 in 0, 5,
    // 10 goes just before 10.
    auto at = std::upper_bound(_entries.begin(), _entries.end(), entry.order,
                               [](int order, const Entry& e) { return order < e.order; });
    _entries.insert(at, entry);
}

void BehaviourList::MergePending() {
    for (const Entry& entry : _pending) Insert(entry);
    _pending.clear();
}

std::vector<Behaviour*> BehaviourList::TakeAll() {
    std::vector<Behaviour*> live;
    for (const Entry& entry : _entries) {
        if (IsLive(entry)) live.push_back(entry.behaviour);
    }
    _entries.clear();
    return live;
}

void BehaviourList::Compact() {
    auto stale = [](const Entry& e) { return !IsLive(e); };
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), stale), _entries.end());
    _pending.erase(std::remove_if(_pending.begin(), _pending.end(), stale), _pending.end());
}

}  // namespace Engine::Detail
