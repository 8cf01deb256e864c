/*
 * Connects the page's events to the view helper, the storage, analytics, sharing and the sub view.
 * Initialize subscribes the handlers and loads the storage before it loads the page, so early
 * messages find both ready. Loading the page and polling the auth check are coroutines that nobody
 * awaits. Polling runs on a shared flag, which a 200 answer or the delayed limit clears; the loop
 * then dismisses the sub view itself.
 */
#include "services/web/webview/WebViewService.h"

#include <exception>
#include <string_view>
#include <utility>

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/net/HttpStatus.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestException.h"
#include "engine/web/SafeBrowsing.h"
#include "engine/web/WebView.h"
#include "services/web/IWebViewHelper.h"
#include "services/web/PageAnalytics.h"
#include "services/web/PathSegment.h"
#include "services/web/WebViewConfig.h"
#include "services/web/messaging/IMessagesFromWeb.h"
#include "services/web/messaging/IMessagesToWeb.h"
#include "services/web/messaging/IWebMessaging.h"
#include "services/web/webview/ScreenRotationController.h"

namespace External::WV::WebView {

using Engine::Async::Task;

WebViewService::WebViewService(IWebViewHelper& webViewHelper, Messaging::IMessagesFromWeb& messagesFromWeb,
                               Messaging::IWebMessaging& webMessaging, Messaging::IMessagesToWeb& messagesToWeb,
                               const Data::WebViewConfig& webViewConfig)
    : _webViewHelper(webViewHelper),
      _messagesFromWeb(messagesFromWeb),
      _webMessaging(webMessaging),
      _messagesToWeb(messagesToWeb),
      _webViewConfig(webViewConfig) {}

WebViewService::~WebViewService() {
    VisitPageHandlers([this](auto& event, auto handler) { event.Remove(this, handler); });
}

// The page events the service handles, in the order it subscribes them.
template <class Visit>
void WebViewService::VisitPageHandlers(Visit visit) {
    // Initialize and the destructor both walk this list, so a handler entered here is subscribed
    // and also removed. Leaving one out of the list and adding it elsewhere would need its own
    // removal.
    visit(_messagesFromWeb.MixpanelEvent(), &WebViewService::WebViewMessageToMixpanelEvent);
    visit(_messagesFromWeb.StorageSet(), &WebViewService::StorageSet);
    visit(_messagesFromWeb.StorageGet(), &WebViewService::StorageGet);
    visit(_messagesFromWeb.OpenBrowser(), &WebViewService::ShowWebView);
    visit(_messagesFromWeb.Close(), &WebViewService::HideWebView);
    visit(_messagesFromWeb.CancelBrowser(), &WebViewService::ClearBlockers);
    visit(_messagesFromWeb.ShareText(), &WebViewService::ShareViaNative);
    visit(_messagesFromWeb.CloseSubView(), &WebViewService::DestroyViewSafe);
    visit(_webMessaging.CreateSubWebView(), &WebViewService::CreateSubWebView);
}

void WebViewService::Initialize() {
    _webViewHelper.Init();

    VisitPageHandlers([this](auto& event, auto handler) { event.Add(this, handler); });

    _screenRotationController =
        std::make_unique<ScreenRotation::ScreenRotationController>(_messagesFromWeb, _messagesToWeb);
    // The controller's notice comes after the screen has had time to turn, and the handler then
    // fits the page's view to the new size.
    _screenRotationController->OnScreenRotation().Add(this, &WebViewService::OnScreenRotateByPlaxi);

    // Loaded before the page, so that its first read can find the stored values.
    _pageStorage.Load();
    LoadPlaxi();
}

// --- The placement page ---------------------------------------------------------------------------

void WebViewService::LoadPlaxi() {
    Engine::Web::WebView* view = _webViewHelper.CreateWebView();
    _plaxiWebView = view;
    // The message service is given the result even when it is null; the steps below need a real
    // view.
    _webMessaging.SetWebView(view);
    if (view == nullptr) return;  // the helper logged why
    view->OnMessageReceived().Add(&_webMessaging, &Messaging::IWebMessaging::WebViewOnMessageReceived);
    view->SetBackButtonEnabled(false);
    view->SetBackgroundColor(Engine::Color(0.f, 0.f, 0.f, 0.f));
    MarkStartLoading();
    RecursivePlaxiLoader(ReloadPeriod).Forget();
}

Task<> WebViewService::RecursivePlaxiLoader(float delay) {
    // One run loads once; the next run starts only while the page has not asked for its data.
    // The waits end with the world, which discards them.
    while (true) {
        // The load comes before the wait, so an unresponsive page is loaded at 0, 6, 12 seconds
        // and so on. The view is looked up through the reference in each round, as it may be gone
        // by then; the loop then goes on without loading.
        if (Engine::Web::WebView* view = _plaxiWebView.Get()) view->Load(_webViewConfig.PlaxiAddress());
        co_await Engine::Async::Delay(delay);
        if (_webMessaging.PlaxiFirstDataRequestDone()) co_return;
        delay = ReloadPeriod;
    }
}

void WebViewService::UpdateWebviewFrame() {
    _onScreenRotation.Invoke();
    if (Engine::Web::WebView* view = _plaxiWebView.Get()) {
        // The screen size is read at the time of the call, so calling this before a turn has
        // finished would keep the old proportions.
        view->SetFrame(Engine::Rect(0.f, 0.f, static_cast<float>(Engine::Screen::width()),
                                    static_cast<float>(Engine::Screen::height())));
    }
}

// --- Showing and hiding ---------------------------------------------------------------------------

void WebViewService::ShowWebView() {
    // The blockers are dropped before the view is shown, the same step the page can ask for alone
    // with its cancel message.
    ClearBlockers();
    _webViewHelper.Show().Forget();
    _messagesToWeb.Open().Forget();
}

void WebViewService::HideWebView() {
    _messagesToWeb.CloseAsync().Forget();
    _webViewHelper.Hide().Forget();
}

// Here the page is told of the closing only after the helper has finished hiding the view.
// HideWebView starts the closing message first and waits for neither.
Task<> WebViewService::HideWebViewAsync() {
    co_await _webViewHelper.Hide();
    co_await _messagesToWeb.CloseAsync();
}

// --- Page storage ---------------------------------------------------------------------------------

void WebViewService::StorageSet(const std::string& key, const std::optional<std::string>& value) {
    _pageStorage.Set(key, value);
}

void WebViewService::StorageGet(const std::string& key) { _messagesToWeb.StorageReturn(_pageStorage.Get(key)); }

// --- Analytics ------------------------------------------------------------------------------------

void WebViewService::WebViewMessageToMixpanelEvent(const std::string& message) {
    RelayPageAnalyticsEvent(message, _sendAnalyticsEvent);
}

// --- The sub view and the auth check ---------------------------------------------------------------

void WebViewService::CreateSubWebView(const std::string& address) {
    // Without support the request ends silently: no view, no polling and no message to the page.
    if (!Engine::Web::SafeBrowsing::IsSupported()) return;
    std::unique_ptr<Engine::Web::SafeBrowsing> subView = Engine::Web::SafeBrowsing::Create(address);
    if (!subView) {
        // Only web addresses open, as with the engine's URL opener.
        Engine::Log::Warning("[WebViewService] Sub view refused: not an http or https address");
        return;
    }
    // The earlier view must be moved away first, because assigning the new one over it would
    // destroy it along with its close listener.
    if (_safeSubView) _replacedSubViews.push_back(std::move(_safeSubView));
    _safeSubView = std::move(subView);
    // Each sub view gets this listener, so closing a replaced one also tells the page and starts
    // the time limit.
    _safeSubView->OnClosedByUser().Add(Engine::Listener<>::Of([this] { OnSafeBrowserCloseAsync().Forget(); }));
    _safeSubView->Show();
    // Must be set before the loop starts: the loop tests the flag first and would otherwise
    // dismiss the new view without a single check.
    _useSafeBrowsing = true;
    // The page's request id is one path segment of the auth check's address, whatever it holds.
    PeriodicallyAskServerAsync(_webViewConfig.NotepadAddress() +
                               PathSegment(_webMessaging.LastOpenSubViewReqId()))
        .Forget();
}

Task<> WebViewService::PeriodicallyAskServerAsync(std::string url) {
    while (_useSafeBrowsing) {
        // The wait comes first and the check is awaited, so checks of one loop never overlap and
        // their spacing is 0.5 s plus the time the check took. The flag is read once per round: if
        // it is cleared during the wait, one more check is still sent.
        co_await Engine::Async::Delay(PollInterval);
        co_await SendNotepadAuthCheckRequestAsync(url);
    }
    DestroyViewSafe();
}

Task<> WebViewService::SendNotepadAuthCheckRequestAsync(std::string url) {
    try {
        // The client's usual default time-out: the service sets none of its own.
        constexpr int kTimeoutMilliseconds = 100000;
        const std::unique_ptr<Engine::Net::WebRequest> request = Engine::Net::WebRequest::Get(std::move(url));
        request->SetRequestHeader("Accept", "text/plain");
        request->SetTimeoutMilliseconds(kTimeoutMilliseconds);
        Task<> sent = request->SendAsync();
        try {
            co_await sent;
        } catch (const Engine::Net::WebRequestException&) {
            // An answer with an error status is still an answer; anything else fails the check.
            if (request->result() != Engine::Net::WebRequestResult::ProtocolError) throw;
        }
        (void)request->text();
        // Only 200 ends the polling. Other codes, such as 404, just write a line and leave the
        // flag set.
        if (request->responseCode() == 200) {
            Engine::Log::Info("auth check response ok");
            _useSafeBrowsing = false;
        } else {
            Engine::Log::Info("auth check response not ok " + Engine::Net::HttpStatus::Name(request->responseCode()));
        }
    } catch (...) {
        // A failed check, for example one without a connection, stops here. The flag stays set, so
        // the loop asks again after its next wait.
        Engine::Log::Exception(std::current_exception());
    }
}

Task<> WebViewService::OnSafeBrowserCloseAsync() {
    co_await Engine::Async::Delay(PollInterval);
    _messagesToWeb.SvCLose();
    // The limit starts after the page has been told, so it passes 0.5 + 300 = 300.5 s after the
    // user closed the view.
    LargeTimeOutRequestClosing().Forget();
}

Task<> WebViewService::LargeTimeOutRequestClosing() {
    co_await Engine::Async::Delay(LargeTimeOutForNotePasRequesting / 1000.f);
    // Every loop running at this moment sees the cleared flag, including one started for a later
    // sub view.
    _useSafeBrowsing = false;
}

void WebViewService::DestroyViewSafe() {
    // The view stays owned after it is dismissed, so this can run twice for the same one: once
    // when the page closes it and again when its polling ends. It acts on the latest view, not on
    // replaced ones.
    if (!_safeSubView) return;
    try {
        _safeSubView->Dismiss();
    } catch (const std::exception& error) {
        // The error is logged and not passed on, so neither the page's event nor the end of a
        // polling loop fails because of it.
        Engine::Log::Warning(error.what());
    }
}

}  // namespace External::WV::WebView
