/*
 * Turns a sprite reference into one tinted, textured quad per draw. The quad is built in the
 * sprite's local units around its pivot, and one matrix, with the flips folded in, carries it to
 * the screen. Masking swaps the texture and its coordinates and leaves the quad's geometry alone.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/DrawContext.h"

namespace Engine {

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Field("flipX", &SpriteRenderer::_flipX)
        .Field("flipY", &SpriteRenderer::_flipY)
        .Field("maskInteraction", &SpriteRenderer::_maskInteraction);
}

Matrix4x4 SpriteRenderer::SpriteToWorld() const {
    // The flip is the right-hand factor, so it acts on sprite-local points first and mirrors about
    // the pivot without moving the object.
    return transform().localToWorldMatrix() * Matrix4x4::Scale({_flipX ? -1.f : 1.f, _flipY ? -1.f : 1.f, 1.f});
}

Bounds SpriteRenderer::bounds() const {
    const Sprite* s = sprite();
    if (s == nullptr) return Bounds(transform().position(), Vector3::zero);
    return WorldBounds(s->bounds());
}

void SpriteRenderer::Draw(DrawContext& context, const Matrix4x4& worldToScreen) const {
    const Sprite* s = sprite();
    if (s == nullptr) return;
    const Matrix4x4 spriteToWorld = SpriteToWorld();
    DrawSettings settings = Settings();
    std::array<Vector2, 4> uv = s->uv();
    settings.texture = s->texture();
    if (_maskInteraction != SpriteMaskInteraction::None) {
        settings.texture = context.MaskedSprite(*this, *s, spriteToWorld, _maskInteraction == SpriteMaskInteraction::VisibleInsideMask);
        // The masked texture is sampled whole, so the sprite's own coordinates are replaced; the
        // corner order must match the AddQuad call below.
        uv = {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)};
    }
    const Bounds local = s->bounds();
    const Vector3 low = local.min(), high = local.max();
    Geometry& geometry = context.NewGeometry();
    geometry.AddQuad({Vector3(low.x, low.y, 0), uv[0], _color}, {Vector3(high.x, low.y, 0), uv[1], _color},
                     {Vector3(low.x, high.y, 0), uv[2], _color}, {Vector3(high.x, high.y, 0), uv[3], _color});
    context.Draw(geometry, worldToScreen * spriteToWorld, settings);
}

}  // namespace Engine
