/*
 * Measures where an image lies in world space and keeps the result. InitializeShapeBounds fills
 * _shapeBorderPositionValues with or without an image, so GetValue can dereference it after at
 * most one measurement.
 */
#include "gameplay/rendering/ImageShapeBounds.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::Shapes {

void ImageShapeBounds::Reflect(Engine::TypeBuilder<ImageShapeBounds>& t) {
    t.Field("_image", &ImageShapeBounds::_image)
        .Method("InitializeShapeBounds", &ImageShapeBounds::InitializeShapeBounds);
}

void ImageShapeBounds::InitializeShapeBounds() {
    Engine::UI::Image* image = _image.Get();
    if (image == nullptr) {
        Engine::Log::Error("[ImageShapeBounds] No image", this);
        _shapeBorderPositionValues.emplace(Engine::Vector2::zero, Engine::Vector2::zero);
        return;
    }
    Engine::RectTransform& rect = image->rectTransform();
    const Engine::Vector2 size = rect.rect().size();
    const Engine::Vector2 pivot = rect.pivot();
    // Kept because both moves start from it and the image must end up there again.
    const Engine::Vector2 position = rect.anchoredPosition();
    // The offset runs from the pivot to the corner: a 100 by 40 image with pivot (0.5, 0.25) moves
    // by (50, 30) here and by (-50, -10) for the lower left.
    rect.SetAnchoredPosition(position + Engine::Vector2(size.x * (1 - pivot.x), size.y * (1 - pivot.y)));
    const Engine::Vector3 upperRight = rect.position();
    rect.SetAnchoredPosition(position - Engine::Vector2(size.x * pivot.x, size.y * pivot.y));
    const Engine::Vector3 lowerLeft = rect.position();
    rect.SetAnchoredPosition(position);
    _shapeBorderPositionValues.emplace(Engine::Vector2(lowerLeft.x, lowerLeft.y),
                                       Engine::Vector2(upperRight.x, upperRight.y));
}

ShapeBorderPositionValues ImageShapeBounds::GetValue() {
    if (!_shapeBorderPositionValues) InitializeShapeBounds();
    return *_shapeBorderPositionValues;
}

}  // namespace CoreFramework::RenderingModule::Shapes
