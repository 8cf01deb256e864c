/*
 * Passes a hide request from the scene to the hide behaviour currently chosen in the provider.
 */
#include "game/common/tutorial/HideHandler.h"

#include "engine/core/Log.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "game/common/tutorial/HintProvider.h"

namespace Curova::Tutorial::Hint {

void HideHandler::Reflect(Engine::TypeBuilder<HideHandler>& t) {
    t.Field("hintProvider", &HideHandler::hintProvider).Method("HideHint", &HideHandler::HideHint);
}

void HideHandler::HideHint() {
    HintProvider* provider = hintProvider.Get();
    // Asked for at every call, so a newly chosen kind counts from the next hide. A missing
    // provider ends in the same warning as a missing choice.
    IHideBehaviour* behaviour = provider != nullptr ? provider->HideBehaviour() : nullptr;
    if (behaviour == nullptr) {
        Engine::Log::Warning("[HideHandler] No hide behaviour chosen for the hint", this);
        return;
    }
    behaviour->Hide();
}

}  // namespace Curova::Tutorial::Hint
