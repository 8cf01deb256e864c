#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/behaviours/SwipeFilterData.h"
#include "framework/filters/IConditionFilterBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::CommonBehaviourModule::Swipe::Filters {

// Permits a swipe released less than MaxSwipeDuration seconds (strictly, scaled time) after it
// began. Without its data it logs an error and refuses.
class SwipeFilterByDuration : public Engine::Behaviour,
                              public FiltersModule::IConditionFilterBehaviour<Engine::Vector2> {
public:
    static void Reflect(Engine::TypeBuilder<SwipeFilterByDuration>& t);

    // Notes the start time; the position is not used.
    void SetCondition(Engine::Vector2 condition) override;
    bool IsPermitted() override;

private:
    Engine::Ref<Data::SwipeFilterData> _swipeData;
    float _swipeStartTime = 0;
};

}  // namespace CoreFramework::CommonBehaviourModule::Swipe::Filters
