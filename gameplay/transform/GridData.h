#pragma once

#include <utility>

#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement::Datas {

// A grid of rows x columns cells, CellSize world units apart.
class GridData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<GridData>& t);

    // (rows, columns).
    std::pair<int, int> GetDimension() const { return {_rows, _columns}; }
    float CellSize() const { return _cellSize; }

private:
    int _rows = 0;
    int _columns = 0;
    float _cellSize = 0;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Datas
