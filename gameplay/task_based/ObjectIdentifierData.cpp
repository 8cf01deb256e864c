/*
 * Binds the catalogue's class name and type list to authored fields. Reordering the authored list
 * changes the meaning of masks already stored.
 */
#include "gameplay/task_based/ObjectIdentifierData.h"

#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

void ObjectIdentifierData::Reflect(Engine::TypeBuilder<ObjectIdentifierData>& t) {
    t.Field("_typeObjectClass", &ObjectIdentifierData::_typeObjectClass)
        .Field("_objectTypes", &ObjectIdentifierData::_objectTypes);
}

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
