/*
 * Registers the fields of a burst's shape with the type builder.
 */
#include "game/common/particles/CircleShapeParticleData.h"

#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Particles::Data {

void CircleShapeParticleData::Reflect(Engine::TypeBuilder<CircleShapeParticleData>& t) {
    // These keys carry no underscore, unlike the members, and asset files must spell them this
    // way. A key left out of an asset keeps the member's default, such as a radius of 2.
    t.Field("Position", &CircleShapeParticleData::_position)
        .Field("TransformScale", &CircleShapeParticleData::_transformScale)
        .Field("Radius", &CircleShapeParticleData::_radius)
        .Field("Scale", &CircleShapeParticleData::_scale)
        .Field("ZRotation", &CircleShapeParticleData::_zRotation)
        .Field("Emission", &CircleShapeParticleData::_emission)
        .Field("Duration", &CircleShapeParticleData::_duration);
}

}  // namespace Curova::Particles::Data
