#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::Particles {

class ParticleSystem;

// Draws the particles of the ParticleSystem on its object in one draw: each a square of its size
// (world units) facing the camera, turned by its rotation, tinted by its colour, showing the
// sprite (or an untextured square without one).
class ParticleSystemRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<ParticleSystemRenderer>& t);

    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }

    Bounds bounds() const override;
    void Draw(DrawContext& context, const Matrix4x4& worldToScreen) const override;

private:
    Ref<Sprite> _sprite;
};

}  // namespace Engine::Particles
