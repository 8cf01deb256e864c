/*
 * Lays a grid out as one flat list of cells and deals them to objects through a cursor that wraps.
 * Setup must run first, since it fills the list that ConfigurePosition reads; Dispose empties it
 * again. The list and the cursor are reset together in both, which keeps the cursor within the
 * list.
 */
#include "gameplay/transform/ConfigureGridPositions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "framework/utils_module/ArrayExtension.h"
#include "gameplay/transform/CellGrid.h"

namespace TransformModule::PositionDisplacement::TransformPositionConfigurators {

void ConfigureGridPositions::Reflect(Engine::TypeBuilder<ConfigureGridPositions>& t) {
    t.Field("_gridData", &ConfigureGridPositions::_gridData)
        .Method("Setup", &ConfigureGridPositions::Setup)
        .Method("ConfigurePosition", &ConfigureGridPositions::ConfigurePosition)
        .Method("ShuffleListPositions", &ConfigureGridPositions::ShuffleListPositions)
        .Method("Dispose", &ConfigureGridPositions::Dispose);
}

void ConfigureGridPositions::Setup() {
    const auto* data = _gridData.Get();
    if (data == nullptr) {
        Engine::Log::Error("[ConfigureGridPositions] No grid data", this);
        return;
    }
    const auto [rows, columns] = data->GetDimension();
    // Without this a second Setup would append its cells to those of the first.
    _listCell.clear();
    _currentIndex = 0;
    CoreFramework::TransformModule::PositionDisplacement::Datas::CellGrid grid(rows, columns,
                                                                               data->CellSize());
    for (const auto& row : grid.Build().GetCellPositions())
        _listCell.insert(_listCell.end(), row.begin(), row.end());
    // Steps back by half the span between the first and last cell: 3 columns of size 2 give x =
    // -0.5 * 2 * 2 = -2. One column or row gives 0 on its axis.
    transform().SetPosition({-0.5f * data->CellSize() * static_cast<float>(columns - 1),
                             -0.5f * data->CellSize() * static_cast<float>(rows - 1), 0});
}

void ConfigureGridPositions::ConfigurePosition(Engine::GameObject* item) {
    if (item == nullptr) return;
    if (_listCell.empty()) {
        Engine::Log::Warning("[ConfigureGridPositions] No cells: the grid is not set up or empty", this);
        return;
    }
    const Engine::Vector2 cell = _listCell[static_cast<std::size_t>(_currentIndex)];
    item->transform().SetLocalPosition({cell.x, cell.y, 0});
    // Wraps right after use, so the index is valid for the next call: with 6 cells, 5 is followed
    // by 0.
    if (++_currentIndex >= static_cast<int>(_listCell.size())) _currentIndex = 0;
}

void ConfigureGridPositions::ShuffleListPositions() {
    // The cursor stays put, so shuffle before a pass begins if each cell is to be used once in it.
    Quen::CoreFramework::UtilsModule::Extensions::ArrayExtension::Shuffle(_listCell);
}

void ConfigureGridPositions::Dispose() {
    _listCell.clear();
    _currentIndex = 0;
}

}  // namespace TransformModule::PositionDisplacement::TransformPositionConfigurators
