/*
 * Maps handles to live objects through one table of slots. Freed slots are reused, last freed
 * first, while serials only count up, so an old handle fails the serial comparison even when its
 * slot has a new tenant.
 */
#include "engine/core/ObjectRegistry.h"

#include <cassert>
#include <vector>

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t serial = 0;  // 0 while the slot is free
};

struct Table {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t lastSerial = 0;
    std::size_t live = 0;
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

InstanceHandle ObjectRegistry::Register(Object* object) {
    Table& t = TheTable();
    std::uint32_t index;
    if (!t.freeSlots.empty()) {
        index = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    // Incremented before use, so the first serial is 1 and 0 stays free to mean an empty slot.
    const std::uint32_t serial = ++t.lastSerial;
    assert(serial != 0 && "instance serials exhausted: more than 4 billion objects in one run");
    t.slots[index] = Slot{object, serial};
    ++t.live;
    // The first object gets slot 0 and serial 1, which makes the handle 0x100000000.
    return (static_cast<InstanceHandle>(serial) << 32) | index;
}

void ObjectRegistry::Unregister(InstanceHandle handle) {
    Table& t = TheTable();
    const auto index = static_cast<std::uint32_t>(handle);
    // A repeated call stops here, so the slot is not put on the free list twice. The test for 0 is
    // needed because kNoHandle would match a free slot 0.
    if (index >= t.slots.size() || t.slots[index].serial != SerialOf(handle) || SerialOf(handle) == 0) return;
    t.slots[index] = Slot{};
    t.freeSlots.push_back(index);
    --t.live;
    ++_unregisterCount;
}

Object* ObjectRegistry::Find(InstanceHandle handle) {
    Table& t = TheTable();
    const auto index = static_cast<std::uint32_t>(handle);
    if (index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[index];
    return (slot.serial != 0 && slot.serial == SerialOf(handle)) ? slot.object : nullptr;
}

std::size_t ObjectRegistry::LiveCount() { return TheTable().live; }

}  // namespace Engine
