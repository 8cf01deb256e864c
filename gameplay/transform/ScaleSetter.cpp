/*
 * Writes one authored scale onto the object or transform it is passed; the object overload only
 * finds the transform and hands on to the other.
 */
#include "gameplay/transform/ScaleSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::Scaling {

void ScaleSetter::Reflect(Engine::TypeBuilder<ScaleSetter>& t) {
    // Both overloads share one name, so each cast picks the one to register.
    t.Field("_scale", &ScaleSetter::_scale)
        .Method("SetScale", static_cast<void (ScaleSetter::*)(Engine::GameObject*)>(&ScaleSetter::SetScale))
        .Method("SetScale", static_cast<void (ScaleSetter::*)(Engine::Transform*)>(&ScaleSetter::SetScale));
}

void ScaleSetter::SetScale(Engine::GameObject* target) {
    if (target != nullptr) SetScale(&target->transform());
}

void ScaleSetter::SetScale(Engine::Transform* target) {
    if (target != nullptr) target->SetLocalScale(_scale);
}

}  // namespace CoreFramework::TransformModule::Scaling
