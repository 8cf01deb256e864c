/*
 * Builds a row of objects by remembering where the last one was put and adding a fixed step. The
 * remembered position doubles as the sign that no row has begun.
 */
#include "gameplay/transform/ConfigurePositionByDistance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators {

void ConfigurePositionByDistance::Reflect(Engine::TypeBuilder<ConfigurePositionByDistance>& t) {
    t.Field("_beginPosition", &ConfigurePositionByDistance::_beginPosition)
        .Field("_distancePosition", &ConfigurePositionByDistance::_distancePosition)
        .Method("ConfigurePosition", &ConfigurePositionByDistance::ConfigurePosition)
        .Method("Dispose", &ConfigurePositionByDistance::Dispose);
}

void ConfigurePositionByDistance::ConfigurePosition(Engine::GameObject* item) {
    if (item == nullptr) return;
    Engine::Transform& target = item->transform();
    // Exact comparison works here because negative infinity equals itself, and an ordinary finite
    // position cannot match it.
    if (_lastPosition.x == kNoPosition.x && _lastPosition.y == kNoPosition.y &&
        _lastPosition.z == kNoPosition.z) {
        target.SetPosition(_beginPosition);
        _lastPosition = _beginPosition;
        return;
    }
    // With begin (0, 0, 0) and distance (2, 0, 0), successive objects land at x = 0, 2, 4.
    target.SetPosition(_lastPosition + _distancePosition);
    _lastPosition = target.position();
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators
