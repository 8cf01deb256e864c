#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Utils::Encoding::Detail {

bool IsAscii(std::u16string_view text);
// Writes one byte per code unit (all below 0x80) at out; returns the end.
std::uint8_t* WriteAscii(std::u16string_view text, std::uint8_t* out);

// Standard UTF-8: surrogate pairs become one four-byte sequence, lone surrogates U+FFFD.
std::size_t Utf8Length(std::u16string_view text);
// Writes Utf8Length(text) bytes at out; returns the end.
std::uint8_t* WriteUtf8(std::u16string_view text, std::uint8_t* out);
std::string ToUtf8(std::u16string_view text);

// Decodes UTF-8; malformed sequences become U+FFFD, as lenient platform decoders do.
std::u16string FromUtf8(const std::uint8_t* bytes, std::size_t length);
inline std::u16string FromUtf8(std::string_view text) {
    return FromUtf8(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// One char16_t per byte; bytes of 0x80 and up become '?'.
std::u16string FromAscii(const std::uint8_t* bytes, std::size_t length);

}  // namespace Utils::Encoding::Detail
