#include "utils/encoding/Detail/Utf.h"

namespace Utils::Encoding::Detail {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Calls emit(codePoint) for each code point of text.
template <class Emit>
void ForEachCodePoint(std::u16string_view text, Emit&& emit) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        if (unit < 0xD800 || unit > 0xDFFF) {
            emit(char32_t(unit));
        } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            emit(char32_t(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00)));
            ++i;
        } else {
            emit(Replacement);
        }
    }
}

std::size_t EncodedLength(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

void AppendCodePoint(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(char16_t(c));
    } else {
        c -= 0x10000;
        out.push_back(char16_t(0xD800 + (c >> 10)));
        out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
    }
}

}  // namespace

bool IsAscii(std::u16string_view text) {
    char16_t any = 0;
    for (char16_t unit : text) any |= unit;
    return any < 0x80;
}

std::uint8_t* WriteAscii(std::u16string_view text, std::uint8_t* out) {
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = std::uint8_t(text[i]);
    return out + text.size();
}

std::size_t Utf8Length(std::u16string_view text) {
    if (IsAscii(text)) return text.size();
    std::size_t length = 0;
    ForEachCodePoint(text, [&](char32_t c) { length += EncodedLength(c); });
    return length;
}

std::uint8_t* WriteUtf8(std::u16string_view text, std::uint8_t* out) {
    if (IsAscii(text)) return WriteAscii(text, out);
    ForEachCodePoint(text, [&](char32_t c) {
        if (c < 0x80) {
            *out++ = std::uint8_t(c);
        } else if (c < 0x800) {
            *out++ = std::uint8_t(0xC0 | (c >> 6));
            *out++ = std::uint8_t(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *out++ = std::uint8_t(0xE0 | (c >> 12));
            *out++ = std::uint8_t(0x80 | ((c >> 6) & 0x3F));
            *out++ = std::uint8_t(0x80 | (c & 0x3F));
        } else {
            *out++ = std::uint8_t(0xF0 | (c >> 18));
            *out++ = std::uint8_t(0x80 | ((c >> 12) & 0x3F));
            *out++ = std::uint8_t(0x80 | ((c >> 6) & 0x3F));
            *out++ = std::uint8_t(0x80 | (c & 0x3F));
        }
    });
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out(Utf8Length(text), '\0');
    WriteUtf8(text, reinterpret_cast<std::uint8_t*>(out.data()));
    return out;
}

std::u16string FromUtf8(const std::uint8_t* bytes, std::size_t length) {
    std::u16string out;
    out.reserve(length);
    std::size_t i = 0;
    while (i < length) {
        std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        int extra = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 && lead <= 0xEF ? 2 : lead >= 0xC2 && lead <= 0xDF ? 1 : -1;
        char32_t c = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : lead & 0x1F;
        int taken = 0;
        while (extra > 0 && taken < extra && i + 1 + taken < length && (bytes[i + 1 + taken] & 0xC0) == 0x80) {
            c = (c << 6) | (bytes[i + 1 + taken] & 0x3F);
            ++taken;
        }
        bool valid = extra > 0 && taken == extra && c >= (extra == 1 ? 0x80u : extra == 2 ? 0x800u : 0x10000u)
                     && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        AppendCodePoint(out, valid ? c : Replacement);
        i += 1 + taken;
    }
    return out;
}

std::u16string FromAscii(const std::uint8_t* bytes, std::size_t length) {
    std::u16string out(length, u'\0');
    for (std::size_t i = 0; i < length; ++i) out[i] = bytes[i] < 0x80 ? bytes[i] : u'?';
    return out;
}

}  // namespace Utils::Encoding::Detail
