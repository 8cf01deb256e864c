#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Ref.h"
#include "engine/input/IDrawOrder.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SortingLayer.h"

namespace Engine {

class DrawContext;
struct DrawSettings;
template <class T>
class TypeBuilder;

// Something the cameras draw: a material, a per-renderer property block, and its place in the
// draw order (sorting layer, then order within the layer, then far to near). Enabled renderers on
// active objects are drawn by every camera whose culling mask holds the object's layer. The
// pointer events use the same order to pick the topmost of overlapping colliders.
class Renderer : public Behaviour, public EventSystems::IDrawOrder {
public:
    static void Reflect(TypeBuilder<Renderer>& t);

    ~Renderer() override;

    Material* sharedMaterial() const { return _material.Get(); }
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of its material, made on first use and owned by the renderer:
    // changing it changes this renderer only. Without a material, a copy of "Sprites/Default".
    Material* material();

    // Values that override the material's for this renderer only (copied in).
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    bool HasPropertyBlock() const { return !_block.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return _block; }

    int sortingLayerID() const { return _sortingLayer.id; }
    // Unknown ids are refused with an error.
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const { return SortingLayer::IDToName(_sortingLayer.id); }
    // Unknown names are refused with an error.
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const override { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    int sortingLayerValue() const override { return SortingLayer::GetLayerValueFromID(_sortingLayer.id); }

    // The world-space box around what this renderer draws.
    virtual Bounds bounds() const = 0;
    // Draws through the context; `worldToScreen` is the drawing camera's.
    virtual void Draw(DrawContext& context, const Matrix4x4& worldToScreen) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Settings for a draw of this renderer with its material and block.
    DrawSettings Settings() const;
    // The world box of a local box under this object's transform.
    Bounds WorldBounds(const Bounds& local) const;

private:
    friend class RenderSystem;

    Ref<Material> _material;
    std::unique_ptr<Material> _instance;
    MaterialPropertyBlock _block;
    SortingLayer _sortingLayer;
    int _sortingOrder = 0;
    ComponentListSlot _renderSlot;  // its place in the render system's list while registered
};

}  // namespace Engine
