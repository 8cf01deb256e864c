/*
 * Picks a colour from fixed colours or gradients according to the mode, and registers the fields
 * that feed the choice.
 */
#include "engine/particles/MinMaxGradient.h"

#include "engine/data/TypeBuilder.h"

namespace Engine::Particles {

void MinMaxGradient::Reflect(TypeBuilder<MinMaxGradient>& t) {
    t.Field("mode", &MinMaxGradient::mode)
        .Field("color", &MinMaxGradient::color)
        .Field("colorMin", &MinMaxGradient::colorMin)
        .Field("colorMax", &MinMaxGradient::colorMax)
        .Field("gradient", &MinMaxGradient::gradient)
        .Field("gradientMin", &MinMaxGradient::gradientMin)
        .Field("gradientMax", &MinMaxGradient::gradientMax);
}

Color MinMaxGradient::Evaluate(float time, float random) const {
    switch (mode) {
        case ParticleSystemGradientMode::Color: return color;
        case ParticleSystemGradientMode::TwoColors: return Color::Lerp(colorMin, colorMax, random);
        case ParticleSystemGradientMode::Gradient: return gradient.Evaluate(time);
        case ParticleSystemGradientMode::TwoGradients:
            // Both gradients are sampled at the same time before mixing, so a draw of 0.25 lands a
            // quarter of the way from gradientMin to gradientMax.
            return Color::Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), random);
        case ParticleSystemGradientMode::RandomColor: return gradient.Evaluate(random);
    }
    // Reached only when mode holds a value outside the enumerators.
    return color;
}

}  // namespace Engine::Particles
