#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/Material.h"

namespace Engine {
class DrawContext;
class Texture2D;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Engine::UI {

class Canvas;

// Something a canvas draws in its object's rectangle: a colour, an optional material and whether
// pointers can hit it. Geometry is built in the object's local space when something changed (its
// rectangle, its values, SetVerticesDirty) and reused otherwise. Needs a RectTransform.
class Graphic : public Behaviour {
public:
    static void Reflect(TypeBuilder<Graphic>& t);

    Color color() const { return _color; }
    void SetColor(Color color);
    // Null draws as "UI/Default".
    Material* material() const { return _material.Get(); }
    void SetMaterial(Material* material) { _material = material; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform& rectTransform() const;
    // The root canvas that draws this graphic, or null.
    Canvas* canvas() const;

    // The texture the geometry samples (a sprite's, a font's), or null.
    virtual Texture2D* mainTexture() const { return nullptr; }
    void SetVerticesDirty() { _dirty = true; }
    // The geometry in local space, rebuilt first when needed.
    const Geometry& geometry();

    // Whether a screen point (pixels from the bottom-left) falls inside this graphic's rectangle.
    virtual bool Raycast(Vector2 screenPoint) const;
    // Draws with the canvas groups' alpha and the masks' clip (canvases call it).
    void Draw(DrawContext& context, float groupAlpha, const std::optional<Rect>& clip);

protected:
    // Builds the geometry of this graphic; the base fills the rectangle with the colour.
    virtual void OnPopulateMesh(Geometry& geometry);
    // Changes when geometry built before no longer fits (a font atlas that moved its glyphs).
    virtual std::uint64_t geometryVersion() const { return 0; }

private:
    Color _color = Color::white;
    Ref<Material> _material;
    bool _raycastTarget = true;
    Geometry _geometry;
    bool _dirty = true;
    Rect _builtRect;
    std::uint64_t _builtVersion = 0;
    // canvas(), kept while the hierarchy does not change.
    mutable Canvas* _canvas = nullptr;
    mutable std::uint64_t _canvasFoundAt = ~std::uint64_t{0};
};

}  // namespace Engine::UI
