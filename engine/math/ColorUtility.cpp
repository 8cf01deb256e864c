/*
 * Translates between HTML-style colour text and Color, using Color32 as the middle form in both
 * directions. Parsing picks one of two routes by the first character: '#' leads to ParseHex,
 * anything else to a search of the name table. Both routes fill one optional, and the caller's
 * colour is written only once that holds a value. Writing converts to bytes first and then prints
 * two digits for each.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "engine/math/Color32.h"

namespace Engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// Names must be stored in lower case, because EqualsIgnoringCase folds only the text it is given.
// Some colours have two names, such as cyan and aqua, but a name must appear once: the search does
// not stop at a match, so a later duplicate would win.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {0xFF, 0x00, 0x00, 0xFF}},       {"cyan", {0x00, 0xFF, 0xFF, 0xFF}},
    {"blue", {0x00, 0x00, 0xFF, 0xFF}},      {"darkblue", {0x00, 0x00, 0xA0, 0xFF}},
    {"lightblue", {0xAD, 0xD8, 0xE6, 0xFF}}, {"purple", {0x80, 0x00, 0x80, 0xFF}},
    {"yellow", {0xFF, 0xFF, 0x00, 0xFF}},    {"lime", {0x00, 0xFF, 0x00, 0xFF}},
    {"fuchsia", {0xFF, 0x00, 0xFF, 0xFF}},   {"white", {0xFF, 0xFF, 0xFF, 0xFF}},
    {"silver", {0xC0, 0xC0, 0xC0, 0xFF}},    {"grey", {0x80, 0x80, 0x80, 0xFF}},
    {"black", {0x00, 0x00, 0x00, 0xFF}},     {"orange", {0xFF, 0xA5, 0x00, 0xFF}},
    {"brown", {0xA5, 0x2A, 0x2A, 0xFF}},     {"maroon", {0x80, 0x00, 0x00, 0xFF}},
    {"green", {0x00, 0x80, 0x00, 0xFF}},     {"olive", {0x80, 0x80, 0x00, 0xFF}},
    {"navy", {0x00, 0x00, 0x80, 0xFF}},      {"teal", {0x00, 0x80, 0x80, 0xFF}},
    {"aqua", {0x00, 0xFF, 0xFF, 0xFF}},      {"magenta", {0xFF, 0x00, 0xFF, 0xFF}},
}};

// An empty optional marks a bad character, since 0 is itself a valid digit.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCaseName) {
    if (text.size() != lowerCaseName.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only ASCII letters are folded, so the result does not depend on the locale.
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerCaseName[i]) return false;
    }
    return true;
}

// The digits after '#': 3 or 4 single digits that double up, or 6 or 8 digit pairs.
std::optional<Color32> ParseHex(std::string_view digits) {
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Alpha starts at FF and keeps that value when the text supplies only three channels.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 0xFF};
    const std::size_t count = shortForm ? digits.size() : digits.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // The short form reads the same digit as high and low: '8' gives 8 * 16 + 8 = 136, or
        // 0x88. The long form reads neighbours: "AB" gives 10 * 16 + 11 = 171.
        const auto high = HexDigit(digits[shortForm ? i : 2 * i]);
        const auto low = HexDigit(digits[shortForm ? i : 2 * i + 1]);
        if (!high || !low) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

std::string Hex(std::initializer_list<std::uint8_t> bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view html, Color& color) {
    std::optional<Color32> parsed;
    // Text starting with '#' never falls back to the names, and the empty check must come before
    // front().
    if (!html.empty() && html.front() == '#') {
        parsed = ParseHex(html.substr(1));
    } else {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoringCase(html, named.name)) parsed = named.value;
        }
    }
    if (!parsed) return false;
    color = *parsed;
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
    // The implicit conversion clamps and rounds, so a channel of 0.5 becomes 128 and prints as
    // "80".
    const Color32 c = color;
    return Hex({c.r, c.g, c.b});
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    const Color32 c = color;
    return Hex({c.r, c.g, c.b, c.a});
}

}  // namespace Engine
