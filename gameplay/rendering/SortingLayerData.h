#pragma once

#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::Layers::Datas {

// A sorting layer id (as the engine numbers the layers of build.json) and an order within it.
class SortingLayerData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<SortingLayerData>& t);

    int SortingLayerID() const { return _sortingLayerID; }
    int SortingOrder() const { return _sortingOrder; }

private:
    int _sortingLayerID = 0;
    int _sortingOrder = 0;
};

}  // namespace CoreFramework::RenderingModule::Layers::Datas
