#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/behaviours/ISwipeBehaviour.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "framework/filters/IConditionFilterBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::CommonBehaviourModule::Swipe {

// Raises _swiped with the unit direction from press to release (zero when they are within 1e-5)
// when _filter, given the press position, permits at release. Without a filter it logs an error
// and raises nothing.
class SwipeDetector : public Engine::Behaviour, public ISwipeBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<SwipeDetector>& t);

    void BeginSwipe(Engine::Vector2 swipePosition) override;
    void EndSwipe(Engine::Vector2 swipePosition) override;

private:
    Engine::Ref<FiltersModule::IConditionFilterBehaviour<Engine::Vector2>> _filter;
    EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _swiped;
    Engine::Vector2 _startPosition;
};

}  // namespace CoreFramework::CommonBehaviourModule::Swipe
