/*
 * Passes calls from code without injection on to the placement service, and raises two events of
 * its own. Awake makes the proxy findable and Inject gives it the service; the two are
 * independent, so a call may come in between. Each forwarding call therefore goes through
 * plaxiService(), which yields null unless the stored pointer is still the live service. The
 * events and the log lines do not depend on the service.
 */
#include "services/web/plaxi/PlaxiProxy.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/di/Container.h"
#include "game/shell/services/CurrentInstance.h"
#include "services/analytics/IEventService.h"
#include "services/web/PlacementNames.h"
#include "services/web/plaxi/PlaxiService.h"

namespace Runtime::Plaxi {

using Engine::Async::Task;

void PlaxiProxy::Reflect(Engine::TypeBuilder<PlaxiProxy>& t) {
    t.Base<Curova::Shell::IPlaxiProxy>();
}

PlaxiProxy* PlaxiProxy::Instance() { return Curova::Shell::CurrentInstance<PlaxiProxy>::Get(); }

// Registers under both types: Instance() looks up the class, the scenes look up the interface.
void PlaxiProxy::Awake() {
    Curova::Shell::CurrentInstance<PlaxiProxy>::Set(*this);
    Curova::Shell::CurrentInstance<Curova::Shell::IPlaxiProxy>::Set(*this);
}

void PlaxiProxy::Inject(Engine::DI::Container& container) {
    // Neither pointer is owned, and either stays null when the container has no such service.
    _plaxiService = container.TryResolve<PlaxiService>();
    _eventService = container.TryResolve<Analytics::IEventService>();
}

PlaxiService* PlaxiProxy::plaxiService() const {
    // The service clears Instance() when it is disposed: a pointer equal to it is alive.
    return _plaxiService != nullptr && _plaxiService == PlaxiService::Instance() ? _plaxiService : nullptr;
}

// The event service gives no sign of its own that it is gone, so its pointer is handed out only
// while the placement service is known to live.
Analytics::IEventService* PlaxiProxy::eventService() const { return plaxiService() != nullptr ? _eventService : nullptr; }

Task<> PlaxiProxy::ShowPlacementAuthAsync(Engine::Async::CancellationToken cancellation,
                                          std::optional<std::string> contentId) {
    // Logged before the check, so the line alone does not prove that a page was asked for.
    Engine::Log::Info("Showing PlacementAuth.", this);
    PlaxiService* service = plaxiService();
    if (service == nullptr) co_return;
    Task<bool> shown = service->ShowOnPlacementAsync(External::WV::Placements::PlacementNames::AuthButtonTap, cancellation,
                                                     std::move(contentId));
    co_await shown;
}

Task<> PlaxiProxy::ShowPlacementMainScreenStartAsync(Engine::Async::CancellationToken) { return {}; }

Task<> PlaxiProxy::ShowCustomPlacementAsync(std::string, Engine::Async::CancellationToken, std::string) { return {}; }

void PlaxiProxy::SendCurrentDataToPlaxi() {
    if (PlaxiService* service = plaxiService()) service->SendCurrentDataToPlaxi();
}

void PlaxiProxy::HideBanner(bool hide) {
    PlaxiService* service = plaxiService();
    if (service == nullptr) return;
    // Passes true whatever `hide` is: HideBanner(false) does not bring the banner back, it adds
    // the no-banner area on top.
    service->HideBanner(true);
    if (!hide) service->SetNonBannerArea(true);
}

void PlaxiProxy::BlockBanner(bool block) {
    if (PlaxiService* service = plaxiService()) service->BlockBanner(block);
}

void PlaxiProxy::SetNonBannerArea(bool inArea) {
    if (PlaxiService* service = plaxiService()) service->SetNonBannerArea(inArea);
}

void PlaxiProxy::ShowConsent() {
    if (PlaxiService* service = plaxiService()) service->ShowStartConsentDialog();
}

void PlaxiProxy::ShowConsentForm() {
    if (PlaxiService* service = plaxiService()) service->ShowConsentForm();
}

void PlaxiProxy::OnUserAuthorized() {
    Engine::Log::Info("Calls UserAuthorized event.", this);
    // Needs no service, so subscribers are told even before injection or after disposal.
    _userAuthorized.Invoke();
}

void PlaxiProxy::OnShowProcessing(bool state) {
    Engine::Log::Info("Calls ProcessingShown event.", this);
    _processingShown.Invoke(state);
}

}  // namespace Runtime::Plaxi
