#pragma once

#include "engine/delegates/Delegate.h"
#include "engine/json/JsonContext.h"

namespace External::WV::Ads {

// The moments of an ad's life as analytics records {"eventName", "parameters", "sandbox"}.
class IAdsAnalytics {
public:
    virtual ~IAdsAnalytics() = default;

    // Each record, synchronously, to the subscribers in the order they subscribed.
    virtual Engine::Delegate<const Engine::Text::JsonNode&>& OnAdsAnalyticsEvent() = 0;
    virtual void OnBannerAdsShown() = 0;
    virtual void OnBannerAdsTap() = 0;
    virtual void ResetBannerCounter() = 0;
    virtual void OnInterstitialShow() = 0;
    virtual void OnInterstitialTap() = 0;
    virtual void ResetInterstitialCounter() = 0;
    virtual void OnRewardedShow() = 0;
    virtual void OnRewardedTap() = 0;
    virtual void ResetRewardedCounter() = 0;
    virtual void OnRewardedInterstitialShow() = 0;
    virtual void OnRewardedInterstitialTap() = 0;
    virtual void ResetRewardedInterstitialCounter() = 0;
    virtual void SetInGameplay(bool inGameplay) = 0;
};

}  // namespace External::WV::Ads
