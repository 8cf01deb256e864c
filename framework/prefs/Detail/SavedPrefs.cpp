/*
 * Keeps the preferences in a plain vector and computes, beside it, the size a hash table holding
 * them would have, though no table is built. Set searches the vector from the front, then
 * overwrites the value in place or hands the pair to Append, where that size grows. Restore sends
 * stored entries through the same Append, so reading back follows the same growth rule.
 */
#include "framework/prefs/Detail/SavedPrefs.h"

#include <algorithm>
#include <limits>

namespace Quen::SimpleIoC::AutoPrefs::Detail {
namespace {

constexpr std::int32_t kPrimes[] = {
    3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
    107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
    919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
    7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
    52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
    389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
    2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
constexpr std::int32_t kHashPrime = 101;

bool IsPrime(std::int32_t candidate) {
    if ((candidate & 1) == 0) return candidate == 2;
    // The divisor is 64-bit so that its square cannot overflow for candidates near the 32-bit
    // limit.
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

}  // namespace

std::int32_t HashPrime(std::int32_t min) {
    for (std::int32_t prime : kPrimes) {
        if (prime >= min) return prime;
    }
    // Past the end of the list the odd numbers are tried in turn. A prime one above a multiple of
    // 101 is passed over, as 607 = 6 * 101 + 1 would be.
    for (std::int32_t i = min | 1; i < std::numeric_limits<std::int32_t>::max(); i += 2) {
        if (IsPrime(i) && (i - 1) % kHashPrime != 0) return i;
    }
    return min;
}

SavedPrefs SavedPrefs::WithCapacity(int capacity) {
    SavedPrefs prefs;
    // A capacity of 100 gives 107. Zero or less leaves the size at 0 until the first Append makes
    // it 3.
    prefs._hashSize = capacity > 0 ? HashPrime(capacity) : 0;
    return prefs;
}

SavedPrefs SavedPrefs::Restore(std::int32_t version, std::int32_t hashSize, std::vector<Entry> entries) {
    SavedPrefs prefs;
    // Must precede the loop, because Append grows from this size.
    prefs._hashSize = hashSize;
    prefs._entries.reserve(entries.size());
    for (Entry& entry : entries) prefs.Append(std::move(entry.first), std::move(entry.second));
    prefs._version = version;
    return prefs;
}

const PrefValue* SavedPrefs::Find(std::string_view key) const {
    // The pointer returned leads into the vector, so a later Set that adds a key may invalidate
    // it.
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    return it != _entries.end() ? &it->second : nullptr;
}

void SavedPrefs::Set(std::string key, PrefValue value) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    if (it != _entries.end()) {
        it->second = std::move(value);
    } else {
        Append(std::move(key), std::move(value));
    }
    // Replacing counts as well: two Sets of one key leave one entry and version 2.
    ++_version;
}

void SavedPrefs::Append(std::string key, PrefValue value) {
    const auto count = static_cast<std::int32_t>(_entries.size());
    if (_hashSize == 0) {
        _hashSize = HashPrime(0);
    } else if (count == _hashSize) {
        // The size grows before the new entry goes in: with 107 entries in 107 places,
        // HashPrime(214) gives 239.
        _hashSize = HashPrime(2 * count);
    }
    _entries.emplace_back(std::move(key), std::move(value));
}

}  // namespace Quen::SimpleIoC::AutoPrefs::Detail
