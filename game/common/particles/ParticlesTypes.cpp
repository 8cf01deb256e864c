/*
 * Binds the star burst classes to full type names in the registry, so that data naming a type by
 * string can be turned into the class. StarBurstTest registers them before it instantiates its
 * prefab.
 */
#include "game/common/particles/ParticlesTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/common/particles/CircleShapeParticleContainer.h"
#include "game/common/particles/CircleShapeParticleData.h"
#include "game/common/particles/CircleShapeParticleHandler.h"
#include "game/common/particles/ParticlePooler.h"
#include "game/common/particles/ParticleSystemPlayer.h"

namespace Curova::Particles {

void RegisterParticlesTypes(Engine::TypeRegistry& registry) {
    // Content files refer to types by this text, so renaming a class or namespace in C++ must
    // leave the strings as they are.
    const std::string ns = "Curova.Particles.";
    registry.Register<Data::CircleShapeParticleData>(ns + "Data.CircleShapeParticleData");
    registry.Register<CircleShapeParticleContainer>(ns + "CircleShapeParticleContainer");
    registry.Register<ParticleSystemPlayer>(ns + "ParticleSystemPlayer");
    registry.Register<ParticlePooler>(ns + "ParticlePooler");
    registry.Register<CircleShapeParticleHandler>(ns + "CircleShapeParticleHandler");
}

}  // namespace Curova::Particles
