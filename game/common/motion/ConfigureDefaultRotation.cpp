/*
 * Turns each object it is given to one stored rotation. Despite its name, ConfigurePosition leaves
 * the position alone, and SetDefaultPosition, also registered here, takes angles.
 */
#include "game/common/motion/ConfigureDefaultRotation.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Common::TransformModule {

void ConfigureDefaultRotation::Reflect(Engine::TypeBuilder<ConfigureDefaultRotation>& t) {
    t.Field("_defaultRotation", &ConfigureDefaultRotation::_defaultRotation)
        .Field("_local", &ConfigureDefaultRotation::_local)
        .Method("ConfigurePosition", &ConfigureDefaultRotation::ConfigurePosition)
        .Method("SetDefaultPosition", &ConfigureDefaultRotation::SetDefaultPosition)
        .Method("Dispose", &ConfigureDefaultRotation::Dispose);
}

void ConfigureDefaultRotation::ConfigurePosition(Engine::GameObject* item) {
    if (item == nullptr) return;
    // The two differ only under a turned parent: local angles add to the parent's turn, world
    // angles are reached in spite of it.
    if (_local) {
        item->transform().SetLocalEulerAngles(_defaultRotation);
    } else {
        item->transform().SetEulerAngles(_defaultRotation);
    }
}

}  // namespace Curova::Common::TransformModule
