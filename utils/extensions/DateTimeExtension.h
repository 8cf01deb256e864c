#pragma once

#include <chrono>
#include <cstdint>

namespace Utils::Extensions {

class DateTimeExtension {
public:
    using DateTime = std::chrono::system_clock::time_point;

    // Whole seconds from 1970-01-01 00:00:00 UTC to `date`, the fraction cut off toward zero
    // (-0.5 s gives 0).
    template <class Duration>
    static std::int64_t UnixTime(std::chrono::sys_time<Duration> date) {
        return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
    }

    // 1970-01-01 00:00:00 UTC plus `intDate` seconds. Throws std::out_of_range when the result
    // cannot be represented as a DateTime.
    static DateTime ToDateTime(std::int64_t intDate);
};

}  // namespace Utils::Extensions
