/*
 * Declares the gate that filters and converts press positions. It sits in the top-level TapModule
 * namespace, which agrees with its registered name "TapModule.PointerDown"; code inside
 * CoreFramework::TapModule must therefore write ::TapModule::PointerDown to reach it.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "framework/filters/IFilterBehaviour.h"
#include "gameplay/tap/IPointDownBehaviour.h"
#include "gameplay/tap/PositionGate.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TapModule {

// A press: when _filter permits, raises _pointingDown with the position converted by
// _valueTransferer (see PassPosition).
class PointerDown : public Engine::Behaviour, public CoreFramework::TapModule::IPointDownBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<PointerDown>& t);

    void PointingDown(Engine::Vector2 targetPosition) override;

private:
    // Must be set: a missing filter counts as an error, not as permission.
    Engine::Ref<CoreFramework::FiltersModule::IFilterBehaviour> _filter;
    Engine::Ref<CoreFramework::TapModule::Vector2Transferer> _valueTransferer;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _pointingDown;
};

}  // namespace TapModule
