#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "framework/filters/IFilterBehaviour.h"
#include "gameplay/drag/IDragBehaviour.h"
#include "gameplay/tap/PositionGate.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::DragModule {

// A move of a drag: when _filter permits, raises _dragging with the position converted by
// _valueTransferer (see PassPosition).
class Drag : public Engine::Behaviour, public IDragBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<Drag>& t);

    void Dragging(Engine::Vector2 targetPosition) override;

private:
    Engine::Ref<CoreFramework::FiltersModule::IFilterBehaviour> _filter;
    Engine::Ref<CoreFramework::TapModule::Vector2Transferer> _valueTransferer;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _dragging;
};

}  // namespace CoreFramework::DragModule
