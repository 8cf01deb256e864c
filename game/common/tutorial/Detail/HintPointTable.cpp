/*
 * Stores hint points in a vector of slots searched from the front, with a list of emptied slots
 * for reuse. Set, Find and Remove all go through IndexOf, which hashes the wanted key and lets
 * Matches judge each filled slot. Removal leaves a hole instead of shifting entries, so _count,
 * not _slots.size(), is the number of entries.
 */
#include "game/common/tutorial/Detail/HintPointTable.h"

#include <algorithm>
#include <cassert>

#include "gameplay/task_based/ObjectIdentifierComparer.h"

namespace Curova::Tutorial::Detail {
namespace {

using TaskBasedGameplayFramework::CoreModule::IObjectIdentifier;
using TaskBasedGameplayFramework::CoreModule::Comparers::ObjectIdentifierComparer;

bool Matches(const HintPointTable::Entry& entry, const IObjectIdentifier& key, int hash) {
    // A shared number is not enough on its own: an entry with another hash is passed over before
    // its numbers are looked at.
    if (entry.hash != hash) return false;
    if (entry.key.Get() == &key) return true;
    return std::ranges::find_first_of(entry.numbers, key.Identifiers()) != entry.numbers.end();
}

}  // namespace

void HintPointTable::Set(IObjectIdentifier& key, HintPoint point) {
    if (const int index = IndexOf(&key); index >= 0) {
        _slots[static_cast<std::size_t>(index)]->point = std::move(point);
        return;
    }
    const auto numbers = key.Identifiers();
    Entry entry{Engine::Ref<IObjectIdentifier>(&key), std::vector<int>(numbers.begin(), numbers.end()),
                ObjectIdentifierComparer().GetHashCode(&key), std::move(point)};
    if (_freeSlots.empty()) {
        _slots.emplace_back(std::move(entry));
    } else {
        // After slot 0 and then slot 2 were removed, the next entry fills 2 and the one after it
        // 0.
        _slots[static_cast<std::size_t>(_freeSlots.back())].emplace(std::move(entry));
        _freeSlots.pop_back();
    }
    ++_count;
}

const HintPoint* HintPointTable::Find(const IObjectIdentifier* key) const {
    const int index = IndexOf(key);
    return index >= 0 ? &_slots[static_cast<std::size_t>(index)]->point : nullptr;
}

bool HintPointTable::Remove(const IObjectIdentifier* key) {
    const int index = IndexOf(key);
    if (index < 0) return false;
    _slots[static_cast<std::size_t>(index)].reset();
    _freeSlots.push_back(index);
    --_count;
    return true;
}

void HintPointTable::Clear() {
    _slots.clear();
    _freeSlots.clear();
    _count = 0;
}

const HintPointTable::Entry& HintPointTable::At(int index) const {
    assert(index >= 0 && index < _count &&
           "HintPointTable::At: index outside the table; check Count() first");
    for (const auto& slot : _slots) {
        // The index drops only at filled slots, because && skips the decrement for a hole. With
        // slots filled, empty, filled, At(1) returns the third.
        if (slot && index-- == 0) return *slot;
    }
    return *_slots.front();  // unreachable for a valid index
}

std::vector<const HintPointTable::Entry*> HintPointTable::Entries() const {
    std::vector<const Entry*> entries;
    entries.reserve(static_cast<std::size_t>(_count));
    for (const auto& slot : _slots) {
        if (slot) entries.push_back(&*slot);
    }
    return entries;
}

int HintPointTable::IndexOf(const IObjectIdentifier* key) const {
    if (key == nullptr) return -1;
    const int hash = ObjectIdentifierComparer().GetHashCode(key);
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i] && Matches(*_slots[i], *key, hash)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Curova::Tutorial::Detail
