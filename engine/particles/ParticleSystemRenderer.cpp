/*
 * Turns the live particles of the ParticleSystem on the same object into quads and submits them in
 * a single draw, so they share one texture and one set of draw settings. bounds() and Draw() look
 * the system up again on each call and keep nothing between calls. Without a system or particles,
 * bounds() gives a zero-size box at the object's position and Draw() submits nothing.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawContext.h"

namespace Engine::Particles {

void ParticleSystemRenderer::Reflect(TypeBuilder<ParticleSystemRenderer>& t) {
    t.Base<Renderer>().Field("_sprite", &ParticleSystemRenderer::_sprite);
}

Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (system == nullptr || system->particleCount() == 0) return Bounds(transform().position(), Vector3::zero);
    // Starting from the first particle keeps the object's own position, which may lie far from the
    // particles, out of the box.
    Bounds box(system->particles()[0].position, Vector3::zero);
    for (const Particle& particle : system->particles()) {
        // A turned square reaches at most half its diagonal from its centre.
        box.Encapsulate(Bounds(particle.position, Vector3(particle.size, particle.size, 0.f) * Mathf::Sqrt(2.f)));
    }
    return box;
}

void ParticleSystemRenderer::Draw(DrawContext& context, const Matrix4x4& worldToScreen) const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (system == nullptr || system->particleCount() == 0) return;
    const Sprite* sprite = _sprite.Get();
    const std::array<Vector2, 4> uv =
        sprite != nullptr ? sprite->uv() : std::array<Vector2, 4>{Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)};
    Geometry& geometry = context.NewGeometry();
    for (const Particle& particle : system->particles()) {
        const float half = particle.size * 0.5f;
        const float angle = particle.rotation * Mathf::Deg2Rad;
        // Half-edges of the square: size 2 at 90 degrees gives right (0, 1, 0) and up (-1, 0, 0),
        // a counter-clockwise turn.
        const Vector3 right = Vector3(std::cos(angle), std::sin(angle), 0.f) * half;
        const Vector3 up = Vector3(-std::sin(angle), std::cos(angle), 0.f) * half;
        const Vector3 at = particle.position;
        const Color color = particle.color;
        // The corners must follow the order of uv: lower left, lower right, upper left, upper
        // right.
        geometry.AddQuad({at - right - up, uv[0], color}, {at + right - up, uv[1], color}, {at - right + up, uv[2], color},
                         {at + right + up, uv[3], color});
    }
    DrawSettings settings = Settings();
    settings.texture = sprite != nullptr ? sprite->texture() : nullptr;
    context.Draw(geometry, worldToScreen, settings);
}

}  // namespace Engine::Particles
