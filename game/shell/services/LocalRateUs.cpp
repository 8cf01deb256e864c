/*
 * On waking it replaces whichever IRateUs was current, so with several in a run the last to wake
 * is the one found.
 */
#include "game/shell/services/LocalRateUs.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/services/CurrentInstance.h"

namespace Curova::Shell {

void LocalRateUs::Reflect(Engine::TypeBuilder<LocalRateUs>& t) {
    t.Base<IRateUs>();
}

void LocalRateUs::Awake() {
    CurrentInstance<IRateUs>::Set(*this);
    Engine::DontDestroyOnLoad(gameObject());
}

}  // namespace Curova::Shell
