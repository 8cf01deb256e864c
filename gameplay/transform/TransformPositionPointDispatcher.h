#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement {

// DispatchPoint raises _pointDispatched with the world (x, y) of _selfTransform (nothing for none).
class TransformPositionPointDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<TransformPositionPointDispatcher>& t);

    void DispatchPoint();

private:
    Engine::Ref<Engine::Transform> _selfTransform;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _pointDispatched;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
