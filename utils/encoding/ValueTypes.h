#pragma once

#include <chrono>
#include <cstdint>

namespace Utils::Encoding {

// Plain engine value types carried by the value tree. Components are floats unless noted.
struct Vector2 {
    float x = 0, y = 0;
    bool operator==(const Vector2&) const = default;
};
struct Vector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vector3&) const = default;
};
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const Vector4&) const = default;
};
// Channels in 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color&) const = default;
};
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const Quaternion&) const = default;
};
// Centre and half-size.
struct Bounds {
    Vector3 center, extents;
    bool operator==(const Bounds&) const = default;
};
// An enumeration value. No codec has a form for it: every writer turns it into null.
struct EnumValue {
    std::int64_t value = 0;
    bool operator==(const EnumValue&) const = default;
};

// An instant, microsecond precision. Codecs store whole seconds; the local/UTC distinction of
// other platforms does not arise because the instant is kept, not a wall-clock reading.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

}  // namespace Utils::Encoding
