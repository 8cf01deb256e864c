/*
 * Remembers the requested hint kind, raises an event so that listeners can prepare positions, and
 * then calls Show on whatever behaviour the provider offers.
 */
#include "game/common/tutorial/ShowHandler.h"

#include "engine/core/Log.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "game/common/tutorial/HintProvider.h"

namespace Curova::Tutorial::Hint {

void ShowHandler::Reflect(Engine::TypeBuilder<ShowHandler>& t) {
    t.Field("hintProvider", &ShowHandler::hintProvider)
        .Field("_configurePositions", &ShowHandler::_configurePositions)
        .Method("ShowDrag", &ShowHandler::ShowDrag)
        .Method("ShowTap", &ShowHandler::ShowTap)
        .Method("Show", &ShowHandler::Show)
        .Method("ShowCurrent", &ShowHandler::ShowCurrent);
}

void ShowHandler::Show(HintBehaviourType type) {
    if (type == HintBehaviourType::None) return;
    _current = type;
    _configurePositions.Invoke();
    ShowWithProvider();
}

void ShowHandler::ShowCurrent() {
    ShowWithProvider();
    // While None is still stored this second pass returns at once, so just the call above has run.
    // After a Drag the event is raised again and the behaviour is shown a second time.
    Show(_current);
}

void ShowHandler::ShowWithProvider() {
    HintProvider* provider = hintProvider.Get();
    // A null provider and a provider without a behaviour end in the same warning.
    IShowBehaviour* behaviour = provider != nullptr ? provider->ShowBehaviour() : nullptr;
    if (behaviour == nullptr) {
        Engine::Log::Warning("[ShowHandler] The hint provider has no show behaviour", this);
        return;
    }
    behaviour->Show();
}

}  // namespace Curova::Tutorial::Hint
