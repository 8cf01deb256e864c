#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/core/Random.h"
#include "engine/math/Color.h"

namespace Engine {
class Behaviour;
}

namespace Utils::Extensions {

class ExtensionMethods {
public:
    // An element drawn uniformly with the engine's random generator. Throws std::out_of_range
    // for an empty array. Main thread.
    template <class T>
    static const T& GetRandomElement(std::span<const T> array) {
        if (array.empty()) throw std::out_of_range("GetRandomElement: the array is empty");
        return array[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(array.size())))];
    }

    // Fisher-Yates from the end, drawing from the engine's random generator (seeded once per run,
    // repeatable in tests); fewer than two elements draw nothing. Returns `array`. Main thread.
    template <class T>
    static std::span<T> Shuffle(std::span<T> array) {
        for (std::size_t n = array.size(); n > 1;) {
            const auto k = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(n)));
            --n;
            std::swap(array[n], array[k]);
        }
        return array;
    }

    // Calls `action` once after `time` seconds of scaled game time, as a routine of `script`:
    // it does not run when `script` stops being active and enabled first.
    static void Timeout(Engine::Behaviour& script, float time, std::function<void()> action);

    static Engine::Color WithAlpha(Engine::Color color, float a) { return {color.r, color.g, color.b, a}; }

    // Both bounds count as equal.
    static bool IsNearlyEqual(float self, float number, float epsilon) {
        return number - epsilon <= self && self <= number + epsilon;
    }
};

}  // namespace Utils::Extensions
