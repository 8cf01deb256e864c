#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Utils {

// An exact decimal number: an integer of up to 18 digits times a power of ten, 10^-scale with a
// scale of 0 to 18 ("1.10" is 110 at scale 2 and equals "1.1"). Amounts and rates stay exact
// through a product as long as it fits those 18 digits; beyond, the product keeps the most
// significant 18 digits, the last one rounded half to even.
class Decimal {
public:
    static constexpr int kMaxScale = 18;

    Decimal() = default;
    // Throws std::out_of_range beyond 18 digits or a scale outside 0..18.
    Decimal(std::int64_t integer) : Decimal(integer, 0) {}  // NOLINT: an integer is a decimal
    Decimal(std::int64_t mantissa, int scale);

    // Decimal notation with an optional sign, fraction and exponent ("-12.5", "1e-3", "2.50E2"),
    // as JSON writes numbers. Fraction digits beyond the 18 digits kept are rounded; nullopt for
    // other text or a number whose whole part does not fit.
    static std::optional<Decimal> Parse(std::string_view text);

    // Throws std::overflow_error when the whole part of the product does not fit 18 digits.
    friend Decimal operator*(Decimal a, Decimal b);
    // By value: 1.10 == 1.1.
    friend bool operator==(Decimal a, Decimal b);

    // The nearest double.
    double ToDouble() const;
    // Shortest exact form: "1.1", "-0.005", "12".
    std::string ToString() const;

    std::int64_t mantissa() const { return _mantissa; }
    int scale() const { return _scale; }

private:
    std::int64_t _mantissa = 0;
    int _scale = 0;
};

}  // namespace Utils
