/*
 * Exposes the component's nested identifier record as one authored field, so the identifiers it
 * reports can come from scene data.
 */
#include "gameplay/task_based/ObjectIdentifier.h"

#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::CoreModule {

void ObjectIdentifier::Reflect(Engine::TypeBuilder<ObjectIdentifier>& t) {
    t.Base<IObjectIdentifier>().Field("_identifiersData", &ObjectIdentifier::_identifiersData);
}

}  // namespace TaskBasedGameplayFramework::CoreModule
