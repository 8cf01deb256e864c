#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::Particles {

// Registers the star bursts: "Curova.Particles.Data.CircleShapeParticleData" and the container,
// player, pooler and handler ("Curova.Particles.*").
void RegisterParticlesTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::Particles
