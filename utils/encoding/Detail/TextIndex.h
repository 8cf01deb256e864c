#pragma once

#include <cstddef>
#include <cstdint>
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
    // Mixes eight bytes (four code units) per step.
    static std::uint64_t Hash(std::u16string_view text) {
        const char* bytes = reinterpret_cast<const char*>(text.data());
        std::size_t left = text.size() * sizeof(char16_t);
        std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ left;
        for (; left >= 8; bytes += 8, left -= 8) {
            std::uint64_t chunk;
            std::memcpy(&chunk, bytes, 8);
            hash = (hash ^ chunk) * 0xFF51AFD7ED558CCDull;
            hash ^= hash >> 32;
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, bytes, left);
        hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ull;
        return hash ^ (hash >> 29);
    }

    std::size_t size() const { return _count; }

    // The number stored for text, or nullptr.
    const std::uint32_t* Find(std::u16string_view text, std::uint64_t hash) const {
        if (_slots.empty()) return nullptr;
        std::uint32_t key = std::uint32_t(hash);
        for (std::size_t i = key & _mask;; i = (i + 1) & _mask) {
            const Slot& slot = _slots[i];
            if (slot.data == nullptr) return nullptr;
            if (slot.hash == key && slot.Text() == text) return &slot.value;
        }
    }

    // Stores value for text unless it is present. Returns the stored number (valid until the next
    // insertion) and whether it was inserted now; one probe either way.
    std::pair<std::uint32_t*, bool> Insert(std::u16string_view text, std::uint64_t hash, std::uint32_t value) {
        if (2 * (_count + 1) > _slots.size()) Grow();
        std::uint32_t key = std::uint32_t(hash);
        for (std::size_t i = key & _mask;; i = (i + 1) & _mask) {
            Slot& slot = _slots[i];
            if (slot.data == nullptr) {
                slot = {text.data(), std::uint32_t(text.size()), key, value};
                ++_count;
                return {&slot.value, true};
            }
            if (slot.hash == key && slot.Text() == text) return {&slot.value, false};
        }
    }

private:
    // 24 bytes, so that large tables miss the cache less.
    struct Slot {
        const char16_t* data = nullptr;  // null: an empty slot
        std::uint32_t size = 0;
        std::uint32_t hash = 0;  // low half of the text's hash: its home slot and a quick mismatch
        std::uint32_t value = 0;
        std::u16string_view Text() const { return {data, size}; }
    };

    // Four times larger once big, so that rehashing touches each entry fewer times.
    void Grow() {
        std::vector<Slot> old = std::move(_slots);
        _slots.assign(old.empty() ? 64 : old.size() < 4096 ? 2 * old.size() : 4 * old.size(), Slot{});
        _mask = _slots.size() - 1;
        _count = 0;
        for (const Slot& slot : old)
            if (slot.data != nullptr) Insert(slot.Text(), slot.hash, slot.value);
    }

    std::vector<Slot> _slots;
    std::size_t _mask = 0;
    std::size_t _count = 0;
};

}  // namespace Utils::Encoding::Detail
