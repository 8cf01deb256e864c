#include "game/common/aspect/HighAspectFilter.h"

#include "engine/data/TypeBuilder.h"
#include "game/common/aspect/ScreenRatio.h"

namespace Curova::Utils::AspectRatio {

void HighAspectFilter::Reflect(Engine::TypeBuilder<HighAspectFilter>& t) {
    t.Base<CoreFramework::FiltersModule::IFilterBehaviour>();
}

void HighAspectFilter::Awake() { _lowRatio = ScreenRatio::IsLowRatio(); }

}  // namespace Curova::Utils::AspectRatio
