#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "gameplay/spawner/IPlaceChecker.h"
#include "gameplay/transform/ITransformPositionConfigurable.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace CoreFramework::SpawnerModule::PlacedObjects {

// Moves an object from candidate position to candidate position (up to _positionCount tries)
// until its shape overlaps no occupied place; when none is free it raises _notFindPlaceForObject
// and the object stays at the last position tried.
class PlacedObjectsToFreePosition : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<PlacedObjectsToFreePosition>& t);

    // `value` needs an IObjectShapeBounds component; without one (or without the checker or the
    // position configurator) an error names what is missing and nothing moves.
    void OnPlacedObject(Engine::GameObject* value);

private:
    int _positionCount = 0;
    Engine::Ref<IPlaceChecker> _occupiedPlacesChecker;
    Engine::Ref<TransformModule::PositionDisplacement::TransformPositionConfigurators::ITransformPositionConfigurable>
        _transformPositionConfigurable;
    EngineExtensionsModule::InspectorEventExtensions::InspectorSceneObjectEvent _notFindPlaceForObject;
};

}  // namespace CoreFramework::SpawnerModule::PlacedObjects
