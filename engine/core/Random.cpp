/*
 * Draws all random values from one shared Mersenne Twister, so every call advances the same
 * sequence and a seed repeats it only for the same order of calls.
 */
#include "engine/core/Random.h"

#include <limits>
#include <random>

namespace Engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

std::uint32_t Random::NextUInt() { return static_cast<std::uint32_t>(Generator()()); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span of the full int range does not fit an int. Range(-1, 2)
    // has span 3, picks 0 to 2 and returns -1 to 1.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::uniform_int_distribution<std::uint64_t> pick(0, span - 1);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(pick(Generator())));
}

float Random::value() {
    // Divided as double, so the largest draw gives exactly 1.
    return static_cast<float>(static_cast<double>(NextUInt()) /
                              static_cast<double>(std::numeric_limits<std::uint32_t>::max()));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace Engine
