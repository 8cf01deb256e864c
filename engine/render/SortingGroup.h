#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/SortingLayer.h"

namespace Engine {

template <class T>
class TypeBuilder;

// Sorts every renderer of this object's tree as one: the group takes its place among the other
// renderers by its own layer, order and depth, and its members sort among themselves inside it.
// Groups nest.
class SortingGroup : public Behaviour {
public:
    static void Reflect(TypeBuilder<SortingGroup>& t);

    int sortingLayerID() const { return _sortingLayer.id; }
    // Unknown ids and names are refused with an error.
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const { return SortingLayer::IDToName(_sortingLayer.id); }
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void OnEnable() override;
    void OnDisable() override;

private:
    SortingLayer _sortingLayer;
    int _sortingOrder = 0;
};

}  // namespace Engine
