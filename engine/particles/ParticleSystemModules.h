#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/particles/MinMaxGradient.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::Particles {

// Settings of a whole system and of the particles it starts. Times in seconds, speeds in units per
// second, angles in degrees.
struct MainModule {
    static void Reflect(TypeBuilder<MainModule>& t);

    float duration = 5.f;  // one emission cycle
    bool loop = true;      // cycles repeat until Stop
    float startLifetime = 5.f;
    float startSpeed = 5.f;
    float startSize = 1.f;
    float startRotation = 0.f;
    MinMaxGradient startColor;
    float gravityModifier = 0.f;  // times 9.81 units per second squared, downwards (-y)
    int maxParticles = 1000;
    bool playOnAwake = true;
};

struct Burst {
    static void Reflect(TypeBuilder<Burst>& t);

    float time = 0.f;  // into each cycle
    int count = 30;
};

struct EmissionModule {
    static void Reflect(TypeBuilder<EmissionModule>& t);

    bool enabled = true;
    float rateOverTime = 10.f;  // particles per second
    std::vector<Burst> bursts;
};

enum class ParticleSystemShapeType {
    Circle,  // a disc in the x-y plane; particles leave it outwards from its centre
    Cone,    // a disc in the x-y plane; particles leave it along +z, spread by `angle` at the rim
};

struct ShapeModule {
    static void Reflect(TypeBuilder<ShapeModule>& t);

    bool enabled = true;  // off: every particle starts at the system's position along +z
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.f;
    float angle = 25.f;  // cone only
    Vector3 scale = Vector3::one;
    Vector3 rotation = Vector3::zero;  // Euler degrees, applied after the scale
};

}  // namespace Engine::Particles
