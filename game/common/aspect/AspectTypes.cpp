#include "game/common/aspect/AspectTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/common/aspect/ActionByRatio.h"
#include "game/common/aspect/AddressableInitializer.h"
#include "game/common/aspect/HighAspectFilter.h"
#include "game/common/aspect/ParentOfTargetParentSetter.h"
#include "game/common/aspect/ParentSetterByCollision.h"
#include "game/common/aspect/PositionerByRatio.h"
#include "game/common/aspect/RatioType.h"
#include "game/common/aspect/RectPositionerByRatio.h"
#include "game/common/aspect/RotatorByRatio.h"
#include "game/common/aspect/ScalerByRatio.h"
#include "game/common/aspect/ScreenSleepBlocker.h"

namespace Curova::Utils::AspectRatio {

void RegisterAspectTypes(Engine::TypeRegistry& registry) {
    registry.RegisterEnum<RatioType>({{"VGA", RatioType::VGA},
                                      {"HD", RatioType::HD},
                                      {"HD_PLUS", RatioType::HD_PLUS},
                                      {"RATIO_3X2", RatioType::RATIO_3X2}});
    const std::string ns = "Curova.Utils.AspectRatio.";
    registry.Register<PositionerByRatio>(ns + "PositionerByRatio");
    registry.Register<RectPositionerByRatio>(ns + "RectPositionerByRatio");
    registry.Register<RotatorByRatio>(ns + "RotatorByRatio");
    registry.Register<ScalerByRatio>(ns + "ScalerByRatio");
    registry.Register<HighAspectFilter>(ns + "HighAspectFilter");
    registry.Register<ActionByRatio>(ns + "ActionByRatio");
    registry.Register<AddressableInitializer>("Curova.Utils.AddressableInitializer");
    registry.Register<ParentOfTargetParentSetter>("Curova.Utils.ParentOfTargetParentSetter");
    registry.Register<ParentSetterByCollision>("Curova.Utils.ParentSetterByCollision");
    registry.Register<ScreenSleepBlocker>("Curova.Utils.ScreenSleepBlocker");
}

}  // namespace Curova::Utils::AspectRatio
