/*
 * Applies a draw order or sorting layer to a list of renderers and can put back what they had at
 * the start. Awake records both values in two arrays that run parallel to _renderers, and
 * ResetToDefault reads them back by index. The forms without an argument get their value through
 * Data() and pass it on to the forms with one, which do the looping.
 */
#include "gameplay/rendering/RendererSortingChanger.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::Layers {

void RendererSortingChanger::Reflect(Engine::TypeBuilder<RendererSortingChanger>& t) {
    // SetOrder and AppendOrder are each bound twice under one name; the casts choose which
    // overload's address is taken.
    t.Field("_sortingData", &RendererSortingChanger::_sortingData)
        .Field("_renderers", &RendererSortingChanger::_renderers)
        .Method("SetOrder",
                static_cast<void (RendererSortingChanger::*)()>(&RendererSortingChanger::SetOrder))
        .Method("SetOrder",
                static_cast<void (RendererSortingChanger::*)(int)>(&RendererSortingChanger::SetOrder))
        .Method("AppendOrder",
                static_cast<void (RendererSortingChanger::*)()>(&RendererSortingChanger::AppendOrder))
        .Method("AppendOrder",
                static_cast<void (RendererSortingChanger::*)(int)>(&RendererSortingChanger::AppendOrder))
        .Method("SetLayer", &RendererSortingChanger::SetLayer)
        .Method("SetLayerID", &RendererSortingChanger::SetLayerID)
        .Method("ResetToDefault", &RendererSortingChanger::ResetToDefault);
}

void RendererSortingChanger::Awake() {
    // Sized for all entries, empty ones too, so that index i means the same renderer in all three
    // lists.
    _initOrders.assign(_renderers.size(), 0);
    _initLayers.assign(_renderers.size(), 0);
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        if (IRendererSorting* renderer = _renderers[i].Get()) {
            _initOrders[i] = renderer->GetOrder();
            _initLayers[i] = renderer->GetLayer();
        }
    }
}

void RendererSortingChanger::SetOrder() {
    if (const Datas::SortingLayerData* data = Data()) SetOrder(data->SortingOrder());
}

void RendererSortingChanger::SetOrder(int sortingOrder) {
    for (const auto& renderer : _renderers) {
        if (renderer) renderer->SetOrder(sortingOrder);
    }
}

void RendererSortingChanger::AppendOrder() {
    if (const Datas::SortingLayerData* data = Data()) AppendOrder(data->SortingOrder());
}

void RendererSortingChanger::AppendOrder(int appendedOrder) {
    for (const auto& renderer : _renderers) {
        // Builds on the present order, so calls add up: order 1 becomes 6 after appending 5, then
        // 13 after 7.
        if (renderer) renderer->SetOrder(renderer->GetOrder() + appendedOrder);
    }
}

void RendererSortingChanger::SetLayer() {
    if (const Datas::SortingLayerData* data = Data()) SetLayerID(data->SortingLayerID());
}

void RendererSortingChanger::SetLayerID(int layerID) {
    for (const auto& renderer : _renderers) {
        if (renderer) renderer->SetLayer(layerID);
    }
}

void RendererSortingChanger::ResetToDefault() {
    // The second bound covers a call before Awake, when nothing is recorded yet and nothing is
    // written.
    for (std::size_t i = 0; i < _renderers.size() && i < _initOrders.size(); ++i) {
        if (IRendererSorting* renderer = _renderers[i].Get()) {
            renderer->SetOrder(_initOrders[i]);
            renderer->SetLayer(_initLayers[i]);
        }
    }
}

// Logs the lack of data itself, so callers only need to skip their work on null.
const Datas::SortingLayerData* RendererSortingChanger::Data() {
    const Datas::SortingLayerData* data = _sortingData.Get();
    if (data == nullptr) Engine::Log::Error("[RendererSortingChanger] No sorting data", this);
    return data;
}

}  // namespace CoreFramework::RenderingModule::Layers
