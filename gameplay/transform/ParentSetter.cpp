/*
 * Reparents the object passed to SetParent and ignores a null one; the parent itself goes
 * unchecked, because having none is a valid request.
 */
#include "gameplay/transform/ParentSetter.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::ParentSetterConfigure {

void ParentSetter::Reflect(Engine::TypeBuilder<ParentSetter>& t) {
    t.Field("_parentTransform", &ParentSetter::_parentTransform)
        .Method("SetParent", &ParentSetter::SetParent);
}

void ParentSetter::SetParent(Engine::GameObject* item) {
    if (item != nullptr) item->transform().SetParent(_parentTransform.Get(), true);
}

}  // namespace CoreFramework::TransformModule::ParentSetterConfigure
