#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "framework/filters/IFilterBehaviour.h"
#include "gameplay/physics/ITriggerExitBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::PhysicsModule::Triggers {

// Lets a collider leaving a trigger through: Exit first raises _conditionSettingEvent with the collider (so
// that condition filters wired to it capture it, whatever they answer), then raises _exited with it when
// every filter permits (see FiltersPermit).
class TriggerExit : public Engine::Behaviour, public ITriggerExitBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<TriggerExit>& t);

    void Exit(Engine::Physics2D::Collider2D* collider) override;

private:
    std::vector<Engine::Ref<FiltersModule::IFilterBehaviour>> _filters;
    EngineExtensionsModule::InspectorEventExtensions::InspectorCollider2DEvent _conditionSettingEvent;
    EngineExtensionsModule::InspectorEventExtensions::InspectorCollider2DEvent _exited;
};

}  // namespace CoreFramework::PhysicsModule::Triggers
