#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "framework/behaviours/ISwipeBehaviour.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "framework/filters/IConditionFilterBehaviour.h"
#include "framework/utils_module/IValueTransferer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::CommonBehaviourModule::Swipe {

// A swipe that starts on a scene object: at the press it converts the screen position to a world
// point with _screenToWorld and takes the object of the front collider on _layers there; at the
// release it raises _swiped with that object and the unit direction, when _filter permits and an
// object was hit. Without its filter or transferer it logs an error and raises nothing.
class SwipeObjectDetector : public Engine::Behaviour, public ISwipeBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<SwipeObjectDetector>& t);

    void BeginSwipe(Engine::Vector2 swipePosition) override;
    void EndSwipe(Engine::Vector2 swipePosition) override;

private:
    Engine::Ref<FiltersModule::IConditionFilterBehaviour<Engine::Vector2>> _filter;
    Engine::Ref<
        Quen::CoreFramework::UtilsModule::Transferers::IValueTransferer<Engine::Vector2, Engine::Vector2>>
        _screenToWorld;
    Engine::LayerMask _layers = -1;
    EngineExtensionsModule::InspectorEventExtensions::InspectorSceneObjectVector2Event _swiped;
    Engine::Vector2 _startPosition;
    Engine::Ref<Engine::GameObject> _swipedObject;
};

}  // namespace CoreFramework::CommonBehaviourModule::Swipe
