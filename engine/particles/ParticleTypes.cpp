/*
 * Makes the particle components, their module records and their enums known to a registry under
 * fixed names. Content refers to types and enum values by these strings, so changing one breaks
 * the files that use it. The animation and render types come first because particle fields use
 * them, then the enums, the records and finally the two components.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/anim/AnimationTypes.h"
#include "engine/data/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/RenderTypes.h"

namespace Engine::Particles {

// The test fixture calls this before each test on the shared registry, so the same names are
// registered repeatedly.
void RegisterParticleTypes(TypeRegistry& registry) {
    Animation::RegisterAnimationTypes(registry);  // gradients in colours
    // The renderer has a sprite field.
    RegisterRenderTypes(registry);
    registry.RegisterEnum<ParticleSystemGradientMode>({{"Color", ParticleSystemGradientMode::Color},
                                                       {"TwoColors", ParticleSystemGradientMode::TwoColors},
                                                       {"Gradient", ParticleSystemGradientMode::Gradient},
                                                       {"TwoGradients", ParticleSystemGradientMode::TwoGradients},
                                                       {"RandomColor", ParticleSystemGradientMode::RandomColor}});
    // An enumerator added to the shape type needs an entry here before content can name it.
    registry.RegisterEnum<ParticleSystemShapeType>(
        {{"Circle", ParticleSystemShapeType::Circle}, {"Cone", ParticleSystemShapeType::Cone}});
    registry.RegisterEnum<ParticleSystemStopBehavior>(
        {{"StopEmitting", ParticleSystemStopBehavior::StopEmitting},
         {"StopEmittingAndClear", ParticleSystemStopBehavior::StopEmittingAndClear}});
    registry.Register<MinMaxGradient>("Engine.Particles.MinMaxGradient");
    registry.Register<MainModule>("Engine.Particles.MainModule");
    registry.Register<Burst>("Engine.Particles.Burst");
    registry.Register<EmissionModule>("Engine.Particles.EmissionModule");
    registry.Register<ShapeModule>("Engine.Particles.ShapeModule");
    registry.Register<ParticleSystem>("Engine.Particles.ParticleSystem");
    registry.Register<ParticleSystemRenderer>("Engine.Particles.ParticleSystemRenderer");
}

}  // namespace Engine::Particles
