/*
 * Cuts a rectangle out of a texture as a sprite and derives its box in world units and its texture
 * coordinates. The rectangle and pivot are kept in pixels.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace Engine {

std::unique_ptr<Sprite> Sprite::Create(Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    std::unique_ptr<Sprite> sprite(new Sprite());
    const float width = static_cast<float>(texture.width());
    const float height = static_cast<float>(texture.height());
    const float xMin = std::clamp(rect.xMin(), 0.f, width);
    const float yMin = std::clamp(rect.yMin(), 0.f, height);
    // The upper edges are clamped from the lower ones up, so the size is never negative: x from 6
    // to 8 on a texture 4 wide becomes 4 to 4.
    sprite->_rect = Rect::MinMaxRect(xMin, yMin, std::clamp(rect.xMax(), xMin, width), std::clamp(rect.yMax(), yMin, height));
    sprite->_texture = &texture;
    // Turns the pivot from a fraction into pixels: (0.5, 0.5) of a 4 by 4 rectangle is (2, 2).
    sprite->_pivot = Vector2::Scale(pivot, sprite->_rect.size());
    sprite->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    sprite->SetName(texture.name());
    return sprite;
}

std::unique_ptr<Sprite> Sprite::Create(std::unique_ptr<Texture2D> texture, Vector2 pivot, float pixelsPerUnit) {
    // Moving the pointer below does not move the texture, so this address stays good.
    Texture2D& image = *texture;
    auto sprite = Create(image, Rect(0, 0, static_cast<float>(image.width()), static_cast<float>(image.height())), pivot,
                         pixelsPerUnit);
    sprite->_ownedTexture = std::move(texture);
    return sprite;
}

Sprite::~Sprite() = default;

Bounds Sprite::bounds() const {
    const Vector2 size = _rect.size() / _pixelsPerUnit;
    // The box is relative to the pivot, so a centred pivot gives centre 0.
    const Vector2 centre = (_rect.size() * 0.5f - _pivot) / _pixelsPerUnit;
    return Bounds(Vector3(centre.x, centre.y, 0), Vector3(size.x, size.y, 0));
}

std::array<Vector2, 4> Sprite::uv() const {
    const Texture2D* image = texture();
    const float width = image != nullptr ? static_cast<float>(image->width()) : 1.f;
    const float height = image != nullptr ? static_cast<float>(image->height()) : 1.f;
    const float u0 = _rect.xMin() / width, u1 = _rect.xMax() / width;
    const float v0 = _rect.yMin() / height, v1 = _rect.yMax() / height;
    // Bottom left, bottom right, top left, top right.
    return {Vector2(u0, v0), Vector2(u1, v0), Vector2(u0, v1), Vector2(u1, v1)};
}

}  // namespace Engine
