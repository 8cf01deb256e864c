/*
 * Runs a particle system from Play until its stopped event. Play seeds the generator and joins the
 * world's list, which steps the system through Simulate. A step ages, moves and removes live
 * particles first, then emits new ones for the time passed. Emission and playing are separate
 * flags, because particles can outlive emission; CheckStopped ends the run once both emission and
 * particles are gone.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/Detail/ParticleSystems.h"

namespace Engine::Particles {
namespace {

constexpr float kGravity = 9.81f;
// Keeps a rate that should give a whole number of particles from losing one to rounding.
constexpr double kCountSlack = 1e-6;

struct ShapePoint {
    Vector3 position;
    Vector3 direction;
};

// A start point and direction in the shape's own space, from two draws in 0..1.
ShapePoint SampleShape(const ShapeModule& shape, float radial, float around) {
    if (!shape.enabled) return {Vector3::zero, Vector3::forward};
    // A draw of 0.25 gives distance 0.5, so a quarter of the points fall in the inner half of the
    // radius, which holds a quarter of the area.
    const float distance = std::sqrt(radial);  // uniform over the disc
    const float theta = around * 2.f * Mathf::PI;
    const Vector3 outwards(std::cos(theta), std::sin(theta), 0.f);
    const Vector3 point = outwards * (distance * shape.radius);
    if (shape.shapeType == ParticleSystemShapeType::Circle) return {point, outwards};
    // The tilt grows from the centre outwards: with angle 30, a point at distance 0.5 leans 15
    // degrees and the centre points straight forward.
    const float tilt = Mathf::Clamp(shape.angle, 0.f, 90.f) * Mathf::Deg2Rad * distance;
    return {point, outwards * std::sin(tilt) + Vector3::forward * std::cos(tilt)};
}

}  // namespace

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Field("_main", &ParticleSystem::_main)
        .Field("_emission", &ParticleSystem::_emission)
        .Field("_shape", &ParticleSystem::_shape)
        .Field("_useAutoRandomSeed", &ParticleSystem::_useAutoRandomSeed)
        .Field("_randomSeed", &ParticleSystem::_randomSeed)
        .Method("Play", &ParticleSystem::Play)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Stop));
}

void ParticleSystem::OnEnable() {
    if (_main.playOnAwake) Play();
}

// Particles must go too: a disabled system is not stepped by the list, so they would hang there
// and keep it playing.
void ParticleSystem::OnDisable() { Stop(ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Play() {
    if (_emitting) return;
    _generator.seed(_useAutoRandomSeed ? Random::NextUInt() : _randomSeed);
    _time = 0.f;
    _rateCarry = 0.0;
    _emitting = true;
    _playing = true;
    Detail::ParticleSystems::Current().Add(*this);
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    _emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) _particles.clear();
    CheckStopped();
}

void ParticleSystem::Clear() {
    _particles.clear();
    CheckStopped();
}

void ParticleSystem::CheckStopped() {
    // _playing is cleared before the listeners run, so one that calls Play starts a new run that
    // nothing here overwrites.
    if (!_playing || _emitting || !_particles.empty()) return;
    _playing = false;
    _stopped.Invoke();
}

void ParticleSystem::Emit(int count, float cycleTime) {
    // With maxParticles 100 and 95 alive, a request for 10 emits 5. The inner max covers a limit
    // lowered below the live count.
    count = std::min(count, std::max(0, _main.maxParticles - particleCount()));
    if (count <= 0) return;
    const Transform& placement = transform();
    const Quaternion shapeRotation = Quaternion::Euler(_shape.rotation);
    const float normalizedTime = _main.duration > 0.f ? Mathf::Clamp01(cycleTime / _main.duration) : 0.f;
    for (int i = 0; i < count; ++i) {
        const float radial = Draw();
        const float around = Draw();
        ShapePoint start = SampleShape(_shape, radial, around);
        start.position = shapeRotation * Vector3::Scale(start.position, _shape.scale);
        start.direction = Vector3::Normalize(shapeRotation * Vector3::Scale(start.direction, _shape.scale));
        Particle particle;
        particle.position = placement.TransformPoint(start.position);
        particle.velocity = placement.TransformDirection(start.direction) * _main.startSpeed;
        // The colour draw is made in every mode, so changing the mode does not shift later draws
        // under a fixed seed.
        particle.color = _main.startColor.Evaluate(normalizedTime, Draw());
        particle.size = _main.startSize;
        particle.rotation = _main.startRotation;
        particle.startLifetime = particle.remainingLifetime = _main.startLifetime;
        _particles.push_back(particle);
    }
}

// Emits what the rate and the bursts owe for the cycle times [from, to).
void ParticleSystem::EmitBetween(double from, double to) {
    if (!_emission.enabled || to <= from) return;
    for (const Burst& burst : _emission.bursts) {
        // `from` is included and `to` is not, so a burst at time 0 fires as a cycle starts.
        if (burst.time >= from && burst.time < to) Emit(burst.count, burst.time);
    }
    _rateCarry += std::max(0.f, _emission.rateOverTime) * (to - from);
    // At rate 10 and steps of 0.25 s, 2.5 are owed: 2 are emitted and 0.5 carried, then 3. The
    // slack can round up, hence the clamp at zero below. Particles refused by maxParticles are not
    // owed again.
    const auto count = static_cast<int>(std::floor(_rateCarry + kCountSlack));
    _rateCarry = std::max(0.0, _rateCarry - count);
    Emit(count, static_cast<float>(to));
}

void ParticleSystem::Simulate(float deltaTime) {
    if (!_playing || deltaTime < 0.f) return;
    const Vector3 gravity = Vector3::down * (kGravity * _main.gravityModifier * deltaTime);
    for (Particle& particle : _particles) {
        particle.remainingLifetime -= deltaTime;
        particle.velocity = particle.velocity + gravity;
        particle.position = particle.position + particle.velocity * deltaTime;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0.f; });

    if (_emitting) {
        // A zero duration would make no progress in the loop below, which would then never end.
        const double duration = std::max(_main.duration, 0.0001f);
        double from = _time;
        double left = deltaTime;
        // Splits the step at cycle ends: looping with duration 5, time 4.9 and a step of 0.3 emits
        // for 4.9 to 5, then 0 to 0.2.
        while (left > 0.0 && _emitting) {
            const double to = std::min(duration, from + left);
            EmitBetween(from, to);
            left -= to - from;
            from = to;
            if (from >= duration) {
                if (_main.loop) {
                    from = 0.0;
                } else {
                    _emitting = false;
                }
            }
        }
        _time = static_cast<float>(from);
    }
    CheckStopped();
}

}  // namespace Engine::Particles
