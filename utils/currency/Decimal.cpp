#include "utils/currency/Decimal.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace Utils {
namespace {

// Two mantissas of 18 digits multiply to less than 10^36, which overflows 64 bits but fits here.
__extension__ typedef __int128 Wide;

constexpr std::int64_t kLimit = 999'999'999'999'999'999;  // 18 digits

bool Fits(Wide value) {
    return value >= -kLimit && value <= kLimit;
}

// `value` / 10, rounded half to even.
Wide DivideByTenRounded(Wide value) {
    // Division truncates toward zero and the remainder takes the sign of the value, hence the
    // separate magnitude and sign: 25 gives 2, 35 gives 4 and -35 gives -4.
    Wide quotient = value / 10;
    const Wide remainder = value % 10;
    const Wide magnitude = remainder < 0 ? -remainder : remainder;
    const int sign = value < 0 ? -1 : 1;
    if (magnitude > 5 || (magnitude == 5 && quotient % 2 != 0)) quotient += sign;
    return quotient;
}

}  // namespace

Decimal::Decimal(std::int64_t mantissa, int scale) : _mantissa(mantissa), _scale(scale) {
    if (scale < 0 || scale > kMaxScale || mantissa < -kLimit || mantissa > kLimit) {
        throw std::out_of_range("Decimal: mantissa of up to 18 digits and scale 0..18");
    }
}

// Accepts an optional sign, digits with at most one point, and an optional exponent, and nothing
// before or after them, blanks included. "1.2e3" is read as 12 with exponent -1, which becomes 2
// after the "e3" and gives 1200.
std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // Digits read as one integer; `exponent` is the power of ten it is multiplied by.
    Wide digits = 0;
    long exponent = 0;
    bool anyDigit = false, rounded = false;
    int dropped = 0;  // digits beyond what is kept: only the first decides the rounding
    for (bool fraction = false; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        anyDigit = true;
        const int digit = c - '0';
        // Once a digit does not fit, no later one does, so the kept digits are the leading ones. A
        // dropped digit before the point still counts as a power of ten; one after it changes at
        // most the rounding.
        if (digits * 10 + digit <= kLimit) {
            digits = digits * 10 + digit;
            if (fraction) --exponent;
        } else {
            if (!fraction) ++exponent;
            if (dropped++ == 0) rounded = digit >= 5;
        }
    }
    if (!anyDigit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
        long value = 0;
        const std::size_t start = i;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            // Stops growing at six digits so that a long exponent cannot overflow, while the loop
            // still consumes the remaining digits.
            if (value < 100000) value = value * 10 + (text[i] - '0');
        }
        // An "e" without digits, as in "1e", is refused.
        if (i == start) return std::nullopt;
        exponent += negativeExponent ? -value : value;
    }
    // Catches whatever stopped the loops early, such as a second point or a letter.
    if (i != text.size()) return std::nullopt;
    if (rounded) ++digits;
    if (exponent < -2 * Decimal::kMaxScale - 2) return Decimal();  // below the smallest step
    // A scale cannot be negative, so a positive exponent is multiplied into the digits: "1e17"
    // still fits, "1e18" gives nullopt.
    for (; exponent > 0; --exponent) {
        digits *= 10;
        if (!Fits(digits)) return digits == 0 ? std::optional<Decimal>(Decimal()) : std::nullopt;
    }
    while (exponent < -kMaxScale || !Fits(digits)) {
        digits = DivideByTenRounded(digits);
        ++exponent;
    }
    const std::int64_t mantissa = static_cast<std::int64_t>(negative ? -digits : digits);
    return Decimal(mantissa, static_cast<int>(-exponent));
}

Decimal operator*(Decimal a, Decimal b) {
    Wide product = static_cast<Wide>(a._mantissa) * b._mantissa;
    int scale = a._scale + b._scale;
    // Gives up digits after the point to get back within the limits. With none left to give up, a
    // product that is still too large throws.
    while (scale > Decimal::kMaxScale || (!Fits(product) && scale > 0)) {
        product = DivideByTenRounded(product);
        --scale;
    }
    if (!Fits(product)) throw std::overflow_error("Decimal: the product does not fit 18 digits");
    return Decimal(static_cast<std::int64_t>(product), scale);
}

bool operator==(Decimal a, Decimal b) {
    Wide left = a._mantissa, right = b._mantissa;
    // At most one of the two loops runs. 1.10 against 1.1 compares 110 with 11 times 10.
    for (int scale = a._scale; scale < b._scale; ++scale) left *= 10;
    for (int scale = b._scale; scale < a._scale; ++scale) right *= 10;
    return left == right;
}

double Decimal::ToDouble() const {
    // Parsing the printed digits rounds once; dividing the mantissa by a power of ten as doubles
    // could round more than once.
    return std::strtod(ToString().c_str(), nullptr);
}

std::string Decimal::ToString() const {
    std::int64_t mantissa = _mantissa;
    int scale = _scale;
    // Zero loses its whole scale here and prints as "0".
    while (scale > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --scale;
    }
    const bool negative = mantissa < 0;
    std::string digits = std::to_string(negative ? -mantissa : mantissa);
    if (scale > 0) {
        // Leaves at least one digit before the point: 67 with scale 4 is padded to "00067" and
        // becomes "0.0067".
        if (static_cast<int>(digits.size()) <= scale)
            digits.insert(0, static_cast<std::size_t>(scale) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(scale), ".");
    }
    return negative ? "-" + digits : digits;
}

}  // namespace Utils
