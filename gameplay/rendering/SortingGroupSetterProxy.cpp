/*
 * Forwards order and layer calls to a referenced sorting group. Each accessor goes through Target,
 * which resolves the reference anew and logs when it is empty, so the accessors only have to
 * choose a fallback.
 */
#include "gameplay/rendering/SortingGroupSetterProxy.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::Layers {

void SortingGroupSetterProxy::Reflect(Engine::TypeBuilder<SortingGroupSetterProxy>& t) {
    t.Field("_sortingGroup", &SortingGroupSetterProxy::_sortingGroup);
}

// A result of 0 can also be a real order, so only the logged error tells a missing group apart.
int SortingGroupSetterProxy::GetOrder() {
    Engine::SortingGroup* target = Target();
    return target != nullptr ? target->sortingOrder() : 0;
}

void SortingGroupSetterProxy::SetOrder(int order) {
    if (Engine::SortingGroup* target = Target()) target->SetSortingOrder(order);
}

int SortingGroupSetterProxy::GetLayer() {
    Engine::SortingGroup* target = Target();
    return target != nullptr ? target->sortingLayerID() : 0;
}

void SortingGroupSetterProxy::SetLayer(int layer) {
    if (Engine::SortingGroup* target = Target()) target->SetSortingLayerID(layer);
}

// May return null, so callers must test the result.
Engine::SortingGroup* SortingGroupSetterProxy::Target() {
    Engine::SortingGroup* target = _sortingGroup.Get();
    if (target == nullptr) Engine::Log::Error("[SortingGroupSetterProxy] No sorting group", this);
    return target;
}

}  // namespace CoreFramework::RenderingModule::Layers
