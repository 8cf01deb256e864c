#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine::Particles {

// Registers ParticleSystem, its renderer, its module records and enums.
void RegisterParticleTypes(TypeRegistry& registry);

}  // namespace Engine::Particles
