#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "framework/filters/IFilterBehaviour.h"
#include "gameplay/drag/IBeginDragBehaviour.h"
#include "gameplay/tap/PositionGate.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::DragModule {

// The start of a drag: when _filter permits, raises _dragBegin with the position converted by
// _valueTransferer (see PassPosition).
class BeginDrag : public Engine::Behaviour, public IBeginDragBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<BeginDrag>& t);

    void Begin(Engine::Vector2 targetPosition) override;

private:
    Engine::Ref<CoreFramework::FiltersModule::IFilterBehaviour> _filter;
    Engine::Ref<CoreFramework::TapModule::Vector2Transferer> _valueTransferer;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _dragBegin;
};

}  // namespace CoreFramework::DragModule
