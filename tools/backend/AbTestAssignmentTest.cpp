#include "tools/backend/AbTestAssignment.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Backend {
namespace {

constexpr int kAccounts = 10'000;

// Pearson's statistic of `observed` counts against `expected` counts.
double ChiSquare(const std::vector<double>& observed, const std::vector<double>& expected) {
    double sum = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) sum += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
    return sum;
}

TEST(AbTestAssignment, EveryVariantGetsItsShare) {
    // The 0.1 % critical values of the chi-square distribution for 1, 2 and 4 degrees of freedom.
    const struct Case { int testId; std::size_t variants; double critical; } cases[] = {
        {101, 2, 10.828}, {102, 3, 13.816}, {103, 5, 18.467}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variants);
        std::vector<double> observed(c.variants, 0);
        for (int account = 1; account <= kAccounts; ++account) {
            const std::size_t variant = AssignVariant(c.testId, account, c.variants);
            ASSERT_LT(variant, c.variants);
            ++observed[variant];
        }
        EXPECT_LT(ChiSquare(observed, std::vector<double>(c.variants, double(kAccounts) / c.variants)), c.critical);
    }
}

TEST(AbTestAssignment, TwoTestsAreIndependent) {
    std::array<std::array<double, 2>, 2> table{};
    for (int account = 1; account <= kAccounts; ++account) ++table[AssignVariant(101, account, 2)][AssignVariant(104, account, 2)];
    std::vector<double> observed, expected;
    for (int a = 0; a < 2; ++a) {
        for (int b = 0; b < 2; ++b) {
            observed.push_back(table[a][b]);
            expected.push_back((table[a][0] + table[a][1]) * (table[0][b] + table[1][b]) / kAccounts);
        }
    }
    EXPECT_LT(ChiSquare(observed, expected), 10.828);
}

// Users keep their variants across versions: the formula is fixed by these values (SHA-256 of
// "TEST:ACCOUNT", first eight bytes big-endian, modulo the count).
TEST(AbTestAssignment, GoldenVariants) {
    const struct Case { int testId, accountId; std::size_t variants, expected; } cases[] = {
        {101, 1, 2, 0}, {101, 2, 2, 1}, {102, 1, 3, 0}, {102, 7, 3, 0}, {103, 42, 5, 0}, {103, 10000, 5, 2}};
    for (const Case& c : cases) EXPECT_EQ(AssignVariant(c.testId, c.accountId, c.variants), c.expected) << c.testId << ":" << c.accountId;
}

}  // namespace
}  // namespace Backend
