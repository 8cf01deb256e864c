#pragma once

#include <cstdint>

namespace Engine {

// The engine's one random generator (main thread). Seeded from the operating system at start;
// tests call InitState to make draws repeatable.
class Random {
public:
    static void InitState(std::uint32_t seed);

    // An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float value();
    // A raw 32-bit draw, for callers that need their own distribution.
    static std::uint32_t NextUInt();
};

}  // namespace Engine
