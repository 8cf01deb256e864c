/*
 * Ties each rate-us class to the text name by which scenes and assets refer to it, such as
 * "Curova.Rate.RateStar" in a component's type. The names are part of the content format: a C++
 * class can be renamed freely, but a changed string here no longer matches content that uses the
 * old one.
 */
#include "parents/rate/RateTypes.h"

#include "engine/data/TypeRegistry.h"
#include "parents/rate/RateBonusDataConfig.h"
#include "parents/rate/RateBonusJsonDownloader.h"
#include "parents/rate/RateConfiguration.h"
#include "parents/rate/RateIncrementEnterGame.h"
#include "parents/rate/RateStar.h"
#include "parents/rate/RateUs.h"
#include "parents/rate/RateUsBonusVersion.h"
#include "parents/rate/RateUsGateForPlaxi.h"
#include "parents/rate/ReviewRateUsBonusPopup.h"
#include "parents/rate/StandartRateUs.h"
#include "parents/rate/StandartRateUsGate.h"

namespace Curova::Rate {

void RegisterRateTypes(Engine::TypeRegistry& registry) {
    registry.Register<RateConfiguration>("Curova.Rate.RateConfiguration");
    registry.Register<RateBonusDataConfig>("Curova.Rate.RateBonusDataConfig");
    registry.Register<RateBonusJsonDownloader>("Curova.Rate.RateBonusJsonDownloader");
    // RateUs leaves CanShowRatePopUpAsync pure, so no object of this type can be made; a scene has
    // to name a variant.
    registry.Register<RateUs>("Curova.Rate.RateUs");
    registry.Register<StandartRateUs>("Curova.Rate.StandartRateUs");
    registry.Register<RateUsBonusVersion>("Curova.Rate.RateUsBonusVersion");
    registry.Register<ReviewRateUsBonusPopup>("Curova.Rate.ReviewRateUsBonusPopup");
    registry.Register<RateIncrementEnterGame>("Curova.Rate.RateIncrementEnterGame");
    registry.Register<RateStar>("Curova.Rate.RateStar");
    registry.Register<StandartRateUsGate>("Curova.Rate.StandartRateUsGate");
    // Lives in another namespace than the rest, and its content name follows that namespace.
    registry.Register<Runtime::Plaxi::RateUsGateForPlaxi>("Runtime.Plaxi.RateUsGateForPlaxi");
}

}  // namespace Curova::Rate
