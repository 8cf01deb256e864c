/*
 * Measures a sprite renderer's bounds into a stored rectangle, on the first GetValue or whenever
 * InitializeShapeBounds is called. Later reads reuse it until the next explicit measurement.
 */
#include "gameplay/rendering/SpritesShapeBounds.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::Shapes {

void SpritesShapeBounds::Reflect(Engine::TypeBuilder<SpritesShapeBounds>& t) {
    t.Field("_spriteRenderer", &SpritesShapeBounds::_spriteRenderer)
        .Method("InitializeShapeBounds", &SpritesShapeBounds::InitializeShapeBounds);
}

void SpritesShapeBounds::InitializeShapeBounds() {
    _shapeBorderPositionValues.reset();
    const Engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (renderer == nullptr) {
        Engine::Log::Error("[SpritesShapeBounds] No sprite renderer", this);
        // Storing an empty rectangle keeps the dereference in GetValue valid; it also means the
        // error is not logged again until the next measurement.
        _shapeBorderPositionValues.emplace(Engine::Vector2::zero, Engine::Vector2::zero);
        return;
    }
    const Engine::Bounds bounds = renderer->bounds();
    const Engine::Vector3 c = bounds.center;
    const Engine::Vector3 e = bounds.extents;
    // Extents are half sizes: centre (2, 1) with extents (3, 1) gives (-1, 0) to (5, 2). Depth is
    // dropped.
    _shapeBorderPositionValues.emplace(Engine::Vector2(c.x - e.x, c.y - e.y),
                                       Engine::Vector2(c.x + e.x, c.y + e.y));
}

ShapeBorderPositionValues SpritesShapeBounds::GetValue() {
    if (!_shapeBorderPositionValues) InitializeShapeBounds();
    return *_shapeBorderPositionValues;
}

}  // namespace CoreFramework::RenderingModule::Shapes
