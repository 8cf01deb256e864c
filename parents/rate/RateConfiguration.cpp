/*
 * Serves the thresholds of the rate-us flow from serialized fields, choosing the store address by
 * platform and replacing a popup list of the wrong length with defaults.
 */
#include "parents/rate/RateConfiguration.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"

namespace Curova::Rate {
namespace {
// Used as a whole: 2, 8 and 16 runs for the first, second and third request.
constexpr std::array<int, 3> kDefaultPopupMinSession{2, 8, 16};
}

void RateConfiguration::Reflect(Engine::TypeBuilder<RateConfiguration>& t) {
    t.Base<IRateConfiguration>()
        .Field("_rateUrlIOS", &RateConfiguration::_rateUrlIOS)
        .Field("_rateUrlAndroid", &RateConfiguration::_rateUrlAndroid)
        .Field("_forStarMinSession", &RateConfiguration::_forStarMinSession)
        .Field("_forStarMinGameEnterAmount", &RateConfiguration::_forStarMinGameEnterAmount)
        .Field("_forPopupMinSession", &RateConfiguration::_forPopupMinSession)
        .Field("_maxNativeRateShowCount", &RateConfiguration::_maxNativeRateShowCount)
        .Field("_minGameEnterForSession", &RateConfiguration::_minGameEnterForSession)
        .Field("_forPopupMinGameEnterAmount", &RateConfiguration::_forPopupMinGameEnterAmount);
}

std::string RateConfiguration::StoreUrl() const {
    // Every platform other than Android gets the iOS address, the desktop included.
    return Engine::Application::platform() == Engine::RuntimePlatform::Android ? _rateUrlAndroid : _rateUrlIOS;
}

std::array<int, 3> RateConfiguration::ForPopupMinSession() const {
    // The list comes from data and can have any length, while callers get exactly three values.
    // Two entries such as 3 and 9 are not filled up: the error is logged and 2, 8, 16 returned.
    // With 3, 9, 20 those values are returned in that order.
    if (_forPopupMinSession.size() != 3) {
        Engine::Log::Error("[RateConfiguration] _forPopupMinSession needs three values: the defaults apply", this);
        return kDefaultPopupMinSession;
    }
    return {_forPopupMinSession[0], _forPopupMinSession[1], _forPopupMinSession[2]};
}

}  // namespace Curova::Rate
