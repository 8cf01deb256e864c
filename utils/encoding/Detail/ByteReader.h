#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "utils/encoding/CodecError.h"

namespace Utils::Encoding::Detail {

// Bounds-checked reading for the decoders: every read past the end throws DecodeError.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data, std::size_t position = 0)
        : _data(data), _position(position) {}

    std::size_t position() const { return _position; }
    std::size_t remaining() const { return _position < _data.size() ? _data.size() - _position : 0; }
    bool AtEnd() const { return remaining() == 0; }

    std::uint8_t Byte() {
        if (AtEnd()) ThrowTruncated();
        return _data[_position++];
    }
    std::uint8_t Peek() const {
        if (AtEnd()) ThrowTruncated();
        return _data[_position];
    }
    // Pointer to the next count bytes, which the position moves past.
    const std::uint8_t* Take(std::size_t count) {
        if (count > remaining()) ThrowTruncated();
        const std::uint8_t* bytes = _data.data() + _position;
        _position += count;
        return bytes;
    }
    template <class T>
    T LittleEndian() { return Get<T>(std::endian::little); }
    template <class T>
    T BigEndian() { return Get<T>(std::endian::big); }
    // An unsigned big-endian number of width bytes (1 to 8).
    std::uint64_t BigEndianOfWidth(std::size_t width) {
        const std::uint8_t* bytes = Take(width);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) value = (value << 8) | bytes[i];
        return value;
    }

    // Number of bytes before the next `value`, or up to the end when there is none.
    std::size_t LengthUntil(std::uint8_t value) const {
        const std::uint8_t* begin = _data.data() + _position;
        const std::uint8_t* end = _data.data() + _data.size();
        return std::size_t(std::find(begin, end, value) - begin);
    }

    // Fails unless count items of at least bytesEach bytes can still follow; call before
    // allocating for count items.
    void Require(std::uint64_t count, std::size_t bytesEach) const {
        if (bytesEach != 0 && count > remaining() / bytesEach)
            throw DecodeError("count " + std::to_string(count) + " exceeds the remaining " + std::to_string(remaining())
                              + " bytes at offset " + std::to_string(_position));
    }

    [[noreturn]] void ThrowTruncated() const {
        throw DecodeError("data ends inside a value at offset " + std::to_string(_position));
    }

private:
    template <class T>
    T Get(std::endian order) {
        static_assert(std::is_arithmetic_v<T>);
        using U = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
            std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>, T>>;
        const std::uint8_t* bytes = Take(sizeof(U));
        U bits = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            std::size_t shift = order == std::endian::little ? i : sizeof(U) - 1 - i;
            bits |= U(U(bytes[i]) << (8 * shift));
        }
        return std::bit_cast<T>(bits);
    }

    std::span<const std::uint8_t> _data;
    std::size_t _position;
};

// Limits the nesting of containers while decoding; one guard per level entered.
class DepthGuard {
public:
    static constexpr int MaxDepth = 256;
    explicit DepthGuard(int& depth) : _depth(depth) {
        if (++_depth > MaxDepth) {
            --_depth;
            throw DecodeError("nesting deeper than " + std::to_string(MaxDepth) + " levels");
        }
    }
    ~DepthGuard() { --_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& _depth;
};

}  // namespace Utils::Encoding::Detail
