#pragma once

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "gameplay/task_based/IObjectIdentifier.h"

namespace Curova::Tutorial::Detail {

// A place a hint may use: the scene object it stands for and its world position when stored.
struct HintPoint {
    Engine::Ref<Engine::GameObject> object;
    Engine::Vector2 position;
};

// Hint points by object identifier, keyed the way ObjectIdentifierComparer keys a table: an
// entry is found for an identifier with the same hash (its numbers folded in order) that is the
// stored key itself or shares a number with it. A key's numbers are kept from when it was
// stored, so a key whose component was destroyed still matches.
//
// Enumeration follows insertion, except that an entry added after removals takes the slot of
// the most recently removed entry; storing under a key that is present replaces the point and
// keeps the slot and the first key.
class HintPointTable {
public:
    struct Entry {
        Engine::Ref<TaskBasedGameplayFramework::CoreModule::IObjectIdentifier> key;
        std::vector<int> numbers;
        int hash = 0;
        HintPoint point;
    };

    explicit HintPointTable(int capacity) { _slots.reserve(static_cast<std::size_t>(capacity)); }

    void Set(TaskBasedGameplayFramework::CoreModule::IObjectIdentifier& key, HintPoint point);
    // Valid until the table changes.
    const HintPoint* Find(const TaskBasedGameplayFramework::CoreModule::IObjectIdentifier* key) const;
    // False when no entry matched.
    bool Remove(const TaskBasedGameplayFramework::CoreModule::IObjectIdentifier* key);
    // Empties the table; the next entries fill it from its first slot again.
    void Clear();

    int Count() const { return _count; }
    // The entry at `index` in enumeration order, 0 <= index < Count(); valid until the table
    // changes.
    const Entry& At(int index) const;
    // Every entry in enumeration order; valid until the table changes.
    std::vector<const Entry*> Entries() const;

private:
    int IndexOf(const TaskBasedGameplayFramework::CoreModule::IObjectIdentifier* key) const;

    std::vector<std::optional<Entry>> _slots;
    std::vector<int> _freeSlots;  // the most recently freed last
    int _count = 0;
};

}  // namespace Curova::Tutorial::Detail
