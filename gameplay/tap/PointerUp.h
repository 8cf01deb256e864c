#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "framework/filters/IFilterBehaviour.h"
#include "gameplay/tap/IPointUpBehaviour.h"
#include "gameplay/tap/PositionGate.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TapModule {

// A release (its event keeps the press's name): when _filter permits, raises _pointingDown with the position
// converted by _valueTransferer (see PassPosition).
class PointerUp : public Engine::Behaviour, public CoreFramework::TapModule::IPointUpBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<PointerUp>& t);

    void PointingUp(Engine::Vector2 targetPosition) override;

private:
    Engine::Ref<CoreFramework::FiltersModule::IFilterBehaviour> _filter;
    Engine::Ref<CoreFramework::TapModule::Vector2Transferer> _valueTransferer;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _pointingDown;
};

}  // namespace TapModule
