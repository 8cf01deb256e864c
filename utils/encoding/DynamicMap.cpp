#include "utils/encoding/DynamicMap.h"

#include <algorithm>

#include "utils/encoding/DynamicValue.h"

namespace Utils::Encoding {

DynamicMap::DynamicMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
}

std::size_t DynamicMap::size() const { return _entries.size(); }
bool DynamicMap::empty() const { return _entries.empty(); }
std::vector<DynamicMap::Entry>::const_iterator DynamicMap::begin() const { return _entries.begin(); }
std::vector<DynamicMap::Entry>::const_iterator DynamicMap::end() const { return _entries.end(); }
std::vector<DynamicMap::Entry>::iterator DynamicMap::begin() { return _entries.begin(); }
std::vector<DynamicMap::Entry>::iterator DynamicMap::end() { return _entries.end(); }

const DynamicValue* DynamicMap::Find(const DynamicValue& key) const {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
        if (it->first == key) return &it->second;
    return nullptr;
}

DynamicValue* DynamicMap::Find(const DynamicValue& key) {
    return const_cast<DynamicValue*>(static_cast<const DynamicMap*>(this)->Find(key));
}

const DynamicValue* DynamicMap::Find(std::u16string_view textKey) const {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        const std::u16string* text = it->first.TryAs<std::u16string>();
        if (text && *text == textKey) return &it->second;
    }
    return nullptr;
}

DynamicValue* DynamicMap::Find(std::u16string_view textKey) {
    return const_cast<DynamicValue*>(static_cast<const DynamicMap*>(this)->Find(textKey));
}

void DynamicMap::Set(DynamicValue key, DynamicValue value) {
    if (DynamicValue* existing = Find(key)) {
        *existing = std::move(value);
    } else {
        _entries.emplace_back(std::move(key), std::move(value));
    }
}

bool DynamicMap::Remove(const DynamicValue& key) {
    auto removed = std::remove_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    bool found = removed != _entries.end();
    _entries.erase(removed, _entries.end());
    return found;
}

void DynamicMap::Append(DynamicValue key, DynamicValue value) { _entries.emplace_back(std::move(key), std::move(value)); }

void DynamicMap::Reserve(std::size_t count) { _entries.reserve(count); }

void DynamicMap::Clear() { _entries.clear(); }

bool DynamicMap::operator==(const DynamicMap& other) const { return _entries == other._entries; }

}  // namespace Utils::Encoding
