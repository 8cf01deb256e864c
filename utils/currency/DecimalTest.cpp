/*
 * These tests pin down how Decimal reads text, multiplies and refuses what it cannot hold. Results
 * are mostly compared as text, because ToString gives one shortest form for equal numbers, so a
 * wrong digit or a stray trailing zero shows.
 */
#include "utils/currency/Decimal.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Utils {
namespace {

TEST(Decimal, ReadsJsonNumbersExactly) {
    struct Case {
        const char* text;
        const char* exact;  // null: not a number it reads
    } cases[] = {
        {"1.1", "1.1"},
        {"-12.50", "-12.5"},
        {"0.001", "0.001"},
        {"1e-3", "0.001"},
        {"2.50E2", "250"},
        {"12", "12"},
        {"-0", "0"},
        {"1E+2", "100"},
        {"0.30000000000000000004", "0.3"},
        {"123456789012345678", "123456789012345678"},
        {"1e-400", "0"},
        {"", nullptr},
        {"abc", nullptr},
        {"1e", nullptr},
        {"1.2.3", nullptr},
        {"1e30", nullptr},
        {"- 1", nullptr},
    };
    // A null `exact` means Parse must refuse the text; otherwise the text must come back in its
    // shortest form.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = Decimal::Parse(c.text);
        if (c.exact == nullptr) {
            EXPECT_FALSE(value.has_value());
        } else {
            ASSERT_TRUE(value.has_value());
            EXPECT_EQ(value->ToString(), c.exact);
        }
    }
}

TEST(Decimal, ProductsStayExactWhereDoublesDoNot) {
    EXPECT_EQ(*Decimal::Parse("1.1") * 10, Decimal(11));
    EXPECT_EQ((*Decimal::Parse("0.1") * 3).ToString(), "0.3");
    EXPECT_EQ((*Decimal::Parse("0.1") * 3).ToDouble(), 0.3);
    EXPECT_NE(0.1 * 3, 0.3) << "the double product misses";
    // 1999 x 8712 = 17415288, at scale 2 + 4 = 6.
    EXPECT_EQ((*Decimal::Parse("19.99") * *Decimal::Parse("0.8712")).ToString(), "17.415288");
    EXPECT_EQ(*Decimal::Parse("1.10"), *Decimal::Parse("1.1"));
    // Beyond 18 digits the least significant ones go, rounded half to even.
    EXPECT_EQ((*Decimal::Parse("0.333333333333333333") * 3).ToString(), "0.999999999999999999");
    // The exact product is 15 at scale 19, one past the largest scale. The dropped 5 is a tie
    // between 1 and 2, and the even 2 wins.
    EXPECT_EQ((*Decimal::Parse("0.000000001") * *Decimal::Parse("0.0000000015")).ToString(),
              "0.000000000000000002");
    // Eighteen nines is the largest mantissa, so ten times it has a whole part of 19 digits.
    EXPECT_THROW(Decimal(999'999'999'999'999'999) * 10, std::overflow_error);
    EXPECT_THROW(Decimal(1'000'000'000'000'000'000), std::out_of_range);
}

}  // namespace
}  // namespace Utils
