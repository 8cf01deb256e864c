/*
 * Puts each object it is handed at one stored 2D position with z = 0, in local or world space as
 * the flag says. The position is read afresh on each call, so a change through the setters affects
 * only objects configured afterwards. Reflect publishes the fields and methods under their names.
 */
#include "gameplay/transform/ConfigureDefaultPositionSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators {

void ConfigureDefaultPositionSetter::Reflect(Engine::TypeBuilder<ConfigureDefaultPositionSetter>& t) {
    t.Field("_defaultPosition", &ConfigureDefaultPositionSetter::_defaultPosition)
        .Field("_local", &ConfigureDefaultPositionSetter::_local)
        .Method("ConfigurePosition", &ConfigureDefaultPositionSetter::ConfigurePosition)
        .Method("Dispose", &ConfigureDefaultPositionSetter::Dispose)
        .Method("SetDefaultPosition", &ConfigureDefaultPositionSetter::SetDefaultPosition)
        .Method("SetDefaultPositionX", &ConfigureDefaultPositionSetter::SetDefaultPositionX)
        .Method("SetDefaultPositionY", &ConfigureDefaultPositionSetter::SetDefaultPositionY);
}

void ConfigureDefaultPositionSetter::ConfigurePosition(Engine::GameObject* item) {
    if (item == nullptr) return;
    // The object's own depth is not kept: a default of (3, 4) puts it at (3, 4, 0).
    const Engine::Vector3 position(_defaultPosition.x, _defaultPosition.y, 0);
    if (_local) {
        item->transform().SetLocalPosition(position);
    } else {
        item->transform().SetPosition(position);
    }
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators
