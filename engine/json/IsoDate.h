#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Text {

using DateTime = std::chrono::system_clock::time_point;

// ISO 8601 dates in UTC.
class IsoDate {
public:
    // "2024-05-01T12:30:00Z", with a fraction of up to 7 digits when there is one
    // ("2024-05-01T12:30:00.25Z").
    static std::string Format(DateTime time);
    // Accepts "YYYY-MM-DDTHH:MM:SS", an optional fraction, and "Z" or an offset "+HH:MM" /
    // "-HH:MM" (converted to UTC); a text without zone is read as UTC. nullopt otherwise, also for
    // a date outside what a DateTime holds.
    static std::optional<DateTime> Parse(std::string_view text);
};

}  // namespace Engine::Text
