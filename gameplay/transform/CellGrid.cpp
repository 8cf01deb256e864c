/*
 * Sizes a table of points in the constructor and computes their positions in Build, which must run
 * before the positions are read.
 */
#include "gameplay/transform/CellGrid.h"

#include <algorithm>

namespace CoreFramework::TransformModule::PositionDisplacement::Datas {

// Negative counts are raised to 0 before the cast, which would turn -1 into a huge size.
CellGrid::CellGrid(int rows, int columns, float cellRadius)
    : _cellRadius(cellRadius),
      _cellPoints(static_cast<std::size_t>(std::max(rows, 0)),
                  std::vector<Engine::Vector2>(static_cast<std::size_t>(std::max(columns, 0)))) {}

CellGrid& CellGrid::Build() {
    for (std::size_t i = 0; i < _cellPoints.size(); ++i) {
        for (std::size_t j = 0; j < _cellPoints[i].size(); ++j) {
            // With a cell radius of 2, row 1, column 3 lies at (6, 2).
            _cellPoints[i][j] = {_cellRadius * static_cast<float>(j), _cellRadius * static_cast<float>(i)};
        }
    }
    return *this;
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Datas
