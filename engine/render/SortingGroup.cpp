/*
 * Registers the group with the render system while it is enabled, and lets content and code set
 * its layer and order, with layer changes going through the checks in SortingLayer::Assign.
 */
#include "engine/render/SortingGroup.h"

#include "engine/data/TypeBuilder.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

void SortingGroup::Reflect(TypeBuilder<SortingGroup>& t) {
    t.Field("sortingLayer", &SortingGroup::_sortingLayer).Field("sortingOrder", &SortingGroup::_sortingOrder);
}

void SortingGroup::SetSortingLayerID(int id) { _sortingLayer.Assign(id, this); }
void SortingGroup::OnEnable() { RenderSystem::Current().Register(*this); }
void SortingGroup::OnDisable() { RenderSystem::Current().Unregister(*this); }

void SortingGroup::SetSortingLayerName(const std::string& name) { _sortingLayer.Assign(name, this); }

}  // namespace Engine
