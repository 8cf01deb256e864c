#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "framework/filters/IFilterBehaviour.h"
#include "gameplay/drag/IEndDragBehaviour.h"
#include "gameplay/tap/PositionGate.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::DragModule {

// The end of a drag: when _filter permits, raises _dragEnd with the position converted by
// _valueTransferer (see PassPosition).
class EndDrag : public Engine::Behaviour, public IEndDragBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<EndDrag>& t);

    void End(Engine::Vector2 targetPosition) override;

private:
    Engine::Ref<CoreFramework::FiltersModule::IFilterBehaviour> _filter;
    Engine::Ref<CoreFramework::TapModule::Vector2Transferer> _valueTransferer;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _dragEnd;
};

}  // namespace CoreFramework::DragModule
