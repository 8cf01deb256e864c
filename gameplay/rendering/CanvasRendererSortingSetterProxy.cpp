/*
 * Passes sorting order and layer through to the canvas set in _canvas. The four accessors share
 * Target(), which resolves the reference on each call and logs when it is empty, so each call
 * without a canvas adds an error line.
 */
#include "gameplay/rendering/CanvasRendererSortingSetterProxy.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::Layers {

void CanvasRendererSortingSetterProxy::Reflect(Engine::TypeBuilder<CanvasRendererSortingSetterProxy>& t) {
    t.Field("_canvas", &CanvasRendererSortingSetterProxy::_canvas);
}

int CanvasRendererSortingSetterProxy::GetOrder() {
    Engine::UI::Canvas* target = Target();
    // 0 can also be a canvas's real order, so callers cannot detect a missing canvas from the
    // result.
    return target != nullptr ? target->sortingOrder() : 0;
}

void CanvasRendererSortingSetterProxy::SetOrder(int order) {
    if (Engine::UI::Canvas* target = Target()) target->SetSortingOrder(order);
}

int CanvasRendererSortingSetterProxy::GetLayer() {
    Engine::UI::Canvas* target = Target();
    return target != nullptr ? target->sortingLayerID() : 0;
}

void CanvasRendererSortingSetterProxy::SetLayer(int layer) {
    if (Engine::UI::Canvas* target = Target()) target->SetSortingLayerID(layer);
}

Engine::UI::Canvas* CanvasRendererSortingSetterProxy::Target() {
    Engine::UI::Canvas* target = _canvas.Get();
    if (target == nullptr) Engine::Log::Error("[CanvasRendererSortingSetterProxy] No canvas", this);
    return target;
}

}  // namespace CoreFramework::RenderingModule::Layers
