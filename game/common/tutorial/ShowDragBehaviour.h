#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/tutorial/IShowBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace HintFramework::CoreModule::DragHint {
class DragHintPositionsSetter;
}

namespace Curova::Tutorial::Hint {

// Shows a drag hint: its position setter hands out the stored start position.
class ShowDragBehaviour : public Engine::Behaviour, public IShowBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<ShowDragBehaviour>& t);

    void Show() override;
    void DispatchPosition() { Show(); }

private:
    Engine::Ref<HintFramework::CoreModule::DragHint::DragHintPositionsSetter> _positionSetter;
};

}  // namespace Curova::Tutorial::Hint
