#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ObjectRegistry.h"

namespace Engine::Physics2D::Detail {

// Records keyed by instance handle, stored contiguously for fast iteration. Erasing moves the last
// record into the hole, so iteration order is not insertion order, and pointers to records stay
// valid only until the next insertion or erasure.
template <class Record>
class HandleTable {
public:
    Record* Find(InstanceHandle handle) {
        const auto found = _index.find(handle);
        return found != _index.end() ? &_records[found->second] : nullptr;
    }
    const Record* Find(InstanceHandle handle) const {
        const auto found = _index.find(handle);
        return found != _index.end() ? &_records[found->second] : nullptr;
    }
    // Adds a record unless one exists; returns it and whether it is new.
    std::pair<Record*, bool> Insert(InstanceHandle handle) {
        if (Record* existing = Find(handle)) return {existing, false};
        _index[handle] = _records.size();
        _handles.push_back(handle);
        return {&_records.emplace_back(), true};
    }
    void Erase(InstanceHandle handle) {
        const auto found = _index.find(handle);
        if (found == _index.end()) return;
        const std::size_t index = found->second;
        _index.erase(found);
        if (index + 1 != _records.size()) {
            _records[index] = std::move(_records.back());
            _handles[index] = _handles.back();
            _index[_handles[index]] = index;
        }
        _records.pop_back();
        _handles.pop_back();
    }

    auto begin() { return _records.begin(); }
    auto end() { return _records.end(); }

private:
    std::vector<Record> _records;
    std::vector<InstanceHandle> _handles;  // parallel to _records
    std::unordered_map<InstanceHandle, std::size_t> _index;
};

}  // namespace Engine::Physics2D::Detail
