#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "framework/filters/IConditionFilterBehaviour.h"

namespace CoreFramework::FiltersModule {

// Permits when the last collider handed over belongs to an object tagged _targetTag (false before
// the first condition, and for none).
class ColliderTagComparer : public Engine::Behaviour,
                            public IConditionFilterBehaviour<Engine::Physics2D::Collider2D*> {
public:
    static void Reflect(Engine::TypeBuilder<ColliderTagComparer>& t) {
        t.Field("_targetTag", &ColliderTagComparer::_targetTag)
            .Method("SetCondition", &ColliderTagComparer::SetCondition);
    }

    void SetCondition(Engine::Physics2D::Collider2D* condition) override {
        _isConditionPassed = condition != nullptr && condition->CompareTag(_targetTag);
    }
    bool IsPermitted() override { return _isConditionPassed; }

private:
    std::string _targetTag;
    bool _isConditionPassed = false;
};

}  // namespace CoreFramework::FiltersModule
