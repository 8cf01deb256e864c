/*
 * Shows a drag hint by asking the assigned position setter to dispatch its start position.
 */
#include "game/common/tutorial/ShowDragBehaviour.h"

#include "engine/core/Log.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/hints/DragHintPositionsSetter.h"

namespace Curova::Tutorial::Hint {

void ShowDragBehaviour::Reflect(Engine::TypeBuilder<ShowDragBehaviour>& t) {
    t.Base<IShowBehaviour>()
        .Field("_positionSetter", &ShowDragBehaviour::_positionSetter)
        .Method("DispatchPosition", &ShowDragBehaviour::DispatchPosition)
        .Method("Show", &ShowDragBehaviour::Show);
}

void ShowDragBehaviour::Show() {
    auto* setter = _positionSetter.Get();
    // The setter reference can be empty, so it is tested before use; Show then logs a warning and
    // dispatches nothing.
    if (setter == nullptr) {
        Engine::Log::Warning("[ShowDragBehaviour] No position setter to show from", this);
        return;
    }
    setter->DispatchStartPosition();
}

}  // namespace Curova::Tutorial::Hint
