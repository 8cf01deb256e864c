/*
 * Connects the placement page, the web-view service and the game's account, analytics and test
 * data. Initialize attaches the handlers, page events and web-view callbacks then run them, and
 * Unsubscribe detaches or silences them again. Outgoing data follows one path: several triggers
 * lead to SendCurrentDataToPlaxi, which collects a new snapshot through CurrentData and hands it
 * to the message sender. Placement requests share a list of blocked names with the web-view
 * service, and analytics from the page and from placements pass through SendAnalyticsEvent.
 */
#include "services/web/plaxi/PlaxiService.h"

#include <algorithm>
#include <exception>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/text/Localization.h"
#include "services/account/IUserAccountService.h"
#include "services/account/PlaxiSnapshot.h"
#include "services/analytics/AnalyticsConfig.h"
#include "services/analytics/EventDataService.h"
#include "services/analytics/IEventService.h"
#include "services/web/IWebViewService.h"
#include "services/web/PathSegment.h"
#include "services/web/PlacementNames.h"
#include "services/web/WebViewConfig.h"
#include "services/web/messaging/IInstalledAppsCheck.h"
#include "services/web/messaging/IMessagesFromWeb.h"
#include "services/web/messaging/IMessagesToWeb.h"
#include "services/web/plaxi/PlaxiAbTests.h"
#include "services/web/plaxi/WebViewData.h"
#include "utils/android/InstalledAppChecker.h"
#include "utils/device/DeviceProperties.h"

