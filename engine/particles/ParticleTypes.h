#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine::Particles {

// Registers ParticleSystem, its module records and enums.
void RegisterParticleTypes(TypeRegistry& registry);

}  // namespace Engine::Particles
