#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/prefs/PrefValue.h"

namespace Quen::SimpleIoC::AutoPrefs::Detail {

// The preference dictionary as the stored form describes it: entries in insertion order (keys
// compared exactly), plus the two numbers the form carries, kept as the dictionary keeps them: a
// version counted up by every change and the size of its hash table, which starts at the prime
// for the requested capacity and grows when an insert finds the table full.
class SavedPrefs {
public:
    using Entry = std::pair<std::string, PrefValue>;

    // An empty dictionary made with room for `capacity` entries.
    static SavedPrefs WithCapacity(int capacity);
    // The dictionary as read back: `hashSize` from the stored form, the entries inserted in order
    // (growing the table as inserting does), then the stored version restored.
    static SavedPrefs Restore(std::int32_t version, std::int32_t hashSize, std::vector<Entry> entries);

    const PrefValue* Find(std::string_view key) const;
    // Inserts or replaces (keeping the entry's place); counts the version up.
    void Set(std::string key, PrefValue value);

    const std::vector<Entry>& entries() const { return _entries; }
    std::int32_t version() const { return _version; }
    std::int32_t hashSize() const { return _hashSize; }

private:
    void Append(std::string key, PrefValue value);

    std::vector<Entry> _entries;
    std::int32_t _version = 0;
    std::int32_t _hashSize = 0;
};

// The smallest prime of the dictionary's table sizes at least `min`.
std::int32_t HashPrime(std::int32_t min);

}  // namespace Quen::SimpleIoC::AutoPrefs::Detail
