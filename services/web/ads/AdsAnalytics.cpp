#include "services/web/ads/AdsAnalytics.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"

namespace External::WV::Ads {

using Engine::Text::JsonNode;

AdsAnalytics::AdsAnalytics(std::vector<std::string> menuSceneNames, std::optional<bool> isSandbox)
    : _menuSceneNames(std::move(menuSceneNames)), _isSandbox(isSandbox) {
    if (!_isSandbox) Engine::Log::Error("sandbox is not set in AdsAnalytics");
}

void AdsAnalytics::OnBannerAdsShown() { Raise("ad_banner_shown", JsonNode{{"where", Where()}}); }

void AdsAnalytics::OnBannerAdsTap() {
    ++_afterReloadBannerTapCounter;
    JsonNode parameters = JsonNode::object();
    parameters["where"] = Where();
    parameters["tap_counter"] = _afterReloadBannerTapCounter;
    Raise("ad_banner_tap", std::move(parameters));
}

std::string AdsAnalytics::Where() const {
    if (_menuSceneNames.empty()) return _inGameplay ? "gameplay" : "menu";
    const std::string& active = Engine::SceneManager::GetActiveScene().name();
    return std::find(_menuSceneNames.begin(), _menuSceneNames.end(), active) != _menuSceneNames.end() ? "menu"
                                                                                                      : "gameplay";
}

void AdsAnalytics::RaiseTap(const char* eventName, int& counter) {
    ++counter;
    Raise(eventName, JsonNode{{"tap_counter", counter}});
}

void AdsAnalytics::Raise(const char* eventName, JsonNode parameters) {
    JsonNode record = JsonNode::object();
    record["eventName"] = eventName;
    record["parameters"] = std::move(parameters);
    record["sandbox"] = _isSandbox ? JsonNode(*_isSandbox) : JsonNode(nullptr);
    _onAdsAnalyticsEvent.Invoke(record);
}

}  // namespace External::WV::Ads
