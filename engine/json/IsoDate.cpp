/*
 * Converts between time points and ISO 8601 text, working in ticks of 100 ns in both directions.
 * Format splits a time into day, clock and fraction and writes only the fraction digits that
 * matter. Parse reads the fixed 19-character part by position, then an optional fraction and zone,
 * and checks the range before converting to the clock's own unit.
 */
#include "engine/json/IsoDate.h"

#include <charconv>
#include <cstdio>

namespace Engine::Text {
namespace {

using namespace std::chrono;
// One tick of the written fraction: 100 ns, seven digits.
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Succeeds only if the number fills exactly `count` characters: for "1a" from_chars stops after
// one, so `end` falls short and the field is refused.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + count, out);
    return error == std::errc() && end == begin + count;
}

}  // namespace

std::string IsoDate::Format(DateTime time) {
    const auto ticks = time_point_cast<Ticks>(time);
    // floor rounds towards the earlier time where a cast would round towards zero, which keeps
    // clock and fraction non-negative before 1970: half a second before the epoch gives
    // 1969-12-31, 23:59:59 and 5,000,000 ticks.
    const auto day = floor<days>(ticks);
    const year_month_day date(day);
    const hh_mm_ss clock(floor<seconds>(ticks - day));
    const auto fraction = (ticks - floor<seconds>(ticks)).count();
    char text[48];
    std::snprintf(text, sizeof(text), "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    std::string result = text;
    // 2,500,000 ticks print as ".2500000" and are trimmed to ".25". A fraction above zero has a
    // non-zero digit, so the trimming stops before it reaches the dot.
    if (fraction > 0) {
        char digits[24];
        std::snprintf(digits, sizeof(digits), ".%07lld", static_cast<long long>(fraction));
        std::string part = digits;
        while (part.back() == '0') part.pop_back();
        result += part;
    }
    return result + "Z";
}

std::optional<DateTime> IsoDate::Parse(std::string_view text) {
    int y, mo, d, h, mi, s;
    // The length test comes first because the fixed positions after it reach index 18. Each number
    // is written by Digits before anything reads it.
    if (text.size() < 19 || !Digits(text, 0, 4, y) || text[4] != '-' || !Digits(text, 5, 2, mo) || text[7] != '-' ||
        !Digits(text, 8, 2, d) || (text[10] != 'T' && text[10] != ' ') || !Digits(text, 11, 2, h) || text[13] != ':' ||
        !Digits(text, 14, 2, mi) || text[16] != ':' || !Digits(text, 17, 2, s)) {
        return std::nullopt;
    }
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // ok() knows month lengths and leap years, so 2023-02-29 is refused. A leap second written as
    // 60 is refused too.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    std::size_t at = 19;
    Ticks fraction{0};
    if (at < text.size() && text[at] == '.') {
        std::int64_t value = 0;
        int count = 0;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++count) {
            // Digits past the seventh are consumed but dropped, so a long fraction neither fails
            // nor overflows `value`.
            if (count < 7) value = value * 10 + (text[at] - '0');
        }
        if (count == 0) return std::nullopt;
        // Scales a short fraction to ticks: ".25" reads as 25 with two digits, and five more zeros
        // make 2,500,000.
        for (int i = count; i < 7; ++i) value *= 10;
        fraction = Ticks(value);
    }
    minutes offset{0};
    if (at < text.size()) {
        // Both forms of zone must end the text exactly, so trailing characters lead to nullopt.
        // The length test also keeps the look at the offset's colon in range.
        if (text[at] == 'Z' && at + 1 == text.size()) {
            ++at;
        } else if ((text[at] == '+' || text[at] == '-') && at + 6 == text.size() && text[at + 3] == ':') {
            int oh, om;
            if (!Digits(text, at + 1, 2, oh) || !Digits(text, at + 4, 2, om) || oh > 23 || om > 59) return std::nullopt;
            offset = hours(oh) + minutes(om);
            if (text[at] == '-') offset = -offset;
            at += 6;
        } else {
            return std::nullopt;
        }
    }
    // Local time minus offset is UTC: 12:30 at +02:00 becomes 10:30. The sum is in 64-bit ticks,
    // which have room for any four-digit year, so the range can be compared before narrowing.
    const auto utc = sys_days(date) + hours(h) + minutes(mi) + seconds(s) + fraction - offset;
    // A DateTime counts nanoseconds in 64 bits (about the years 1678 to 2262): a date outside that
    // span has no DateTime, and converting it would overflow.
    if (utc < time_point_cast<Ticks>(DateTime::min()) || utc > time_point_cast<Ticks>(DateTime::max())) return std::nullopt;
    return time_point_cast<DateTime::duration>(utc);
}

}  // namespace Engine::Text
