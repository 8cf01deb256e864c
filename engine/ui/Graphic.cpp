/*
 * Keeps a mesh for a UI element and hands it to the draw context. Draw asks geometry() for the
 * mesh, which is rebuilt through OnPopulateMesh and then passed through the object's mesh
 * modifiers when the dirty flag, the rectangle or the geometry version calls for it. The hit test
 * here uses the rectangle alone and does not touch the mesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IMeshModifier.h"

namespace Engine::UI {

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::_color).Field("material", &Graphic::_material).Field("raycastTarget", &Graphic::_raycastTarget);
}

void Graphic::SetColor(Color color) {
    if (color == _color) return;
    _color = color;
    _dirty = true;
}

RectTransform& Graphic::rectTransform() const {
    assert(transform().isRect() && "a UI graphic needs a RectTransform: create its object with TransformKind::Rect");
    return static_cast<RectTransform&>(transform());
}

Canvas* Graphic::canvas() const {
    const std::uint64_t now = GameObject::structureChangeCount();
    // A null result is kept too, so a graphic outside a canvas searches again only after the
    // hierarchy changes.
    if (_canvasFoundAt != now) {
        _canvas = Canvas::RootCanvasOf(transform());
        _canvasFoundAt = now;
    }
    return _canvas;
}

const Geometry& Graphic::geometry() {
    const Rect rect = rectTransform().rect();
    const std::uint64_t version = geometryVersion();
    if (!_dirty && rect == _builtRect && version == _builtVersion) return _geometry;
    _geometry.Clear();
    OnPopulateMesh(_geometry);
    // Modifiers run in the order GetComponents gives, each on the result of the one before; one
    // that is not a Behaviour has no enabled state to check and runs regardless.
    for (IMeshModifier* modifier : GetComponents<IMeshModifier>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(modifier);
        if (behaviour == nullptr || behaviour->isActiveAndEnabled()) modifier->ModifyMesh(_geometry);
    }
    _dirty = false;
    _builtRect = rect;
    // Read again because building may itself raise the version; keeping the earlier value would
    // force a rebuild on the next call.
    _builtVersion = geometryVersion();
    return _geometry;
}

void Graphic::OnPopulateMesh(Geometry& geometry) {
    const Rect r = rectTransform().rect();
    geometry.AddQuad({Vector3(r.xMin(), r.yMin(), 0), Vector2(0, 0), _color}, {Vector3(r.xMax(), r.yMin(), 0), Vector2(1, 0), _color},
                     {Vector3(r.xMin(), r.yMax(), 0), Vector2(0, 1), _color}, {Vector3(r.xMax(), r.yMax(), 0), Vector2(1, 1), _color});
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const Vector3 local = rectTransform().InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0));
    const Rect r = rectTransform().rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void Graphic::Draw(DrawContext& context, float groupAlpha, const std::optional<Rect>& clip) {
    const Geometry& built = geometry();
    if (built.indices.empty() || groupAlpha <= 0) return;
    DrawSettings settings;
    settings.material = material();
    settings.texture = mainTexture();
    // The base mesh already carries _color in its vertices, so the tint adds just the group alpha.
    settings.tint = Color(1, 1, 1, groupAlpha);
    settings.clip = clip;
    settings.source = this;
    context.Draw(built, transform().localToWorldMatrix(), settings);
}

}  // namespace Engine::UI
