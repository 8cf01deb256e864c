/*
 * Turns logical-order UTF-8 into display order with ICU: the text becomes UTF-16, each line is
 * shaped and then reordered, and the joined result goes back to UTF-8. Shaping has to come first,
 * because a letter's form depends on its neighbours in logical order. A failing step yields
 * nullopt, which Shape answers with the original text.
 */
#include "engine/text/ArabicShaping.h"

#include <unicode/ubidi.h>
#include <unicode/ushape.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Engine::Text {
namespace {

using UString = std::vector<UChar>;

std::optional<UString> ToUtf16(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    // With no buffer the call only measures, so an overflow error is the expected answer here. The
    // status must be reset before the second call, since ICU functions return at once when handed
    // a failure.
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    UString result(static_cast<std::size_t>(length));
    status = U_ZERO_ERROR;
    // The capacity is exactly the length, leaving no room for a terminator. ICU reports that as a
    // warning, which U_FAILURE does not count.
    u_strFromUTF8(result.data(), length, nullptr, text.data(), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) return std::nullopt;
    return result;
}

std::optional<std::string> ToUtf8(const UString& text) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strToUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    std::string result(static_cast<std::size_t>(length), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(result.data(), length, nullptr, text.data(), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) return std::nullopt;
    return result;
}

// Runs an ICU "preflight, then fill" call that writes into a UChar buffer.
template <class Call>
std::optional<UString> Fill(const Call& call) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = call(nullptr, 0, status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    UString result(static_cast<std::size_t>(length));
    status = U_ZERO_ERROR;
    call(result.data(), length, status);
    if (U_FAILURE(status)) return std::nullopt;
    return result;
}

bool IsTashkeel(UChar c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

std::optional<UString> ShapeLine(UString line, ArabicShaping::Options options) {
    if (!options.keepDiacritics) std::erase_if(line, IsTashkeel);
    if (line.empty()) return line;
    // Shaping can change the length: lam followed by alef becomes one ligature, so two units
    // shrink to one.
    uint32_t flags = U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK;
    flags |= options.hinduDigits ? U_SHAPE_DIGITS_EN2AN | U_SHAPE_DIGIT_TYPE_AN : U_SHAPE_DIGITS_NOOP;
    const auto shaped = Fill([&](UChar* out, int32_t capacity, UErrorCode& status) {
        return u_shapeArabic(line.data(), static_cast<int32_t>(line.size()), out, capacity, flags, &status);
    });
    if (!shaped) return std::nullopt;

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), &ubidi_close);
    // The first strongly directional character sets the line's direction, so "Hello 42" stays left
    // to right; right to left applies only when there is none. ICU keeps a pointer to the text
    // instead of a copy, so `shaped` must outlive `bidi`.
    ubidi_setPara(bidi.get(), shaped->data(), static_cast<int32_t>(shaped->size()), UBIDI_DEFAULT_RTL, nullptr, &status);
    if (U_FAILURE(status)) return std::nullopt;
    return Fill([&](UChar* out, int32_t capacity, UErrorCode& fillStatus) {
        // Mirroring swaps paired characters such as brackets in right-to-left runs, so that they
        // still open towards their content.
        return ubidi_writeReordered(bidi.get(), out, capacity, UBIDI_DO_MIRRORING, &fillStatus);
    });
}

}  // namespace

std::string ArabicShaping::Shape(std::string_view text, Options options) {
    const auto utf16 = ToUtf16(text);
    if (!utf16) return std::string(text);
    UString result;
    auto start = utf16->begin();
    while (true) {
        const auto end = std::find(start, utf16->end(), u'\n');
        const auto line = ShapeLine(UString(start, end), options);
        // One failed line gives back the whole input, so the result never mixes display order with
        // logical order.
        if (!line) return std::string(text);
        result.insert(result.end(), line->begin(), line->end());
        // Tested before the newline is added, so "a\n" gives "a", a newline and an empty last
        // line, without an extra break.
        if (end == utf16->end()) break;
        result.push_back(u'\n');
        start = end + 1;
    }
    return ToUtf8(result).value_or(std::string(text));
}

}  // namespace Engine::Text
