#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "utils/encoding/Detail/TextIndex.h"

namespace Utils::Encoding::Detail {

// The ring of the 256 most recent texts that repeated texts refer back to by distance. The
// next slot starts at 0 and wraps at 256; writer and reader fill it with the same texts.
constexpr std::size_t TextRingSize = 256;

// Writer side: an index from each text to the sequence number of its latest entry finds the
// most recent equal entry in constant time; entries older than 255 are out of reach.
class TextRingWriter {
public:
    // Distance 1..255 back to the most recent equal entry; 0 when there is none in reach, and
    // then text becomes the newest entry (the caller writes it in full).
    std::size_t FindOrAdd(std::u16string_view text, std::uint64_t hash) {
        auto [latest, inserted] = _latest.Insert(text, hash, _added);
        if (!inserted) {
            std::uint32_t distance = _added - *latest;  // modulo 2^32: the index holds only recent entries
            if (distance < TextRingSize) return std::size_t(distance);
            *latest = _added;
        }
        _slots[_added++ % TextRingSize] = text;
        if (_latest.size() > 4 * TextRingSize) Reindex();
        return 0;
    }

private:
    // Keeps the index small (and in cache): only the entries still in the ring can be found.
    void Reindex() {
        _latest.Clear();
        for (std::uint32_t sequence = _added - TextRingSize; sequence != _added; ++sequence) {
            std::u16string_view text = _slots[sequence % TextRingSize];
            *_latest.Insert(text, TextIndex::Hash(text), sequence).first = sequence;
        }
    }

    std::array<std::u16string_view, TextRingSize> _slots;  // views into the value tree being encoded
    TextIndex _latest;
    std::uint32_t _added = 0;  // entries ever added, modulo 2^32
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
