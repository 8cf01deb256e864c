#pragma once

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <string_view>
#include <vector>

namespace Utils::Encoding::Detail {

// A map from non-empty texts (shorter than 2^32 units) to 32-bit numbers for the encoders (string numbering, the text ring,
// shared plist texts): open addressing over views into the value tree being encoded, which
// outlives the index. Callers hash once and pass the hash to Find and Set.
class TextIndex {
public:
    // Mixes 32 bytes (sixteen code units) per step in four independent lanes, so long texts do
    // not wait on one multiply after another; then eight bytes per step, then the tail.
    static std::uint64_t Hash(std::u16string_view text) {
        const char* bytes = reinterpret_cast<const char*>(text.data());
        std::size_t left = text.size() * sizeof(char16_t);
        std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ left;
        if (left >= 32) {
            std::uint64_t lanes[4] = {hash, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull, 0x27D4EB2F165667C5ull};
            for (; left >= 32; bytes += 32, left -= 32) {
                for (int lane = 0; lane < 4; ++lane) lanes[lane] = Mix(lanes[lane], Load(bytes + 8 * lane));
            }
            hash = Mix(Mix(lanes[0], lanes[1]), Mix(lanes[2], lanes[3]));
        }
        for (; left >= 8; bytes += 8, left -= 8) hash = Mix(hash, Load(bytes));
        hash = (hash ^ Tail(text, left)) * 0xC4CEB9FE1A85EC53ull;
        return hash ^ (hash >> 29);
    }

    std::size_t size() const { return _entries.size(); }
    // Forgets every text and keeps the memory for the next ones.
    void Clear() {
        std::fill(_slots.begin(), _slots.end(), Slot{});
        _entries.clear();
    }

    // The number stored for text, or nullptr.
    const std::uint32_t* Find(std::u16string_view text, std::uint64_t hash) const {
        if (_slots.empty()) return nullptr;
        std::uint32_t key = std::uint32_t(hash);
        for (std::size_t i = key & _mask;; i = (i + 1) & _mask) {
            const Slot& slot = _slots[i];
            if (slot.entry == Empty) return nullptr;
            if (slot.hash == key && _entries[slot.entry].text == text) return &_entries[slot.entry].value;
        }
    }

    // Stores value for text unless it is present. Returns the stored number (valid until the next
    // insertion) and whether it was inserted now; one probe either way.
    std::pair<std::uint32_t*, bool> Insert(std::u16string_view text, std::uint64_t hash, std::uint32_t value) {
        if (2 * (_entries.size() + 1) > _slots.size()) Grow();
        std::uint32_t key = std::uint32_t(hash);
        for (std::size_t i = key & _mask;; i = (i + 1) & _mask) {
            Slot& slot = _slots[i];
            if (slot.entry == Empty) {
                slot = {key, std::uint32_t(_entries.size())};
                _entries.push_back({text, value});
                return {&_entries.back().value, true};
            }
            if (slot.hash == key && _entries[slot.entry].text == text) return {&_entries[slot.entry].value, false};
        }
    }

private:
    static constexpr std::uint32_t Empty = UINT32_MAX;

    // Slots are 8 bytes, so that large tables stay in cache; the texts sit in insertion order beside.
    struct Slot {
        std::uint32_t hash = 0;  // low half of the text's hash: its home slot and a quick mismatch
        std::uint32_t entry = Empty;
    };
    struct Entry {
        std::u16string_view text;
        std::uint32_t value;
    };

    static std::uint64_t Load(const char* bytes) {
        std::uint64_t chunk;
        std::memcpy(&chunk, bytes, 8);
        return chunk;
    }
    // The last `left` bytes (fewer than 8) of the text in one word, read without storing them
    // first (a byte-wise copy into a word stalls the load that follows).
    static std::uint64_t Tail(std::u16string_view text, std::size_t left) {
        if (left == 0) return 0;
        const std::size_t bytes = text.size() * sizeof(char16_t);
        if (bytes >= 8) {
            return Load(reinterpret_cast<const char*>(text.data()) + bytes - 8) >> (8 * (8 - left));
        }
        std::uint64_t tail = 0;
        for (std::size_t i = 0; i < text.size(); ++i) tail |= std::uint64_t(text[i]) << (16 * i);
        return tail;
    }
    static std::uint64_t Mix(std::uint64_t hash, std::uint64_t chunk) {
        hash = (hash ^ chunk) * 0xFF51AFD7ED558CCDull;
        return hash ^ (hash >> 32);
    }

    // Four times larger once big, so that rehashing touches each slot fewer times.
    void Grow() {
        std::vector<Slot> old = std::move(_slots);
        _slots.assign(old.empty() ? 64 : old.size() < 4096 ? 2 * old.size() : 4 * old.size(), Slot{});
        _mask = _slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.entry == Empty) continue;
            std::size_t i = slot.hash & _mask;
            while (_slots[i].entry != Empty) i = (i + 1) & _mask;
            _slots[i] = slot;
        }
    }

    std::vector<Slot> _slots;
    std::vector<Entry> _entries;
    std::size_t _mask = 0;
};

}  // namespace Utils::Encoding::Detail
