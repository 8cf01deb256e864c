#include "utils/extensions/DateTimeExtension.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Utils::Extensions {
namespace {

using namespace std::chrono;

TEST(DateTimeExtension, UnixTimeCutsTowardZero) {
    struct Case {
        const char* name;
        sys_time<milliseconds> date;
        std::int64_t seconds;
    } cases[] = {
        {"epoch + 0.9 s", sys_days{1970y / 1 / 1} + 900ms, 0},
        {"epoch - 0.5 s", sys_days{1970y / 1 / 1} - 500ms, 0},
        {"epoch - 1.5 s", sys_days{1970y / 1 / 1} - 1500ms, -1},
        {"2024-03-01", sys_days{2024y / 3 / 1} + 12h, 1709294400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateTimeExtension::UnixTime(c.date), c.seconds);
    }
}

TEST(DateTimeExtension, ToDateTimeCountsSecondsFromTheEpoch) {
    EXPECT_EQ(DateTimeExtension::ToDateTime(0), system_clock::time_point{});
    EXPECT_EQ(DateTimeExtension::ToDateTime(1709294400), sys_days{2024y / 3 / 1} + 12h);
    EXPECT_EQ(DateTimeExtension::UnixTime(DateTimeExtension::ToDateTime(-86400)), -86400);
    EXPECT_THROW(DateTimeExtension::ToDateTime(INT64_MAX / 2), std::out_of_range);
}

}  // namespace
}  // namespace Utils::Extensions
