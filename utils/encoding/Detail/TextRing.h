#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Utils::Encoding::Detail {

// The ring of the 256 most recent texts that repeated texts refer back to by distance. The
// next slot starts at 0 and wraps at 256; writer and reader fill it with the same texts.
constexpr std::size_t TextRingSize = 256;

// Writer side: entries are views into the value tree being encoded (alive for the whole call);
// an index finds the most recent equal entry in constant time.
class TextRingWriter {
public:
    // Distance 1..255 back to the most recent equal entry, or 0 when there is none in reach.
    std::size_t Find(std::u16string_view text) const {
        auto found = _latest.find(text);
        if (found == _latest.end()) return 0;
        std::uint64_t distance = _added - found->second;
        return distance < TextRingSize ? std::size_t(distance) : 0;
    }
    void Add(std::u16string_view text) {
        std::size_t slot = _added % TextRingSize;
        if (_added >= TextRingSize) {
            auto old = _latest.find(_slots[slot]);
            if (old != _latest.end() && old->second == _added - TextRingSize) _latest.erase(old);
        }
        _slots[slot] = text;
        _latest[text] = _added++;
    }

private:
    std::array<std::u16string_view, TextRingSize> _slots;
    std::unordered_map<std::u16string_view, std::uint64_t> _latest;
    std::uint64_t _added = 0;
};

// Reader side.
class TextRingReader {
public:
    void Add(std::u16string text) {
        _slots[_next] = std::move(text);
        _next = (_next + 1) % TextRingSize;
    }
    // The entry `distance` back from the next slot (taken modulo 256), or nullptr for an empty slot.
    const std::u16string* At(std::uint64_t distance) const {
        const std::u16string& entry = _slots[(_next + TextRingSize - distance % TextRingSize) % TextRingSize];
        return entry.empty() ? nullptr : &entry;
    }

private:
    std::array<std::u16string, TextRingSize> _slots;
    std::size_t _next = 0;
};

}  // namespace Utils::Encoding::Detail
