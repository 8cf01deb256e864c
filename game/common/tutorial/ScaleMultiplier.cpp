/*
 * Sets an object's local scale from a default size and a stored multiplier; changing the
 * multiplier resizes nothing until SetScale is next called.
 */
#include "game/common/tutorial/ScaleMultiplier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Tutorial::Scalers {

void ScaleMultiplier::Reflect(Engine::TypeBuilder<ScaleMultiplier>& t) {
    t.Field("_defaultTargetScale", &ScaleMultiplier::_defaultTargetScale)
        .Field("_multipliedValued", &ScaleMultiplier::_multipliedValued)
        .Method("SetMultiplie", &ScaleMultiplier::SetMultiplie)
        .Method("SetScale", &ScaleMultiplier::SetScale);
}

void ScaleMultiplier::SetScale(Engine::GameObject* target) {
    if (target == nullptr) return;
    // Computed from the default and not from the object's present scale, so repeated calls do not
    // compound: multiplier 1.5 with default (2, 1) gives (3, 1.5, 0).
    target->transform().SetLocalScale(
        {_multipliedValued * _defaultTargetScale.x, _multipliedValued * _defaultTargetScale.y, 0});
}

}  // namespace Curova::Tutorial::Scalers
