/*
 * Reads and writes the start colour of a particle system through IColorizer. The start colour can
 * be a plain colour, a pair of colours, a gradient or a pair of gradients, and its mode decides
 * which part GetColor and SetColor touch. In the paired modes _topColor picks the maximum or the
 * minimum. Neither method changes the mode, so a write lands in the part that is already in use.
 */
#include "gameplay/rendering/ParticleColorProxy.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace RenderingModule::ColorChangers::Proxies {

using Engine::Particles::MinMaxGradient;
using Engine::Particles::ParticleSystemGradientMode;

void ParticleColorProxy::Reflect(Engine::TypeBuilder<ParticleColorProxy>& t) {
    t.Field("_particle", &ParticleColorProxy::_particle)
        .Field("_timeOfGradient", &ParticleColorProxy::_timeOfGradient)
        .Field("_topColor", &ParticleColorProxy::_topColor)
        .Method("SetColor", &ParticleColorProxy::SetColor);
}

Engine::Color ParticleColorProxy::GetColor() {
    Engine::Particles::ParticleSystem* particles = Target();
    if (particles == nullptr) return Engine::Color::clear;
    const MinMaxGradient& start = particles->main().startColor;
    const float time = static_cast<float>(_timeOfGradient);
    switch (start.mode) {
        case ParticleSystemGradientMode::Color:
            return start.color;
        case ParticleSystemGradientMode::TwoColors:
            return _topColor ? start.colorMax : start.colorMin;
        case ParticleSystemGradientMode::TwoGradients:
            return (_topColor ? start.gradientMax : start.gradientMin).Evaluate(time);
        case ParticleSystemGradientMode::Gradient:
        case ParticleSystemGradientMode::RandomColor:
            return start.gradient.Evaluate(time);
    }
    // Reached only when the mode matches none of the cases above.
    return Engine::Color::clear;
}

void ParticleColorProxy::SetColor(Engine::Color color) {
    Engine::Particles::ParticleSystem* particles = Target();
    if (particles == nullptr) return;
    // Must stay a reference: with a copy, the plain colour modes would change the copy and leave
    // the particle system as it was.
    MinMaxGradient& start = particles->main().startColor;
    // Stays null unless a gradient mode is found. The plain colour modes write and return inside
    // the switch, so only gradients reach the key handling below.
    Engine::Animation::Gradient* gradient = nullptr;
    switch (start.mode) {
        case ParticleSystemGradientMode::Color:
            start.color = color;
            return;
        case ParticleSystemGradientMode::TwoColors:
            (_topColor ? start.colorMax : start.colorMin) = color;
            return;
        case ParticleSystemGradientMode::TwoGradients:
            gradient = _topColor ? &start.gradientMax : &start.gradientMin;
            break;
        case ParticleSystemGradientMode::Gradient:
        case ParticleSystemGradientMode::RandomColor:
            gradient = &start.gradient;
            break;
    }
    if (gradient == nullptr) return;
    // Works on a separate list of keys, which reaches the gradient only through SetKeys.
    std::vector<Engine::Animation::GradientColorKey> keys = gradient->colorKeys();
    // Here _timeOfGradient is the index of a colour key: with 3 keys, 0 to 2 are accepted, while
    // -1 and 3 are logged and leave the gradient unchanged. A gradient without colour keys rejects
    // any index.
    if (_timeOfGradient < 0 || _timeOfGradient >= static_cast<int>(keys.size())) {
        Engine::Log::Error("[ParticleColorProxy] The gradient has no colour key " +
                               std::to_string(_timeOfGradient) + " (it has " + std::to_string(keys.size()) +
                               ")",
                           this);
        return;
    }
    // Replaces the colour alone, so the key keeps its place along the gradient.
    keys[static_cast<std::size_t>(_timeOfGradient)].color = color;
    // SetKeys takes both lists, so the present alpha keys are passed back to keep the gradient's
    // opacity.
    gradient->SetKeys(std::move(keys), gradient->alphaKeys());
}

Engine::Particles::ParticleSystem* ParticleColorProxy::Target() {
    Engine::Particles::ParticleSystem* particles = _particle.Get();
    if (particles == nullptr) Engine::Log::Error("[ParticleColorProxy] No particle system", this);
    return particles;
}

}  // namespace RenderingModule::ColorChangers::Proxies
