#include "services/web/ads/AdsAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace External::WV::Ads {
namespace {

using Calls = std::function<void(AdsAnalytics&)>;

TEST(AdsAnalytics, RecordsCountersAndWhere) {
    Engine::Testing::TestWorld world;
    const std::string active = Engine::SceneManager::GetActiveScene().name();
    struct Case {
        const char* name;
        std::vector<std::string> menuScenes;
        std::optional<bool> sandbox;
        Calls calls;
        std::vector<std::string> records;
    } cases[] = {
        {"taps, a reset, a tap", {}, false,
         [](AdsAnalytics& a) { a.OnInterstitialTap(); a.OnInterstitialTap(); a.OnInterstitialTap(); a.ResetInterstitialCounter(); a.OnInterstitialTap(); },
         {R"({"eventName":"ad_interstitial_tap","parameters":{"tap_counter":1},"sandbox":false})",
          R"({"eventName":"ad_interstitial_tap","parameters":{"tap_counter":2},"sandbox":false})",
          R"({"eventName":"ad_interstitial_tap","parameters":{"tap_counter":3},"sandbox":false})",
          R"({"eventName":"ad_interstitial_tap","parameters":{"tap_counter":1},"sandbox":false})"}},
        {"separate counters per kind", {}, true,
         [](AdsAnalytics& a) { a.OnBannerAdsTap(); a.OnRewardedTap(); a.OnRewardedInterstitialTap(); a.OnBannerAdsTap(); },
         {R"({"eventName":"ad_banner_tap","parameters":{"where":"menu","tap_counter":1},"sandbox":true})",
          R"({"eventName":"ad_rewarded_tap","parameters":{"tap_counter":1},"sandbox":true})",
          R"({"eventName":"ad_rewarded_interstitial_tap","parameters":{"tap_counter":1},"sandbox":true})",
          R"({"eventName":"ad_banner_tap","parameters":{"where":"menu","tap_counter":2},"sandbox":true})"}},
        {"the active scene is a menu scene, even in gameplay", {"Other", active}, true,
         [](AdsAnalytics& a) { a.SetInGameplay(true); a.OnBannerAdsShown(); },
         {R"({"eventName":"ad_banner_shown","parameters":{"where":"menu"},"sandbox":true})"}},
        {"the active scene is no menu scene", {"Menu"}, true,
         [](AdsAnalytics& a) { a.OnBannerAdsShown(); },
         {R"({"eventName":"ad_banner_shown","parameters":{"where":"gameplay"},"sandbox":true})"}},
        {"no menu scenes: the gameplay flag decides", {}, true,
         [](AdsAnalytics& a) { a.OnBannerAdsShown(); a.SetInGameplay(true); a.OnBannerAdsShown(); },
         {R"({"eventName":"ad_banner_shown","parameters":{"where":"menu"},"sandbox":true})",
          R"({"eventName":"ad_banner_shown","parameters":{"where":"gameplay"},"sandbox":true})"}},
        {"shows have empty parameters; no sandbox flag", {}, std::nullopt,
         [](AdsAnalytics& a) { a.OnInterstitialShow(); a.OnRewardedShow(); a.OnRewardedInterstitialShow(); a.ResetBannerCounter(); },
         {R"({"eventName":"ad_interstitial_shown","parameters":{},"sandbox":null})",
          R"({"eventName":"ad_rewarded_shown","parameters":{},"sandbox":null})",
          R"({"eventName":"ad_rewarded_interstitial_shown","parameters":{},"sandbox":null})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::LogCapture log;
        AdsAnalytics analytics(c.menuScenes, c.sandbox);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "sandbox is not set in AdsAnalytics"), c.sandbox ? 0 : 1);
        std::vector<std::string> records;
        analytics.OnAdsAnalyticsEvent().Add(
            Engine::Listener<const Engine::Text::JsonNode&>::Of([&](const Engine::Text::JsonNode& r) { records.push_back(r.dump()); }));
        c.calls(analytics);
        EXPECT_EQ(records, c.records);
    }
}

}  // namespace
}  // namespace External::WV::Ads
