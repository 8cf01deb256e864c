/*
 * Copies a position onto _selfTransform, either from an object passed in or from the stored
 * target. Both overloads end in PlaceAt, which alone decides between local and world.
 */
#include "game/common/motion/ConfigurePositionByTransform.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Common::TransformModule {

void ConfigurePositionByTransform::Reflect(Engine::TypeBuilder<ConfigurePositionByTransform>& t) {
    t.Field("_selfTransform", &ConfigurePositionByTransform::_selfTransform)
        .Field("_targetTransform", &ConfigurePositionByTransform::_targetTransform)
        .Field("_local", &ConfigurePositionByTransform::_local)
        .Method("ConfigurePosition", static_cast<void (ConfigurePositionByTransform::*)(Engine::GameObject*)>(
                                         &ConfigurePositionByTransform::ConfigurePosition))
        .Method("ConfigurePosition",
                static_cast<void (ConfigurePositionByTransform::*)()>(&ConfigurePositionByTransform::ConfigurePosition));
}

// The item is the place to go to and is not moved itself.
void ConfigurePositionByTransform::ConfigurePosition(Engine::GameObject* item) {
    if (item != nullptr) PlaceAt(item->transform());
}

void ConfigurePositionByTransform::ConfigurePosition() {
    if (const Engine::Transform* target = _targetTransform.Get()) PlaceAt(*target);
}

void ConfigurePositionByTransform::PlaceAt(const Engine::Transform& where) {
    Engine::Transform* self = _selfTransform.Get();
    if (self == nullptr) return;
    if (_local) {
        // The local numbers are copied as they are, so under different parents the two can end up
        // at different places in the world: local (1, 0, 0) below a parent at x 5 is world x 6,
        // below one at the origin x 1.
        self->SetLocalPosition(where.localPosition());
    } else {
        self->SetPosition(where.position());
    }
}

}  // namespace Curova::Common::TransformModule
