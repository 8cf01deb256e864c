#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

// How a sprite renderer is seen through sprite masks: not at all affected, only where a mask
// covers it, or only where none does.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Draws a sprite as a quad around the object's origin (the sprite's pivot), tinted by a colour,
// optionally mirrored about the pivot.
class SpriteRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<SpriteRenderer>& t);

    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    SpriteMaskInteraction maskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { _maskInteraction = interaction; }

    // The sprite's quad in world space; an empty box at the object's position without a sprite.
    Bounds bounds() const override;
    void Draw(DrawContext& context, const Matrix4x4& worldToScreen) const override;

private:
    // Local to world including the flips.
    Matrix4x4 SpriteToWorld() const;

    Ref<Sprite> _sprite;
    Color _color = Color::white;
    bool _flipX = false;
    bool _flipY = false;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace Engine
