/*
 * Supplies the texture, preferred size and quad of a sprite, reading all three from it on demand,
 * so SetSprite only has to mark the mesh and the layout as stale. Without a sprite the size is 0
 * and the base class builds the mesh.
 */
#include "engine/ui/Image.h"

#include "engine/data/TypeBuilder.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Detail/LayoutInputs.h"

namespace Engine::UI {

void Image::Reflect(TypeBuilder<Image>& t) { t.Base<Graphic>().Field("sprite", &Image::_sprite); }

void Image::SetSprite(Sprite* sprite) {
    if (_sprite.Get() == sprite) return;
    _sprite = sprite;
    SetVerticesDirty();
    Detail::LayoutInputs::Changed();  // the preferred size follows the sprite
}

Texture2D* Image::mainTexture() const {
    const Sprite* s = sprite();
    return s != nullptr ? s->texture() : nullptr;
}

float Image::preferredSize(int axis) const {
    const Sprite* s = sprite();
    if (s == nullptr) return 0;
    // A sprite 50 pixels wide at 200 pixels per unit asks for 50 * 100 / 200 = 25 canvas units.
    return s->rect().size()[axis] * 100.f / s->pixelsPerUnit();
}

void Image::SetNativeSize() {
    if (sprite() == nullptr) return;
    rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredSize(0));
    rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredSize(1));
}

void Image::OnPopulateMesh(Geometry& geometry) {
    const Sprite* s = sprite();
    if (s == nullptr) {
        Graphic::OnPopulateMesh(geometry);
        return;
    }
    const auto uv = s->uv();
    const Rect r = rectTransform().rect();
    const Color c = color();
    // The corners run lower left, lower right, upper left, upper right, matching the order of uv.
    geometry.AddQuad({Vector3(r.xMin(), r.yMin(), 0), uv[0], c}, {Vector3(r.xMax(), r.yMin(), 0), uv[1], c},
                     {Vector3(r.xMin(), r.yMax(), 0), uv[2], c}, {Vector3(r.xMax(), r.yMax(), 0), uv[3], c});
}

}  // namespace Engine::UI
