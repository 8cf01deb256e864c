#pragma once

// Values shared by the codec tests (header only, not part of the library).

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "utils/encoding/DynamicValue.h"

namespace Utils::Encoding::Testing {

inline std::vector<std::uint8_t> Bytes(std::initializer_list<int> bytes) {
    std::vector<std::uint8_t> out;
    for (int b : bytes) out.push_back(std::uint8_t(b));
    return out;
}

inline std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// A whole-second instant.
inline DateTime Date(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    using namespace std::chrono;
    return DateTime(sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute) + seconds(second));
}

inline DynamicValue Text(const char* utf8) { return DynamicValue::FromUtf8(utf8); }

inline DynamicValue List(std::initializer_list<DynamicValue> items) { return DynamicList(items); }

inline DynamicValue Map(std::initializer_list<DynamicMap::Entry> entries) { return DynamicMap(entries); }

}  // namespace Utils::Encoding::Testing
