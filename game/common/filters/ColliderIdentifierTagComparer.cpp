/*
 * Turns a collider into a yes or no by comparing the identifiers on its object with the accepted
 * ones. SetCondition stores the answer, which stands until the next SetCondition or ResetFilter.
 */
#include "game/common/filters/ColliderIdentifierTagComparer.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/task_based/ObjectIdentifier.h"

namespace Curova::Filters {

void ColliderIdentifierTagComparer::Reflect(Engine::TypeBuilder<ColliderIdentifierTagComparer>& t) {
    t.Field("_identifierData", &ColliderIdentifierTagComparer::_identifierData)
        .Method("SetCondition", &ColliderIdentifierTagComparer::SetCondition)
        .Method("ResetFilter", &ColliderIdentifierTagComparer::ResetFilter);
}

void ColliderIdentifierTagComparer::SetCondition(Engine::Physics2D::Collider2D* collider) {
    const auto* identifier =
        collider != nullptr ? collider->gameObject().GetComponent<TaskBasedGameplayFramework::CoreModule::IObjectIdentifier>() : nullptr;
    // Each call replaces the earlier answer, so a null collider or an object without an identifier
    // also revokes a pass.
    _isConditionPassed = identifier != nullptr && _identifierData.Compare(identifier->Identifiers());
}

void ColliderIdentifierTagComparer::SetIdentifier(const TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData& data) {
    // The stored answer is not worked out again; the new selection counts from the next
    // SetCondition.
    _identifierData.SetSelectedIdentifiers(data.SelectedIdentifiers());
}

}  // namespace Curova::Filters
