#include "game/common/aspect/ActionByRatio.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "game/common/aspect/ScreenRatio.h"

namespace Curova::Utils::AspectRatio {

void ActionByRatio::Reflect(Engine::TypeBuilder<ActionByRatio>& t) {
    t.Field("_lowRatioEvent", &ActionByRatio::_lowRatioEvent).Field("_highRatioEvent", &ActionByRatio::_highRatioEvent);
}

void ActionByRatio::Awake() {
    if (ScreenRatio::IsLowRatio()) {
        _lowRatioEvent.Invoke();
    } else {
        _highRatioEvent.Invoke();
    }
}

}  // namespace Curova::Utils::AspectRatio
