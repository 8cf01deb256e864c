#pragma once

#include "engine/core/Behaviour.h"
#include "framework/filters/IConditionFilterBehaviour.h"
#include "gameplay/task_based/IdentifiersData.h"

namespace Engine {
template <class T>
class TypeBuilder;
namespace Physics2D {
class Collider2D;
}
}  // namespace Engine

namespace Curova::Filters {

// Permits after SetCondition was handed a collider whose object carries an object identifier that
// _identifierData accepts (sharing an identifier number); ResetFilter forgets it.
class ColliderIdentifierTagComparer
    : public Engine::Behaviour,
      public CoreFramework::FiltersModule::IConditionFilterBehaviour<Engine::Physics2D::Collider2D*> {
public:
    static void Reflect(Engine::TypeBuilder<ColliderIdentifierTagComparer>& t);

    void SetCondition(Engine::Physics2D::Collider2D* collider) override;
    bool IsPermitted() override { return _isConditionPassed; }
    void ResetFilter() { _isConditionPassed = false; }
    // Takes over the other selection's selected identifiers.
    void SetIdentifier(const TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData& data);

private:
    TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData _identifierData;
    bool _isConditionPassed = false;
};

}  // namespace Curova::Filters
