/*
 * Sets the engine's sleep timeout on waking; nothing here resets it.
 */
#include "game/common/aspect/ScreenSleepBlocker.h"

#include "engine/core/Screen.h"

namespace Curova::Utils {

void ScreenSleepBlocker::Awake() { Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep); }

}  // namespace Curova::Utils
