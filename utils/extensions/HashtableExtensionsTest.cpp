/*
 * Checks the typed reads and the add helpers of HashtableExtensions on small tables built in
 * place. Numeric reads run from case tables that pair one stored value with the result expected of
 * each getter. A read ends in a converted value, the caller's default or a ValueKindError, and the
 * tests pin which kinds lead to which. The last test covers adding pairs and the conversion to a
 * dictionary with text keys.
 */
#include "utils/extensions/HashtableExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Utils::Extensions {
namespace {

using Encoding::DynamicValue;
using Encoding::ValueKindError;

// The double 3e10 fits 64 bits but not 32, so one row expects INT32_MAX from GetInt and the exact
// value from GetLong; 1e30 is beyond both and saturates both. NaN is expected as 0, not as the
// default.
TEST(HashtableExtensions, IntegerReadsCutTowardZeroAndSaturate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        DynamicValue stored;
        int asInt;
        long long asLong;
    } cases[] = {
        {"2.9", DynamicValue(2.9), 2, 2},
        {"-2.9", DynamicValue(-2.9), -2, -2},
        {"float 7.5", DynamicValue(7.5f), 7, 7},
        {"3e10", DynamicValue(3e10), INT32_MAX, 30000000000LL},
        {"-3e10", DynamicValue(-3e10), INT32_MIN, -30000000000LL},
        {"1e30", DynamicValue(1e30), INT32_MAX, INT64_MAX},
        {"NaN", DynamicValue(nan), 0, 0},
        {"Int32", DynamicValue(std::int32_t{-5}), -5, -5},
        {"null", DynamicValue(), 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Hashtable table{{u"n", c.stored}};
        // No other row expects 9, so the null row proves that a stored null gives the default.
        EXPECT_EQ(HashtableExtensions::GetInt(table, u"n", 9), c.asInt);
        EXPECT_EQ(HashtableExtensions::GetLong(table, u"n", 9), c.asLong);
    }
    const Hashtable table{{u"long", DynamicValue(std::int64_t{1} << 40)}, {u"text", DynamicValue(u"5")}};
    EXPECT_EQ(HashtableExtensions::GetLong(table, u"long"), std::int64_t{1} << 40);
    // Saturation is for floating-point values only: the double 3e10 gives INT32_MAX, while 1 << 40
    // stored as an Int64 throws.
    EXPECT_THROW(HashtableExtensions::GetInt(table, u"long"), ValueKindError) << "a cast to int of an Int64";
    EXPECT_THROW(HashtableExtensions::GetInt(table, u"text"), ValueKindError);
    EXPECT_EQ(HashtableExtensions::GetInt(table, u"absent", 4), 4);
}

TEST(HashtableExtensions, FloatAndTypedReads) {
    const Hashtable table{{u"i", DynamicValue(std::int32_t{3})},
                          {u"d", DynamicValue(0.25)},
                          {u"text", DynamicValue(u"1.5")},
                          {u"none", DynamicValue()}};
    EXPECT_FLOAT_EQ(HashtableExtensions::GetFloat(table, u"i"), 3.f);
    EXPECT_FLOAT_EQ(HashtableExtensions::GetFloat(table, u"d"), 0.25f);
    EXPECT_FLOAT_EQ(HashtableExtensions::GetFloat(table, u"text", -1.f), -1.f) << "a text gives the default";
    EXPECT_FLOAT_EQ(HashtableExtensions::GetFloat(table, u"none", -1.f), -1.f);

    EXPECT_EQ(HashtableExtensions::Get<std::u16string>(table, u"text"), u"1.5");
    // Without a fallback, null reads as an empty text, whereas a value of another kind throws.
    EXPECT_EQ(HashtableExtensions::Get<std::u16string>(table, u"none"), u"");
    EXPECT_THROW(HashtableExtensions::Get<std::u16string>(table, u"i"), ValueKindError);
    EXPECT_EQ(HashtableExtensions::Get<std::u16string>(table, u"i", u"fallback"), u"fallback");
}

// Opacity replaces the stored alpha instead of scaling it: red has alpha 10, yet opacity 1 gives
// 255. Half of 255 is 127.5, cut to 127.
TEST(HashtableExtensions, Color32OpacityIsClamped) {
    const Engine::Color32 red(255, 0, 0, 10);
    const Hashtable table{{u"c", DynamicValue(red)}};
    struct Case {
        float opacity;
        std::uint8_t alpha;
    } cases[] = {{1.f, 255}, {0.5f, 127}, {0.f, 0}, {2.f, 255}, {-0.5f, 0}, {std::nanf(""), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opacity);
        const Engine::Color32 color = HashtableExtensions::GetColor32(table, u"c", {}, c.opacity);
        EXPECT_EQ(color.r, 255);
        EXPECT_EQ(color.a, c.alpha);
    }
    // The default opacity applies to the fallback colour too, so its alpha 4 comes back as 255.
    const Engine::Color32 fallback =
        HashtableExtensions::GetColor32(table, u"missing", Engine::Color32(1, 2, 3, 4));
    EXPECT_EQ(fallback.b, 3);
    EXPECT_EQ(fallback.a, 255);
}

TEST(HashtableExtensions, AddingPairs) {
    Hashtable table;
    HashtableExtensions::AddValue(table, u"a", std::int32_t{1});
    EXPECT_THROW(HashtableExtensions::AddValue(table, u"a", std::int32_t{2}), std::invalid_argument);
    // Elements are taken as key, value, key, value. "A" and "a" are different keys, which makes
    // the size 2.
    HashtableExtensions::AddValues(table, {u"A", u"value A", u"B"});
    EXPECT_EQ(table.size(), 2u) << "the odd last element is ignored";
    EXPECT_EQ(HashtableExtensions::Get<std::u16string>(table, u"A"), u"value A");

    HashtableExtensions::AddValue(table, std::int32_t{7}, true);
    const auto dictionary = HashtableExtensions::ToDictionary(table);
    EXPECT_EQ(dictionary.size(), 3u);
    // Still 1: the rejected second add left the first value in place.
    EXPECT_EQ(dictionary.at("a"), DynamicValue(std::int32_t{1}));
    EXPECT_TRUE(dictionary.count(DynamicValue(std::int32_t{7}).ToString()));
}

}  // namespace
}  // namespace Utils::Extensions
