#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// The scalar and kind layer under both JSON front ends: the strict content loader (engine/data,
// nlohmann::json) and the lenient JSON helpers (engine/json, ordered_json). Both name kinds, check
// integer ranges and word their errors the same way through these.

namespace Engine {

// "a number", "a string", ...: the kind of a JSON value, for error messages.
const char* DescribeJsonKind(nlohmann::json::value_t kind);
template <class BasicJson>
const char* DescribeJsonKind(const BasicJson& value) {
    return DescribeJsonKind(value.type());
}

// Whether an integer read from JSON lies in [min, max]; `max` is unsigned so that every 64-bit
// range can be asked for.
constexpr bool IntegerInRange(std::int64_t value, std::int64_t min, std::uint64_t max) {
    return value >= min && (value < 0 || static_cast<std::uint64_t>(value) <= max);
}
constexpr bool IntegerInRange(std::uint64_t value, std::uint64_t max) { return value <= max; }

}  // namespace Engine
