#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace CoreFramework::TransformModule::PositionDisplacement::Datas {

// The points of a grid: row i, column j lies at (cellRadius x j, cellRadius x i). Negative counts
// count as 0 (an empty grid).
class CellGrid {
public:
    CellGrid(int rows, int columns, float cellRadius);

    // Fills the points; returns the grid itself.
    CellGrid& Build();
    // [row][column].
    const std::vector<std::vector<Engine::Vector2>>& GetCellPositions() const { return _cellPoints; }

private:
    float _cellRadius;
    std::vector<std::vector<Engine::Vector2>> _cellPoints;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Datas
