/*
 * Binds the two authored values to their data names; _currentSpeed is not registered, so data
 * cannot set it through Reflect.
 */
#include "gameplay/transform/MovementData.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement::Datas {

void MovementData::Reflect(Engine::TypeBuilder<MovementData>& t) {
    t.Field("_direction", &MovementData::_direction).Field("_speed", &MovementData::_speed);
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Datas
