/*
 * Declares the gate between a raw click position and its listeners; it keeps no state from one
 * click to the next.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "framework/filters/IFilterBehaviour.h"
#include "gameplay/tap/IPointClickBehaviour.h"
#include "gameplay/tap/PositionGate.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TapModule {

// A click: when _filter permits, raises _onClickedOnPosition with the position converted by
// _valueTransferer (see PassPosition).
class PointerClick : public Engine::Behaviour, public IPointClickBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<PointerClick>& t);

    void ClickedOnPosition(Engine::Vector2 position) override;

private:
    // Asked again for every click, so toggling it takes effect at the next one.
    Engine::Ref<CoreFramework::FiltersModule::IFilterBehaviour> _filter;
    // Required even when no conversion is wanted, since an unset reference raises nothing instead
    // of passing the raw position.
    Engine::Ref<CoreFramework::TapModule::Vector2Transferer> _valueTransferer;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event
        _onClickedOnPosition;
};

}  // namespace CoreFramework::TapModule
