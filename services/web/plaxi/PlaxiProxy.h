#pragma once

#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/delegates/Delegate.h"
#include "engine/di/IInjectable.h"
#include "game/shell/services/IPlaxiProxy.h"

namespace Analytics {
class IEventService;
}
namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Runtime::Plaxi {

class PlaxiService;

// The scene component through which the parents' area, the scenes and the monetization helper
// reach the placement service without being injected. The services scope injects it; every proxy
// becomes Instance() when it wakes (the last one wins) and the scenes' placement proxy. Calls
// that need the service do nothing until it is injected, and again once it is disposed.
class PlaxiProxy : public Engine::Behaviour, public Engine::DI::IInjectable, public Curova::Shell::IPlaxiProxy {
public:
    static void Reflect(Engine::TypeBuilder<PlaxiProxy>& t);

    // The proxy that woke last, while it lives.
    static PlaxiProxy* Instance();

    void Awake() override;
    void Inject(Engine::DI::Container& container) override;

    // The injected service while it is the run's live one; null otherwise.
    PlaxiService* plaxiService() const;
    // The injected event service, while the placement service lives.
    Analytics::IEventService* eventService() const;

    // Logs "Showing PlacementAuth." and waits for the "authButtonTap" placement; its result is
    // not passed on.
    Engine::Async::Task<> ShowPlacementAuthAsync(Engine::Async::CancellationToken cancellation,
                                                 std::optional<std::string> contentId = std::nullopt);
    // Complete at once and ask for no page.
    Engine::Async::Task<> ShowPlacementMainScreenStartAsync(Engine::Async::CancellationToken cancellation);
    Engine::Async::Task<> ShowCustomPlacementAsync(std::string placementName, Engine::Async::CancellationToken cancellation,
                                                   std::string adsPlacementName) override;

    void SendCurrentDataToPlaxi();
    // Hides the banner either way; false also marks the screen as one without banner.
    void HideBanner(bool hide) override;
    void BlockBanner(bool block) override;
    void SetNonBannerArea(bool inArea) override;
    void ShowConsent();
    void ShowConsentForm();
    void OnUserAuthorized();
    void OnShowProcessing(bool state);

    Engine::Delegate<>& UserAuthorized() { return _userAuthorized; }
    Engine::Delegate<bool>& ProcessingShown() { return _processingShown; }

private:
    PlaxiService* _plaxiService = nullptr;
    Analytics::IEventService* _eventService = nullptr;
    Engine::Delegate<> _userAuthorized;
    Engine::Delegate<bool> _processingShown;
};

}  // namespace Runtime::Plaxi
