#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/web/ads/IAdsAnalytics.h"

namespace External::WV::Ads {

// Ads analytics records for banners, interstitials, rewarded and rewarded interstitial ads, with
// tap counters per kind kept in memory. Banner records tell where the ad was seen: "menu" when
// the active scene is one of the menu scenes (or, with no menu scenes given, when not in
// gameplay), else "gameplay". Main thread only.
class AdsAnalytics final : public IAdsAnalytics {
public:
    // Without `isSandbox` an error is logged and every record carries a null "sandbox".
    AdsAnalytics(std::vector<std::string> menuSceneNames, std::optional<bool> isSandbox);

    Engine::Delegate<const Engine::Text::JsonNode&>& OnAdsAnalyticsEvent() override { return _onAdsAnalyticsEvent; }
    void OnBannerAdsShown() override;
    void OnBannerAdsTap() override;
    void ResetBannerCounter() override { _afterReloadBannerTapCounter = 0; }
    void OnInterstitialShow() override { Raise("ad_interstitial_shown", Engine::Text::JsonNode::object()); }
    void OnInterstitialTap() override { RaiseTap("ad_interstitial_tap", _afterReloadInterstitialTapCounter); }
    void ResetInterstitialCounter() override { _afterReloadInterstitialTapCounter = 0; }
    void OnRewardedShow() override { Raise("ad_rewarded_shown", Engine::Text::JsonNode::object()); }
    void OnRewardedTap() override { RaiseTap("ad_rewarded_tap", _afterReloadRewardedTapCounter); }
    void ResetRewardedCounter() override { _afterReloadRewardedTapCounter = 0; }
    void OnRewardedInterstitialShow() override {
        Raise("ad_rewarded_interstitial_shown", Engine::Text::JsonNode::object());
    }
    void OnRewardedInterstitialTap() override {
        RaiseTap("ad_rewarded_interstitial_tap", _afterReloadRewrdedInterstitialTapCounter);
    }
    void ResetRewardedInterstitialCounter() override { _afterReloadRewrdedInterstitialTapCounter = 0; }
    void SetInGameplay(bool inGameplay) override { _inGameplay = inGameplay; }

private:
    std::string Where() const;
    void RaiseTap(const char* eventName, int& counter);
    void Raise(const char* eventName, Engine::Text::JsonNode parameters);

    std::vector<std::string> _menuSceneNames;
    std::optional<bool> _isSandbox;
    bool _inGameplay = false;
    int _afterReloadBannerTapCounter = 0;
    int _afterReloadInterstitialTapCounter = 0;
    int _afterReloadRewardedTapCounter = 0;
    int _afterReloadRewrdedInterstitialTapCounter = 0;
    Engine::Delegate<const Engine::Text::JsonNode&> _onAdsAnalyticsEvent;
};

}  // namespace External::WV::Ads
