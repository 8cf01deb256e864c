/*
 * Binds each component class of this folder to the type string by which scene data names it. The
 * registry must have been through this function before a scene using these names is loaded, as the
 * filters' test fixture does.
 */
#include "game/common/filters/FiltersTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/common/filters/ColliderIdentifierTagComparer.h"
#include "game/common/filters/IndexFilter.h"
#include "game/common/filters/MultiFilter.h"
#include "game/common/filters/RandomFloatDispatcher.h"
#include "game/common/filters/RandomIndexDispatcher.h"
#include "game/common/filters/ScalerByCameraSize.h"
#include "game/common/filters/SequentialByScreenWidthPositionsConfigurator.h"
#include "game/common/filters/SinglePermittedFilter.h"
#include "game/common/filters/Vector2Transmitter.h"

namespace Curova::Filters {

void RegisterFiltersTypes(Engine::TypeRegistry& registry) {
    // These strings are matched against the type entries in scenes, so renaming a class or moving
    // its namespace must leave them as they are, or the scenes must change too.
    registry.Register<ColliderIdentifierTagComparer>("Curova.Filters.ColliderIdentifierTagComparer");
    registry.Register<IndexFilter>("Curova.Filters.IndexFilter");
    registry.Register<MultiFilter>("Curova.Filters.MultiFilter");
    registry.Register<Common::SinglePermittedFilter>("Curova.Common.SinglePermittedFilter");
    // The prefix is shared by the five helpers below; each full name is this text plus the class
    // name.
    const std::string ns = "Curova.EndPattern.";
    registry.Register<EndPattern::RandomFloatDispatcher>(ns + "RandomFloatDispatcher");
    registry.Register<EndPattern::RandomIndexDispatcher>(ns + "RandomIndexDispatcher");
    registry.Register<EndPattern::ScalerByCameraSize>(ns + "ScalerByCameraSize");
    registry.Register<EndPattern::Vector2Transmitter>(ns + "Vector2Transmitter");
    registry.Register<EndPattern::SequentialByScreenWidthPositionsConfigurator>(ns + "SequentialByScreenWidthPositionsConfigurator");
}

}  // namespace Curova::Filters
