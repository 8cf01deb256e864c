/*
 * Shows a tap hint by telling the referenced setter to dispatch its position; while that reference
 * is empty, a call logs a warning and does nothing else.
 */
#include "game/common/tutorial/ShowTapBehaviour.h"

#include "engine/core/Log.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/hints/TapHintPositionSetter.h"

namespace Curova::Tutorial::Hint {

void ShowTapBehaviour::Reflect(Engine::TypeBuilder<ShowTapBehaviour>& t) {
    t.Base<IShowBehaviour>()
        .Field("_positionSetter", &ShowTapBehaviour::_positionSetter)
        .Method("Show", &ShowTapBehaviour::Show);
}

void ShowTapBehaviour::Show() {
    auto* setter = _positionSetter.Get();
    // Returning here keeps the null pointer away from the call below.
    if (setter == nullptr) {
        Engine::Log::Warning("[ShowTapBehaviour] No position setter to show from", this);
        return;
    }
    setter->DispatchPosition();
}

}  // namespace Curova::Tutorial::Hint
