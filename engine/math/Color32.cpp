/*
 * Turns float colours into bytes and blends byte colours channel by channel. Conversion rounds in
 * ToByte while both lerps truncate in LerpChannel, so halfway from 0 to 255 is 128 by one path and
 * 127 by the other. Streaming reuses ToString.
 */
#include "engine/math/Color32.h"

#include <ostream>

#include "engine/math/Detail/Format.h"
#include "engine/math/Mathf.h"

namespace Engine {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.f));
}

std::uint8_t LerpChannel(std::uint8_t from, std::uint8_t to, float t) {
    // The bytes promote to int before subtracting, so a falling channel gets a negative
    // difference: 255 to 0 at t 0.25 is 255 - 63.75 = 191.25, stored as 191.
    const float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
    // Truncate towards zero, then keep the low eight bits (unsigned wrap is well defined).
    return static_cast<std::uint8_t>(static_cast<unsigned>(Mathf::SaturateToInt(value)));
}

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 from, Color32 to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 from, Color32 to, float t) {
    return {LerpChannel(from.r, to.r, t), LerpChannel(from.g, to.g, t), LerpChannel(from.b, to.b, t),
            LerpChannel(from.a, to.a, t)};
}

std::string Color32::ToString() const {
    return Detail::FormatTuple("RGBA(", {int{r}, int{g}, int{b}, int{a}});
}

std::ostream& operator<<(std::ostream& out, Color32 c) {
    return out << c.ToString();
}

}  // namespace Engine
