#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/rendering/IColorizer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace RenderingModule::ColorChangers::Proxies {

// The start colour of _particle's particles, by the mode of its start-colour setting:
// - one colour: that colour;
// - two colours: the upper (_topColor) or the lower one;
// - one gradient, or a random colour from one: that gradient;
// - two gradients: the upper (_topColor) or the lower one.
// A gradient is read at the time _timeOfGradient (0 its start, 1 its end) and written at its
// colour key number _timeOfGradient (the key keeps its time; alpha keys stay); with two keys 0 and
// 1 name the same end both ways. Writing a key the gradient does not have logs an error and
// changes nothing. Without a particle system it logs an error, reads clear and writes nothing.
class ParticleColorProxy : public Engine::Behaviour,
                           public CoreFramework::RenderingModule::ColorChangers::IColorizer {
public:
    static void Reflect(Engine::TypeBuilder<ParticleColorProxy>& t);

    Engine::Color GetColor() override;
    void SetColor(Engine::Color color) override;

private:
    Engine::Particles::ParticleSystem* Target();

    Engine::Ref<Engine::Particles::ParticleSystem> _particle;
    int _timeOfGradient = 0;
    bool _topColor = false;
};

}  // namespace RenderingModule::ColorChangers::Proxies
