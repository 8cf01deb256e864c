/*
 * Registers a grid asset's row count, column count and cell size as data fields; all three are 0
 * until set.
 */
#include "gameplay/transform/GridData.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement::Datas {

void GridData::Reflect(Engine::TypeBuilder<GridData>& t) {
    t.Field("_rows", &GridData::_rows)
        .Field("_columns", &GridData::_columns)
        .Field("_cellSize", &GridData::_cellSize);
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Datas
