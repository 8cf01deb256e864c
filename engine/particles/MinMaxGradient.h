#pragma once

#include "engine/anim/Gradient.h"
#include "engine/math/Color.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::Particles {

enum class ParticleSystemGradientMode {
    Color,         // `color`
    TwoColors,     // a random mix of `colorMin` and `colorMax`
    Gradient,      // `gradient` at the system's time in its duration
    TwoGradients,  // a random mix of `gradientMin` and `gradientMax` at the system's time
    RandomColor,   // `gradient` at a random time
};

// A colour chosen per particle in one of five ways.
struct MinMaxGradient {
    static void Reflect(TypeBuilder<MinMaxGradient>& t);

    // `time` is the system's time over its duration (0..1); `random` a draw in 0..1.
    Color Evaluate(float time, float random) const;

    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color color = Color::white;
    Color colorMin = Color::white;
    Color colorMax = Color::white;
    Animation::Gradient gradient;
    Animation::Gradient gradientMin;
    Animation::Gradient gradientMax;
};

}  // namespace Engine::Particles
