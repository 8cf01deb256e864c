/*
 * Two parallel vectors hold items and slots, and a slot knows its list and its index, so a removal
 * blanks one place without searching. Whichever of slot and list is destroyed first clears the
 * other's pointer to it. Compaction waits until no walk is running, because walks go by index.
 */
#include "engine/core/ComponentList.h"

namespace Engine {

ComponentListSlot::~ComponentListSlot() {
    if (_list != nullptr) _list->Remove(*this);
}

namespace Detail {

ComponentListCore::~ComponentListCore() {
    for (ComponentListSlot* slot : _slots) {
        if (slot != nullptr) slot->_list = nullptr;
    }
}

void ComponentListCore::Add(void* item, ComponentListSlot& slot) {
    if (slot._list != nullptr) return;
    slot._list = this;
    slot._place = static_cast<std::uint32_t>(_items.size());
    _items.push_back(item);
    _slots.push_back(&slot);
}

void ComponentListCore::Remove(ComponentListSlot& slot) {
    if (slot._list == this) RemoveAt(slot._place);
}

void ComponentListCore::RemoveAt(std::size_t place) {
    _slots[place]->_list = nullptr;
    _items[place] = nullptr;
    _slots[place] = nullptr;
    ++_holes;
    if (_walks == 0) CloseHolesIfSparse();
}

void ComponentListCore::CloseHolesIfSparse() const {
    // Of 4 entries, 2 holes may stay (4 <= 4); a third closes them all (6 > 4).
    if (_holes * 2 <= _items.size()) return;
    std::size_t kept = 0;
    for (std::size_t place = 0; place < _items.size(); ++place) {
        if (_items[place] == nullptr) continue;
        _items[kept] = _items[place];
        _slots[kept] = _slots[place];
        _slots[kept]->_place = static_cast<std::uint32_t>(kept);
        ++kept;
    }
    _items.resize(kept);
    _slots.resize(kept);
    _holes = 0;
}

}  // namespace Detail
}  // namespace Engine
