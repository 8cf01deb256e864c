#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace Utils::Encoding::Detail {

// The output buffer of the encoders. Starts at a given capacity and, when a write would pass
// its end, grows to twice its size or to its size plus the bytes needed when that is more.
class ByteWriter {
public:
    explicit ByteWriter(std::size_t initialCapacity) : _buffer(initialCapacity) {}

    // Room for count bytes at the write position, which moves past them.
    std::uint8_t* Extend(std::size_t count) {
        if (count > _buffer.size() - _position) Grow(count);
        std::uint8_t* out = _buffer.data() + _position;
        _position += count;
        return out;
    }
    void Byte(std::uint8_t value) { *Extend(1) = value; }
    void Bytes(const std::uint8_t* bytes, std::size_t count) {
        if (count != 0) std::memcpy(Extend(count), bytes, count);
    }
    template <class T>
    void LittleEndian(T value) { Put(value, std::endian::little); }
    template <class T>
    void BigEndian(T value) { Put(value, std::endian::big); }

    // An item head of the CBOR family: arguments below inlineLimit are the low bits of the one
    // head byte (type | argument); larger ones follow in 1, 2, 4 or 8 bytes in the given order,
    // the head byte then being type | inlineLimit, + 1, + 2 or + 3.
    void Head(std::uint8_t type, std::uint64_t argument, std::uint8_t inlineLimit, std::endian order) {
        if (argument < inlineLimit) {
            Byte(std::uint8_t(type | argument));
        } else if (argument <= 0xFF) {
            Byte(type | inlineLimit);
            Byte(std::uint8_t(argument));
        } else if (argument <= 0xFFFF) {
            Byte(std::uint8_t(type | (inlineLimit + 1)));
            Put(std::uint16_t(argument), order);
        } else if (argument <= 0xFFFFFFFF) {
            Byte(std::uint8_t(type | (inlineLimit + 2)));
            Put(std::uint32_t(argument), order);
        } else {
            Byte(std::uint8_t(type | (inlineLimit + 3)));
            Put(argument, order);
        }
    }

    std::size_t position() const { return _position; }
    std::uint8_t& At(std::size_t offset) { return _buffer[offset]; }
    // Moves the write position back (never forward) to drop bytes written since.
    void Truncate(std::size_t position) { _position = position; }

    // The written bytes; the writer is empty afterwards.
    std::vector<std::uint8_t> Take() {
        _buffer.resize(_position);
        _position = 0;
        return std::move(_buffer);
    }

private:
    template <class T>
    void Put(T value, std::endian order) {
        static_assert(std::is_arithmetic_v<T>);
        using U = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
            std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>, T>>;
        U bits = std::bit_cast<U>(value);
        std::uint8_t* out = Extend(sizeof(U));
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            std::size_t shift = order == std::endian::little ? i : sizeof(U) - 1 - i;
            out[i] = std::uint8_t(bits >> (8 * shift));
        }
    }
    void Grow(std::size_t needed) {
        std::size_t size = _buffer.size();
        _buffer.resize(size * 2 > size + needed ? size * 2 : size + needed);
    }

    std::vector<std::uint8_t> _buffer;
    std::size_t _position = 0;
};

}  // namespace Utils::Encoding::Detail
