#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>

#include "utils/encoding/CodecError.h"

#include "utils/encoding/ValueTypes.h"

namespace Utils::Encoding::Detail {

// Epochs of the stored date-times, in seconds since 1970-01-01 00:00:00 UTC.
constexpr std::int64_t Epoch1980 = 315532800;
constexpr std::int64_t Epoch2001 = 978307200;

// Whole seconds from epoch to t, truncated toward zero, saturated to the 32-bit unsigned range
// that the 4-byte fields hold (years 1980 to 2116).
inline std::uint32_t UnsignedSecondsSince(std::int64_t epoch, DateTime t) {
    std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count() - epoch;
    if (seconds < 0) return 0;
    if (seconds > std::int64_t(UINT32_MAX)) return UINT32_MAX;
    return std::uint32_t(seconds);
}

// Throws DecodeError for seconds that no date-time can hold (beyond about 300,000 years).
inline DateTime FromSecondsSince(std::int64_t epoch, double seconds) {
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e13) throw DecodeError("date-time out of range");
    return DateTime(std::chrono::seconds(epoch)) + std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::duration<double>(seconds));
}

}  // namespace Utils::Encoding::Detail
