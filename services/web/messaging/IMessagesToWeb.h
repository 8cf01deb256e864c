#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/json/JsonContext.h"

namespace External::WV::Data {
struct PromoGamesData;
}

namespace External::WV::Messaging {

// The game's messages to the placement page. Answers echo the "instance" and "reqId" of the last
// request of their kind (the empty text when there is none); the game's own messages carry the
// instance "plaxi". Fire-and-forget sends log a failure; awaitable ones fail with it. No send is
// retried, queued or timed out.
class IMessagesToWeb {
public:
    // App identifier and whether it is installed, in the page's order.
    using InstalledAppList = std::vector<std::pair<std::string, bool>>;

    virtual ~IMessagesToWeb() = default;

    // "data" with `data` (an object) as payload; answers the last "getData" once.
    virtual void SendData(Engine::Text::JsonNode data) = 0;
    // "close"; answers the last "close" until a close send has gone through.
    virtual Engine::Async::Task<> CloseAsync() = 0;
    // "timer" with the whole milliseconds of `elapsedTime`.
    virtual void SendLimitedTimer(std::chrono::duration<double> elapsedTime) = 0;
    virtual void AppFocus() = 0;
    // "svClose" with the last "openSubView"'s request id.
    virtual void SvCLose() = 0;
    virtual void RotationComplete() = 0;
    // Asks the page to open `placement`; true when the page closed it, false when it cancelled it
    // or `token` was cancelled. `openCallback` runs each time the page opens its browser for it.
    virtual Engine::Async::Task<bool> OpenPageByPlacementAsync(std::string placement, Engine::Async::CancellationToken token,
                                                               std::optional<std::string> contentId = std::nullopt,
                                                               std::function<void()> openCallback = {}) = 0;
    virtual void InstalledApps(const InstalledAppList& installedApps) = 0;
    virtual void ProvidePromoGames(const std::vector<Data::PromoGamesData>& promoGames) = 0;
    // "storageReturn" with {"value": value} (null when absent).
    virtual void StorageReturn(std::optional<std::string> value) = 0;
    // "open" with the current placement request id.
    virtual Engine::Async::Task<> Open() = 0;
    // Waits for the first "getData" to have been handled, then sends "deepLink".
    virtual Engine::Async::Task<> DeepLinkData(std::string data) = 0;
    // "eventMediatorAd" with `data` (an ads-analytics record) as payload.
    virtual Engine::Async::Task<> SendAdsAnalytics(Engine::Text::JsonNode data) = 0;
};

}  // namespace External::WV::Messaging
