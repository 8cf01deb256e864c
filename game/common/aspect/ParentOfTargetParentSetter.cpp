#include "game/common/aspect/ParentOfTargetParentSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Utils {

void ParentOfTargetParentSetter::Reflect(Engine::TypeBuilder<ParentOfTargetParentSetter>& t) {
    t.Field("_parentTransform", &ParentOfTargetParentSetter::_parentTransform)
        .Method("SetParent", &ParentOfTargetParentSetter::SetParent);
}

void ParentOfTargetParentSetter::SetParent(Engine::GameObject* item) {
    if (item == nullptr) return;
    Engine::Transform* itemParent = item->transform().parent();
    if (itemParent == nullptr) {
        Engine::Log::Warning("[ParentOfTargetParentSetter] " + item->name() + " has no parent to move", this);
        return;
    }
    itemParent->SetParent(_parentTransform.Get(), true);
}

}  // namespace Curova::Utils
