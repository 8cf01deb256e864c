/*
 * Builds the text forms of numbers and tuples. FormatFixed does its own rounding before handing
 * the result to snprintf, and the float tuple calls it for each value. The shortest forms write
 * straight to a stream through to_chars instead, with no rounding to a set number of decimals.
 */
#include "engine/math/Detail/Format.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace Engine::Detail {

std::string FormatFixed(float value, int decimals) {
    assert(decimals >= 0 && decimals <= 6 && "FormatFixed supports 0 to 6 decimals");
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const double scale = std::pow(10.0, decimals);
    // A float times a power of ten up to 10^6 is exact in a double, so a tie is seen as a tie.
    const double scaled = static_cast<double>(value) * scale;
    double shown = static_cast<double>(value);
    // From this size up a double has no fractional part left, so there is nothing to round and the
    // value is printed as it is.
    if (std::fabs(scaled) < 9.0e15) {
        const double rounded = std::round(scaled);  // halves go away from zero
        // 0.125 at two decimals scales to 12.5, rounds to 13 and shows 0.13. -0.001 rounds to
        // negative zero, which compares equal to 0.0 and is replaced so that no minus sign prints.
        shown = rounded == 0.0 ? 0.0 : rounded / scale;
    }
    char buffer[64];  // the largest float has 39 digits before the point
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, shown);
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::string FormatTuple(std::string_view open, std::initializer_list<float> values, int decimals) {
    std::string text{open};
    for (const float* value = values.begin(); value != values.end(); ++value) {
        // The separator goes before every value but the first, so an empty list gives just the
        // opening text and ")".
        if (value != values.begin()) text += ", ";
        text += FormatFixed(*value, decimals);
    }
    text += ')';
    return text;
}

std::string FormatTuple(std::string_view open, std::initializer_list<int> values) {
    std::string text{open};
    for (const int* value = values.begin(); value != values.end(); ++value) {
        if (value != values.begin()) text += ", ";
        text += std::to_string(*value);
    }
    text += ')';
    return text;
}

void WriteShortest(std::ostream& out, float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars adds no terminator, so the end pointer supplies the length. An unformatted write
    // also ignores the stream's width and precision.
    out.write(buffer, result.ptr - buffer);
}

void WriteShortestTuple(std::ostream& out, std::string_view open, std::initializer_list<float> values) {
    out << open;
    const char* separator = "";
    for (float value : values) {
        out << separator;
        WriteShortest(out, value);
        separator = ", ";
    }
    out << ')';
}

}  // namespace Engine::Detail
