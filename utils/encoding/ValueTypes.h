#pragma once

#include <chrono>
#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Utils::Encoding {

// The engine value types that the value tree carries.
using Engine::Bounds;  // centre and extents; Bounds(center, size) halves the size
using Engine::Color;   // float channels, nominally 0..1
using Engine::Color32;
using Engine::Quaternion;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

// An enumeration value. No codec has a form for it: every writer turns it into null.
struct EnumValue {
    std::int64_t value = 0;
    bool operator==(const EnumValue&) const = default;
};

// An instant, microsecond precision. Codecs store whole seconds; the local/UTC distinction of
// other platforms does not arise because the instant is kept, not a wall-clock reading.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

}  // namespace Utils::Encoding
