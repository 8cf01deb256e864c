/*
 * Gives the int getter an event field of its own and installs it in the base class on waking.
 */
#include "game/common/prefs/IntPrefsGetter.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace Curova::Prefs {

void IntPrefsGetter::Reflect(Engine::TypeBuilder<IntPrefsGetter>& t) {
    t.Base<BasePrefsGetter<int>>().Field("_gettedIntValue", &IntPrefsGetter::_gettedIntValue);
}

void IntPrefsGetter::Awake() {
    // Replaces the event loaded as _gettedPrefsValue, whose listeners are then no longer called.
    SetGettedPrefsValue(_gettedIntValue);
}

}  // namespace Curova::Prefs
