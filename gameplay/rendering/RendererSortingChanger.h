#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/rendering/IRendererSorting.h"
#include "gameplay/rendering/SortingLayerData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::Layers {

// Sets, raises or resets the draw order and sorting layer of every entry of _renderers, in order
// (entries that are none are skipped). The forms without an argument take their value from
// _sortingData (an error is logged without it). ResetToDefault returns every renderer to the order
// and layer it had when this component woke.
class RendererSortingChanger : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RendererSortingChanger>& t);

    void Awake() override;

    void SetOrder();
    void SetOrder(int sortingOrder);
    // Adds `appendedOrder` to each renderer's current order.
    void AppendOrder();
    void AppendOrder(int appendedOrder);
    void SetLayer();
    void SetLayerID(int layerID);
    void ResetToDefault();

private:
    const Datas::SortingLayerData* Data();

    Engine::Ref<Datas::SortingLayerData> _sortingData;
    std::vector<Engine::Ref<IRendererSorting>> _renderers;
    std::vector<int> _initOrders;
    std::vector<int> _initLayers;
};

}  // namespace CoreFramework::RenderingModule::Layers
