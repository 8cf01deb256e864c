#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace Utils::Encoding {

class DynamicValue;

// An untyped map that keeps insertion order (codecs write entries in this order). Keys are
// values, texts in practice. Set replaces an existing key; decoders Append in stream order, and
// when damaged input repeats a key, Find sees the last entry.
class DynamicMap {
public:
    using Entry = std::pair<DynamicValue, DynamicValue>;

    DynamicMap() = default;
    DynamicMap(std::initializer_list<Entry> entries);

    // Defined out of line: the entries' type is complete only after DynamicValue.
    std::size_t size() const;
    bool empty() const;
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;
    std::vector<Entry>::iterator begin();
    std::vector<Entry>::iterator end();

    // The value under key, or nullptr. Valid until the map changes.
    const DynamicValue* Find(const DynamicValue& key) const;
    DynamicValue* Find(const DynamicValue& key);
    const DynamicValue* Find(std::u16string_view textKey) const;
    DynamicValue* Find(std::u16string_view textKey);
    bool Contains(const DynamicValue& key) const { return Find(key) != nullptr; }

    void Set(DynamicValue key, DynamicValue value);
    // Returns whether the key was present.
    bool Remove(const DynamicValue& key);
    void Clear();

    // Adds an entry without looking for the key.
    void Append(DynamicValue key, DynamicValue value);
    void Reserve(std::size_t count);

    // Same entries in the same order.
    bool operator==(const DynamicMap& other) const;

private:
    std::vector<Entry> _entries;
};

}  // namespace Utils::Encoding
