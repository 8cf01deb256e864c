/*
 * Copies a configured selection of identifiers onto whatever object is passed in; the selection is
 * a reflected field and SetIdentifier is reflected by name beside it.
 */
#include "game/common/components/IdentifierSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/ObjectIdentifier.h"

namespace Curova::Common {

void IdentifierSetter::Reflect(Engine::TypeBuilder<IdentifierSetter>& t) {
    t.Field("_identifiersData", &IdentifierSetter::_identifiersData).Method("SetIdentifier", &IdentifierSetter::SetIdentifier);
}

void IdentifierSetter::SetIdentifier(Engine::GameObject* target) {
    if (target == nullptr) return;
    auto* identifier = target->GetComponent<TaskBasedGameplayFramework::CoreModule::ObjectIdentifier>();
    // An object without the component is left unchanged and logged by name, while a null target
    // above returns silently.
    if (identifier == nullptr) {
        Engine::Log::Warning("[IdentifierSetter] " + target->name() + " has no object identifier", this);
        return;
    }
    identifier->IdentifiersData().SetSelectedIdentifiers(_identifiersData.SelectedIdentifiers());
}

}  // namespace Curova::Common
