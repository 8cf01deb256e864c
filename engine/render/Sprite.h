#pragma once

#include <array>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Texture2D;

// A rectangle of a texture drawn as a quad, with a pivot and a scale from texture pixels to world
// units. The sprite's local origin is its pivot.
class Sprite : public Object {
public:
    // `rect` in texture pixels (clamped to the texture); `pivot` as a fraction of the rect
    // ((0.5, 0.5) is the centre). A pixels-per-unit of 0 or less becomes 100.
    static std::unique_ptr<Sprite> Create(Texture2D& texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.f);
    // A sprite that owns its texture (images loaded from content).
    static std::unique_ptr<Sprite> Create(std::unique_ptr<Texture2D> texture, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.f);
    ~Sprite() override;

    // Null once the texture is destroyed.
    Texture2D* texture() const { return _texture.Get(); }
    Rect rect() const { return _rect; }
    // The pivot in pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // The quad in local units around the pivot (z size 0).
    Bounds bounds() const;
    // The rect's corners as texture coordinates: bottom-left, bottom-right, top-left, top-right.
    std::array<Vector2, 4> uv() const;

private:
    Sprite() = default;

    Ref<Texture2D> _texture;
    std::unique_ptr<Texture2D> _ownedTexture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit = 100.f;
};

}  // namespace Engine
