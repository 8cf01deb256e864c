/*
 * Deals a list of points out to objects in turn, using an index that is checked before each use
 * rather than wrapped after it. ConfigurePosition advances the index, Dispose rewinds it, and
 * ShuffleListPositions reorders the points beneath it.
 */
#include "gameplay/transform/ConfigurePositionByPoints.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "framework/utils_module/ArrayExtension.h"

namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators {

void ConfigurePositionByPoints::Reflect(Engine::TypeBuilder<ConfigurePositionByPoints>& t) {
    t.Field("_isLocal", &ConfigurePositionByPoints::_isLocal)
        .Field("_positionPoints", &ConfigurePositionByPoints::_positionPoints)
        .Field("_currentPointId", &ConfigurePositionByPoints::_currentPointId)
        .Method("ConfigurePosition", &ConfigurePositionByPoints::ConfigurePosition)
        .Method("Dispose", &ConfigurePositionByPoints::Dispose)
        .Method("ShuffleListPositions", &ConfigurePositionByPoints::ShuffleListPositions);
}

void ConfigurePositionByPoints::ConfigurePosition(Engine::GameObject* item) {
    if (item == nullptr) return;
    if (_positionPoints.empty()) {
        Engine::Log::Warning("[ConfigurePositionByPoints] No points to put objects at", this);
        return;
    }
    // Covers the step past the last point as well as an out-of-range index set through the
    // reflected field. With 3 points the index runs 0, 1, 2, then 3 becomes 0 here.
    if (_currentPointId < 0 || _currentPointId >= static_cast<int>(_positionPoints.size()))
        _currentPointId = 0;
    const Engine::Vector3 point = _positionPoints[static_cast<std::size_t>(_currentPointId)];
    if (_isLocal) {
        item->transform().SetLocalPosition(point);
    } else {
        item->transform().SetPosition(point);
    }
    ++_currentPointId;
}

void ConfigurePositionByPoints::ShuffleListPositions() {
    // Reorders the stored list itself and leaves the index alone; the earlier order is not kept,
    // and Dispose does not bring it back.
    Quen::CoreFramework::UtilsModule::Extensions::ArrayExtension::Shuffle(_positionPoints);
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators
