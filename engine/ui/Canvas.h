#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/camera/Camera.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/IRenderOverlay.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Detail/CanvasTree.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

class Graphic;

// A screen-space canvas: the root of a tree of RectTransforms drawn over everything the cameras
// drew. Its own rectangle covers the screen; the CanvasScaler beside it (if any) gives the screen
// pixels a canvas unit covers, so world positions under the canvas are screen pixels from the
// bottom-left corner. Graphics draw in tree order (later ones on top); canvases by sorting layer
// and order. A canvas inside another canvas's tree draws as part of it.
class Canvas : public Behaviour, public IRenderOverlay {
public:
    static void Reflect(TypeBuilder<Canvas>& t);

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    int sortingLayerID() const { return _sortingLayer.id; }
    void SetSortingLayerID(int id) { _sortingLayer.Assign(id, this); }

    // The camera the canvas belongs to, for content that asks; the canvas still draws as a screen
    // overlay. Null unless set.
    Engine::Camera* worldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Engine::Camera* camera) { _worldCamera = camera; }

    RectTransform& rectTransform() const;
    // Screen pixels per canvas unit, as of the last update.
    float scaleFactor() const { return _scaleFactor; }
    bool isRootCanvas() const;
    // The outermost canvas above or at `transform`, or null.
    static Canvas* RootCanvasOf(const Transform& transform);
    // Enabled root canvases, in the order they were enabled.
    static std::vector<Canvas*> rootCanvases();

    // Sizes every root canvas to the screen and lays out its tree (layout groups, fitters, text),
    // now. Drawing does it too, once a frame. Either does the work only when something layout
    // reads has changed since this canvas was last laid out: a rectangle's anchors, pivot or size,
    // a text, sprite or layout setting, a component or object enabled, disabled, added, removed
    // or moved in the hierarchy, or the screen size.
    static void ForceUpdateCanvases();
    // The same for this canvas.
    void UpdateCanvas();
    // How often this canvas has laid out its tree.
    int layoutCount() const { return _layoutCount; }

    // Visits the graphics of this canvas in draw order, with the combined canvas-group alpha and
    // raycast blocking and the clip of the rect masks above each.
    struct GraphicState {
        float alpha = 1;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;
    };
    void VisitGraphics(const std::function<void(Graphic&, const GraphicState&)>& visit) const;

    void OnEnable() override;
    void OnDisable() override;

    void PrepareOverlay() override { UpdateCanvas(); }
    int overlaySortingValue() const override { return SortingLayer::GetLayerValueFromID(_sortingLayer.id); }
    int overlaySortingOrder() const override { return _sortingOrder; }
    void DrawOverlay(DrawContext& context) override;

private:
    // What a layout depends on, as of one moment.
    struct LayoutStamp {
        std::uint64_t structure = ~std::uint64_t{0};
        std::uint64_t rects = 0;
        std::uint64_t inputs = 0;
        int screenWidth = 0;
        int screenHeight = 0;
        friend bool operator==(const LayoutStamp&, const LayoutStamp&) = default;
    };
    static LayoutStamp CurrentStamp();

    int _sortingOrder = 0;
    Engine::Ref<Engine::Camera> _worldCamera;
    SortingLayer _sortingLayer;
    float _scaleFactor = 1;
    bool _registered = false;
    int _layoutCount = 0;
    LayoutStamp _laidOutAt;
    mutable Detail::CanvasTree _tree;
    mutable std::vector<GraphicState> _states;  // per node of _tree, reused by every visit
    mutable std::uint64_t _rootCheckedAt = ~std::uint64_t{0};
    mutable bool _isRoot = false;
};

}  // namespace Engine::UI
