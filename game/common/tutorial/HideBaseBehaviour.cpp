/*
 * Runs the action assigned in the scene when the hint is to be hidden, reachable through
 * IHideBehaviour or by its reflected name. Without an action it logs a warning and does nothing
 * more.
 */
#include "game/common/tutorial/HideBaseBehaviour.h"

#include "engine/core/Log.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "framework/actions/IAction.h"

namespace Curova::Tutorial::Hint {

void HideBaseBehaviour::Reflect(Engine::TypeBuilder<HideBaseBehaviour>& t) {
    t.Base<IHideBehaviour>()
        .Field("_hideAction", &HideBaseBehaviour::_hideAction)
        .Method("Hide", &HideBaseBehaviour::Hide);
}

void HideBaseBehaviour::Hide() {
    auto* action = _hideAction.Get();
    if (action == nullptr) {
        Engine::Log::Warning("[HideBaseBehaviour] No hide action", this);
        return;
    }
    action->DoAction();
}

}  // namespace Curova::Tutorial::Hint
