#pragma once

#include <cstdint>
#include <string_view>

namespace Utils::Encoding {

// Every kind of the value tree. Int8 and Enum have no form in any codec and are written as null.
enum class ValueKind : std::uint8_t {
    Null, Boolean, UInt8, Int8, Char, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float32, Float64,
    DateTime, Vector2, Vector3, Vector4, Color, Color32, Rect, Quaternion, Bounds, Enum,
    Text, Map, List, Queue, Stack, Array, Record
};

std::string_view ToString(ValueKind kind);

}  // namespace Utils::Encoding