namespace Runtime::Plaxi {

using Engine::Async::Task;
using Engine::Text::JsonNode;
using External::WV::CheckInstalledApps::IInstalledAppsCheck;

namespace {

constexpr const char* kTimeFromPsl = "time_from_psl";

// Set by Initialize and cleared in Unsubscribe, there only by the service that it still points to.
PlaxiService* g_instance = nullptr;

// Compares whole names by content: "plaxi_show" matches, while "plaxi_start_loading" does not
// because it is not listed.
bool GetsTimeFromPsl(const std::string& eventName) {
    return std::find_if(std::begin(PlaxiService::eventsWithPSL), std::end(PlaxiService::eventsWithPSL),
                        [&](const char* listed) { return eventName == listed; }) != std::end(PlaxiService::eventsWithPSL);
}

// One entry per identifier, in order, whether it is installed. Throws std::invalid_argument at
// the second entry of an identifier given twice.
IInstalledAppsCheck::InstalledApps CheckEach(const std::vector<std::string>& identifiers) {
    IInstalledAppsCheck::InstalledApps installed;
    for (const std::string& identifier : identifiers) {
        const bool known = std::any_of(installed.begin(), installed.end(),
                                       [&](const auto& entry) { return entry.first == identifier; });
        // For the ids a, b, a the third pass finds a and throws. The two results gathered so far
        // are lost with the local list, so the caller gets either a complete answer or none.
        if (known) throw std::invalid_argument("the app id " + identifier + " is given twice");
        installed.emplace_back(identifier, CoreUtils::AppChecker::InstalledAppChecker::CheckInstallApp(identifier));
    }
    return installed;
}

}  // namespace

// Only stores its collaborators; nothing is subscribed until Initialize runs. The message sender
// is a pointer because it may be null, while the others are required.
PlaxiService::PlaxiService(External::WV::WebView::IWebViewService& webViewService,
                           External::WV::Messaging::IMessagesToWeb* messagesToWeb,
                           External::WV::Messaging::IMessagesFromWeb& messagesFromWeb,
                           const External::WV::Data::WebViewConfig& webViewConfig,
                           const Analytics::AnalyticsConfig& analyticsConfig, User::IUserAccountService& accountService,
                           PlaxiAbTests& iabTestController, Analytics::IEventService& eventService,
                           IInstalledAppsCheck& installedAppsCheck, Analytics::EventDataService& eventDataService)
    : _webViewService(webViewService),
      _messagesToWeb(messagesToWeb),
      _messagesFromWeb(messagesFromWeb),
      _webViewConfig(webViewConfig),
      _analyticsConfig(analyticsConfig),
      _accountService(accountService),
      _iabTestController(iabTestController),
      _eventService(eventService),
      _installedAppsCheck(installedAppsCheck),
      _eventDataService(eventDataService) {}

// Covers a service destroyed without Dispose. After a Dispose this second pass finds nothing left
// to undo.
PlaxiService::~PlaxiService() { Unsubscribe(); }

PlaxiService* PlaxiService::Instance() { return g_instance; }

// The page events the service handles, in the order it subscribes them.
template <class Visit>
void PlaxiService::VisitPageHandlers(Visit visit) {
    // Initialize and Unsubscribe both walk this one list, so a handler added here is also removed.
    // The handlers differ in their parameters, which is why the visitor has to be generic.
    visit(_messagesFromWeb.GetData(), &PlaxiService::SendCurrentDataToPlaxi);
    visit(_messagesFromWeb.OpenLink(), &PlaxiService::OpenPage);
    visit(_messagesFromWeb.OpenStore(), &PlaxiService::OpenStore);
    visit(_messagesFromWeb.ApplyAJWT(), &PlaxiService::ApplyAJWT);
    visit(_messagesFromWeb.Ready(), &PlaxiService::PlaxiIdReady);
    visit(_messagesFromWeb.RefreshAccountData(), &PlaxiService::RefreshAccount);
    visit(_messagesFromWeb.PlaySound(), &PlaxiService::PlaySoundRequest);
    visit(_messagesFromWeb.UrlSchemesToCheck(), &PlaxiService::CheckInstalledApps);
    visit(_messagesFromWeb.OpenBrowser(), &PlaxiService::RaiseBrowserOpened);
    visit(_messagesFromWeb.Close(), &PlaxiService::RaiseBrowserClosed);
}

// Must run once per service: a second run would wrap the web-view callbacks around themselves, and
// one page event would then be recorded twice.
void PlaxiService::Initialize() {
    g_instance = this;
    _subscribed = true;
    // Lets the account side ask for a snapshot without knowing this service. The function captures
    // `this`, so Unsubscribe has to clear it.
    User::PlaxiSnapshot::SetSender([this] { SendCurrentDataToPlaxi(); });
    Engine::Application::focusChanged().Add(this, &PlaxiService::HandleAppFocus);

    // Combined with what the web-view service holds: the earlier handler runs first.
    const std::shared_ptr<bool> alive = _alive;
    // A combined callback cannot be taken out again if someone else has wrapped it since, so it
    // stays in place and checks the flag instead. Each lambda owns a share of the flag, which
    // therefore outlives the service, and `this` is touched only while the flag is true. The
    // earlier handler is captured before the setter replaces it.
    _webViewService.SetSendAnalyticsEvent(
        [earlier = _webViewService.SendAnalyticsEvent(), alive, this](const std::string& eventName, const JsonNode& data) {
            if (earlier) earlier(eventName, data);
            if (*alive) SendAnalyticsEvent(eventName, data);
        });
    _webViewService.SetPlaxiStartLoading([earlier = _webViewService.PlaxiStartLoading(), alive, this] {
        if (earlier) earlier();
        if (*alive) PlaxiStartLoadingEvent();
    });
    VisitPageHandlers([this](auto& event, auto handler) { event.Add(this, handler); });
    _webViewService.SetCheckInstalledAppsOnStartup(
        [earlier = _webViewService.checkInstalledAppsOnStartup(), alive, this](const std::vector<std::string>& ids) {
            if (earlier) earlier(ids);
            if (*alive) CheckInstalledAppsBeforeLFT(ids);
        });
    _webViewService.Sandbox(_analyticsConfig.IsSandbox());
    // The value passed in is ignored because OnActiveAbTest reads the current one itself. The
    // returned id is kept, as it is needed to unsubscribe.
    _activeAbTestSubscription =
        _iabTestController.ActiveAbTest().Subscribe([this](const Analytics::ActiveAbTests&) { OnActiveAbTest(); });
    // A change of language alters the snapshot's Locale, so the page is sent a new one.
    Engine::Text::Localization::localized().Add(this, &PlaxiService::SendCurrentDataToPlaxi);
}

void PlaxiService::Dispose() {
    // Goes first, so that none of the page, focus or language handlers is still attached when the
    // base class does its own disposal.
    Unsubscribe();
    DisposableWithCts::Dispose();
}

void PlaxiService::Unsubscribe() {
    // If service B was initialized after service A, disposing A must leave Instance() and the
    // snapshot sender with B.
    if (g_instance == this) {
        g_instance = nullptr;
        User::PlaxiSnapshot::SetSender({});
    }
    // Makes repeated calls harmless and skips a service that was never initialized, which has no
    // handlers to remove.
    if (!_subscribed) return;
    _subscribed = false;
    *_alive = false;
    // The focus and language events are left alone when no world is current, as can happen when
    // the service is destroyed late. The removals below do not depend on the world, but they do
    // need the message source and the test controller to be alive still.
    if (Engine::World::HasCurrent()) {
        Engine::Application::focusChanged().Remove(this, &PlaxiService::HandleAppFocus);
        Engine::Text::Localization::localized().Remove(this, &PlaxiService::SendCurrentDataToPlaxi);
    }
    VisitPageHandlers([this](auto& event, auto handler) { event.Remove(this, handler); });
    if (_activeAbTestSubscription) _iabTestController.ActiveAbTest().Unsubscribe(*_activeAbTestSubscription);
    _activeAbTestSubscription.reset();
}

void PlaxiService::OnActiveAbTest() {
    const Analytics::ActiveAbTests& tests = _iabTestController.ActiveAbTest().Value();
    std::map<int, std::string> map;
    // The map orders the tests by id, and emplace keeps the first variant if an id comes twice.
    for (const auto& [id, variant] : tests.Pairs()) map.emplace(id, variant);
    _webViewService.SetActiveAbTest(std::move(map));
    const std::vector<std::string>& versions = _eventDataService.Data().AppAllVersion();
    // The first entry of the version list is taken as the minimum: a list of 1.2 and 1.5 gives
    // 1.2. An empty list gives an empty string, because front() on an empty vector is undefined.
    _webViewService.SetMinAppVersion(versions.empty() ? std::string() : versions.front());
    // Comes last, so the web-view service already has the new tests and version when the page
    // receives its snapshot.
    SendCurrentDataToPlaxi();
}

// --- The snapshot ---------------------------------------------------------------------------------

WebViewData PlaxiService::CurrentData() {
    WebViewData data;
    data.MixpanelToken = _analyticsConfig.Token();
    data.ApplicationID = Engine::Application::identifier();
    data.ApplicationVersion = Engine::Application::version();
    data.DeviceID = _accountService.GetDeviceId();
    // The matching Loaded field is passed along with the request, here and for the token, so value
    // and flag come from the same call.
    data.AccountID = _accountService.GetUserId(data.AccountIDLoaded);
    data.AJWT = _accountService.GetAJWT(data.AJWTLoaded);
    data.qelHost = _webViewConfig.QELHost();
    data.session = _eventDataService.Data().Session();
    data.Locale = Engine::Text::Localization::currentLanguageCode();
    data.AbTest = _iabTestController.ActiveAbTest().Value();
    data.AbTestLoaded = _iabTestController.AbTestsSyncronized();
    data.Country = Utils::DeviceData::DeviceProperties::deviceCountry();
    data.DeviceOS = Engine::SystemInfo::operatingSystem();
    data.DeviceModel = Engine::SystemInfo::deviceModel();
    data.DeviceProcessorType = Engine::SystemInfo::processorType();
    data.DeviceProcessorCount = Engine::SystemInfo::processorCount();
    data.Variant = _variant;
    data.IsOldUser = _iabTestController.IsOldUser();
    data.Versions = _eventDataService.Data().AppAllVersion();
    data.Sandbox = _analyticsConfig.IsSandbox();
    return data;
}

void PlaxiService::SendCurrentDataToPlaxi() {
    // The common end of several triggers: the page's request for data, a language change, new test
    // values and the account's own request. Nothing is cached, so each message shows the state at
    // the time of sending.
    JsonNode json = CurrentData().ToJson();
    if (_messagesToWeb != nullptr) _messagesToWeb->SendData(std::move(json));
}

// --- Placements -------------------------------------------------------------------------------------

Task<bool> PlaxiService::ShowOnPlacementAsync(std::string placement, Engine::Async::CancellationToken cancellation,
                                              std::optional<std::string> contentId, std::function<void()> openCallback) {
    // Checked before the block list is touched, so a request that cannot be sent does not block
    // its placement.
    if (_messagesToWeb == nullptr) return Task<bool>::FromResult(false);
    // A reference to the web-view service's own list, so the name added below is visible there
    // too. This method never removes a name: a second request for the same placement returns false
    // until the name is taken off elsewhere.
    std::vector<std::string>& blockers = _webViewService.PlacementBlockers();
    if (std::find(blockers.begin(), blockers.end(), placement) != blockers.end()) return Task<bool>::FromResult(false);
    blockers.push_back(placement);

    JsonNode show = JsonNode::object();
    // Copied here, since the name is moved into the page request below; the event must be built
    // before that move.
    show["placement"] = placement;
    show["is_Plaxi_ready"] = _plaxiIsReady;
    // "plaxi_show" is one of the listed events, so "time_from_psl" is added on the way. The event
    // is recorded before the page is asked, whatever the answer turns out to be.
    SendAnalyticsEvent("plaxi_show", std::move(show));
    return _messagesToWeb->OpenPageByPlacementAsync(std::move(placement), cancellation, std::move(contentId),
                                                    std::move(openCallback));
}

void PlaxiService::HandleAppFocus(bool hasFocus) {
    // Losing focus does nothing. On regaining it the order is fixed: OnFocus listeners, then the
    // notice to the page, then the placement request, whose result nobody awaits.
    if (!hasFocus) return;
    _onFocus.Invoke();
    if (_messagesToWeb != nullptr) _messagesToWeb->AppFocus();
    ShowOnPlacementAsync(External::WV::Placements::PlacementNames::AppFocus, Token()).Forget();
}

// --- Banner and consent -----------------------------------------------------------------------------

void PlaxiService::HideBanner(bool hide) { _webViewService.HideBanner(hide); }
void PlaxiService::BlockBanner(bool block) { _webViewService.BlockBanner(block); }

void PlaxiService::SetNonBannerArea(bool inArea) {
    // The proxy tests match this wording exactly and read the value after it, so changing the text
    // breaks them.
    Engine::Log::Info(std::string("non banner area set ") + (inArea ? "True" : "False"));
    _webViewService.SetNonBannerArea(inArea);
}

void PlaxiService::ShowStartConsentDialog() { _webViewService.ShowConsent(); }
void PlaxiService::ShowConsentForm() { _webViewService.ShowConsentForm(); }
bool PlaxiService::ConsentPassed() const { return _webViewService.ConsentPassed(); }
bool PlaxiService::ConsentRequired() { return _webViewService.ConsentRequired(); }

// --- The page's requests ----------------------------------------------------------------------------

void PlaxiService::SendAnalyticsEvent(const std::string& eventName, JsonNode eventData) {
    Engine::Log::Info("send event from web " + eventName);
    // A payload that is null, a list or a plain value is replaced by an empty object, since the
    // property below can only be added to an object.
    if (!eventData.is_object()) eventData = JsonNode::object();
    // An event that already holds the property keeps the value it holds.
    if (GetsTimeFromPsl(eventName) && !eventData.contains(kTimeFromPsl)) {
        // Sent as text and not as a number: 12 seconds becomes "12".
        eventData[kTimeFromPsl] = std::to_string(_webViewService.GetTimeFromPSLInSeconds());
    }
    _eventService.SendEvent(eventName, std::move(eventData));
    // Asks for the queue to be sent at once instead of leaving the event to wait, and does not
    // await the outcome.
    _eventService.SendEventsForced().Forget();
}

// Goes straight to the event service, so unlike the page's events it gets no log line, no added
// time and no forced sending.
void PlaxiService::PlaxiStartLoadingEvent() { _eventService.SendEvent("plaxi_start_loading"); }

void PlaxiService::OpenPage(const std::string& url) { Engine::Application::OpenURL(url); }

void PlaxiService::OpenStore(const std::string& id) {
    // The page supplies only the last path segment; the scheme, the host and "/app/" are fixed
    // here.
    Engine::Application::OpenURL(std::string(kAppStore) + "/app/" + External::WV::PathSegment(id));
}

void PlaxiService::ApplyAJWT(const std::string& token) {
    // Says that a token arrived but not what it is. The account tests fail if a token they
    // recorded appears in the log.
    Engine::Log::Info("[PlaxiService] Signing in with a token from the page");
    // The outcome is not awaited. In the account tests a successful sign-in reaches the page as a
    // new snapshot, while a refused one sends nothing.
    _accountService.SignWithAJWT(token).Forget();
}

void PlaxiService::RefreshAccount() { _accountService.UpdateUserData().Forget(); }

void PlaxiService::CheckInstalledApps(const std::vector<std::string>& identifiers) {
    try {
        // CheckEach finishes before anything is sent, so an id given twice leaves the page without
        // an answer and only an error in the log. Catching the exception here keeps it from
        // escaping into the page event that called this handler. An empty list is answered with an
        // empty result.
        _installedAppsCheck.AppIsInstalled(CheckEach(identifiers));
    } catch (const std::invalid_argument& error) {
        Engine::Log::Error(std::string("[PlaxiService] Installed-app check not answered: ") + error.what());
    }
}

void PlaxiService::CheckInstalledAppsBeforeLFT(const std::vector<std::string>& identifiers) {
    try {
        // The same check for the list that the web-view service hands over at startup; the result
        // goes to a separate method, so the two answers are not mixed up.
        _installedAppsCheck.AppInstalledBeforeLFT(CheckEach(identifiers));
    } catch (const std::invalid_argument& error) {
        Engine::Log::Error(std::string("[PlaxiService] First-launch app check not taken: ") + error.what());
    }
}

}  // namespace Runtime::Plaxi
