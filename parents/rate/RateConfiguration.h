#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "parents/rate/IRateConfiguration.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Rate {

// The rate-us thresholds and store addresses, a content asset
// ("settings/RateConfiguration.asset.json"). The store address is the Android one on Android and
// the Apple one everywhere else.
class RateConfiguration final : public Engine::DataAsset, public IRateConfiguration {
public:
    static constexpr const char* kPath = "settings/RateConfiguration.asset.json";
    static void Reflect(Engine::TypeBuilder<RateConfiguration>& t);

    std::string StoreUrl() const override;
    int ForStarMinSession() const override { return _forStarMinSession; }
    // The three thresholds; the defaults, with an error, when content lists another number.
    std::array<int, 3> ForPopupMinSession() const override;
    int MaxNativeRateShowCount() const override { return _maxNativeRateShowCount; }
    int MinGameEnterForSession() const override { return _minGameEnterForSession; }
    int ForPopupMinGameEnterAmount() const override { return _forPopupMinGameEnterAmount; }
    int ForStarMinGameEnterAmount() const override { return _forStarMinGameEnterAmount; }

private:
    std::string _rateUrlIOS;
    std::string _rateUrlAndroid;
    int _forStarMinSession = 2;
    int _forStarMinGameEnterAmount = 1;
    std::vector<int> _forPopupMinSession{2, 8, 16};
    int _maxNativeRateShowCount = 4;
    int _minGameEnterForSession = 1;
    int _forPopupMinGameEnterAmount = 2;
};

}  // namespace Curova::Rate
