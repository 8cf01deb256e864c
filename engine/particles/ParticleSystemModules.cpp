/*
 * Registers the fields of the particle modules and of a burst by name, so that a type builder can
 * reach them.
 */
#include "engine/particles/ParticleSystemModules.h"

#include "engine/data/TypeBuilder.h"

namespace Engine::Particles {

// playOnAwake is acted on at every enable, and maxParticles limits the particles alive at once,
// not the total emitted.
void MainModule::Reflect(TypeBuilder<MainModule>& t) {
    t.Field("duration", &MainModule::duration)
        .Field("loop", &MainModule::loop)
        .Field("startLifetime", &MainModule::startLifetime)
        .Field("startSpeed", &MainModule::startSpeed)
        .Field("startSize", &MainModule::startSize)
        .Field("startRotation", &MainModule::startRotation)
        .Field("startColor", &MainModule::startColor)
        .Field("gravityModifier", &MainModule::gravityModifier)
        .Field("maxParticles", &MainModule::maxParticles)
        .Field("playOnAwake", &MainModule::playOnAwake);
}

// A burst timed at or past the end of the cycle never fires, because emission covers times below
// the duration.
void Burst::Reflect(TypeBuilder<Burst>& t) { t.Field("time", &Burst::time).Field("count", &Burst::count); }

void EmissionModule::Reflect(TypeBuilder<EmissionModule>& t) {
    t.Field("enabled", &EmissionModule::enabled)
        .Field("rateOverTime", &EmissionModule::rateOverTime)
        .Field("bursts", &EmissionModule::bursts);
}

// Scale is applied before rotation, and angle has no effect on a circle.
void ShapeModule::Reflect(TypeBuilder<ShapeModule>& t) {
    t.Field("enabled", &ShapeModule::enabled)
        .Field("shapeType", &ShapeModule::shapeType)
        .Field("radius", &ShapeModule::radius)
        .Field("angle", &ShapeModule::angle)
        .Field("scale", &ShapeModule::scale)
        .Field("rotation", &ShapeModule::rotation);
}

}  // namespace Engine::Particles
