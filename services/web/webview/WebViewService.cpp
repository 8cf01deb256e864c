#include "services/web/webview/WebViewService.h"

#include <exception>
#include <string_view>
#include <utility>

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/crypto/Base64.h"
#include "engine/json/JsonSerializer.h"
#include "engine/web/WebView.h"
#include "services/web/IWebViewHelper.h"
#include "services/web/WebViewConfig.h"
#include "services/web/messaging/IMessagesFromWeb.h"
#include "services/web/messaging/IMessagesToWeb.h"
#include "services/web/messaging/IWebMessaging.h"
#include "services/web/webview/ScreenRotationController.h"

namespace External::WV::WebView {

using Engine::Async::Task;
using Engine::Text::JsonNode;

namespace {

using SavedData = std::map<std::string, std::optional<std::string>>;

// "key" and "value" of one element of "additionalProperties"; a number or boolean value reads as
// its JSON text. Throws for anything else.
std::pair<std::string, std::string> ReadKeyValuePare(const JsonNode& element) {
    const JsonNode& key = element.at("key");
    const JsonNode& value = element.at("value");
    if (!key.is_string()) throw std::invalid_argument("key is not a text");
    if (value.is_string()) return {key.get<std::string>(), value.get<std::string>()};
    if (value.is_number() || value.is_boolean()) return {key.get<std::string>(), value.dump()};
    throw std::invalid_argument("value is not a text");
}

std::string TrimQuotes(const std::string& value) {
    const std::size_t first = value.find_first_not_of('"');
    if (first == std::string::npos) return {};
    return value.substr(first, value.find_last_not_of('"') - first + 1);
}

}  // namespace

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
    visit(_messagesFromWeb.MixpanelEvent(), &WebViewService::WebViewMessageToMixpanelEvent);
    visit(_messagesFromWeb.StorageSet(), &WebViewService::StorageSet);
    visit(_messagesFromWeb.StorageGet(), &WebViewService::StorageGet);
    visit(_messagesFromWeb.OpenBrowser(), &WebViewService::ShowWebView);
    visit(_messagesFromWeb.Close(), &WebViewService::HideWebView);
    visit(_messagesFromWeb.CancelBrowser(), &WebViewService::ClearBlockers);
    visit(_messagesFromWeb.ShareText(), &WebViewService::ShareViaNative);
}

void WebViewService::Initialize() {
    _webViewHelper.Init();

    VisitPageHandlers([this](auto& event, auto handler) { event.Add(this, handler); });

    _prefsStorage.emplace("webview");
    _screenRotationController =
        std::make_unique<ScreenRotation::ScreenRotationController>(_messagesFromWeb, _messagesToWeb);
    _screenRotationController->OnScreenRotation().Add(this, &WebViewService::OnScreenRotateByPlaxi);

    LoadSavedData();
    LoadPlaxi();
}

void WebViewService::LoadSavedData() {
    if (!_prefsStorage->IsExists(WebViewSavedData)) return;
    try {
        _webViewSavedDataDictionary = _prefsStorage->Load<SavedData>(WebViewSavedData);
    } catch (const std::exception& error) {
        // A damaged entry must not keep the page from loading: the page starts with empty storage.
        Engine::Log::Warning(std::string("[WebViewService] The stored webview.") + WebViewSavedData +
                             " is not a map of texts; the page storage starts empty (" + error.what() + ")");
    }
}

// --- The placement page ---------------------------------------------------------------------------

void WebViewService::LoadPlaxi() {
    Engine::Web::WebView* view = _webViewHelper.CreateWebView();
    _plaxiWebView = view;
    _webMessaging.SetWebView(view);
    if (view == nullptr) return;  // the helper logged why
    view->OnMessageReceived().Add(&_webMessaging, &Messaging::IWebMessaging::WebViewOnMessageReceived);
    view->SetBackButtonEnabled(false);
    view->SetBackgroundColor(Engine::Color(0.f, 0.f, 0.f, 0.f));
    if (_plaxiStartLoading) _plaxiStartLoading();
    _plaxiStartLoadTime = std::chrono::system_clock::now();
    RecursivePlaxiLoader(ReloadPeriod).Forget();
}

Task<> WebViewService::RecursivePlaxiLoader(float delay) {
    // One run loads once; the next run starts only while the page has not asked for its data.
    // The waits end with the world, which discards them.
    while (true) {
        if (Engine::Web::WebView* view = _plaxiWebView.Get()) view->Load(_webViewConfig.PlaxiAddress());
        co_await Engine::Async::Delay(delay);
        if (_webMessaging.PlaxiFirstDataRequestDone()) co_return;
        delay = ReloadPeriod;
    }
}

int WebViewService::GetTimeFromPSLInSeconds() const {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() - _plaxiStartLoadTime).count());
}

void WebViewService::UpdateWebviewFrame() {
    _onScreenRotation.Invoke();
    if (Engine::Web::WebView* view = _plaxiWebView.Get()) {
        view->SetFrame(Engine::Rect(0.f, 0.f, static_cast<float>(Engine::Screen::width()),
                                    static_cast<float>(Engine::Screen::height())));
    }
}

// --- Showing and hiding ---------------------------------------------------------------------------

void WebViewService::ShowWebView() {
    ClearBlockers();
    _webViewHelper.Show().Forget();
    _messagesToWeb.Open().Forget();
}

void WebViewService::HideWebView() {
    _messagesToWeb.CloseAsync().Forget();
    _webViewHelper.Hide().Forget();
}

Task<> WebViewService::HideWebViewAsync() {
    co_await _webViewHelper.Hide();
    co_await _messagesToWeb.CloseAsync();
}

// --- Page storage ---------------------------------------------------------------------------------

void WebViewService::StorageSet(const std::string& key, const std::optional<std::string>& value) {
    _webViewSavedDataDictionary[key] = value;
    _prefsStorage->Save(WebViewSavedData, _webViewSavedDataDictionary);
}

void WebViewService::StorageGet(const std::string& key) {
    const auto found = _webViewSavedDataDictionary.find(key);
    _messagesToWeb.StorageReturn(found == _webViewSavedDataDictionary.end() ? std::optional<std::string>("")
                                                                            : found->second);
}

// --- Analytics ------------------------------------------------------------------------------------

void WebViewService::WebViewMessageToMixpanelEvent(const std::string& message) {
    try {
        if (message.empty()) return;
        const std::optional<std::vector<std::uint8_t>> bytes = Engine::Crypto::Base64::Decode(message);
        if (!bytes) throw std::invalid_argument("not Base64");
        const JsonNode eventMessage =
            Engine::Text::JsonSerializer::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), true);
        if (eventMessage.is_null()) return;

        const JsonNode& eventName = eventMessage.at("eventName");
        const JsonNode& additionalProperties = eventMessage.at("additionalProperties");
        if (!eventName.is_string() || !additionalProperties.is_array()) throw std::invalid_argument("not an event");
        JsonNode properties = JsonNode::object();
        for (const JsonNode& element : additionalProperties) {
            auto [key, value] = ReadKeyValuePare(element);
            if (properties.contains(key)) throw std::invalid_argument("two equal keys");
            properties[key] = TrimQuotes(value);
        }
        if (_sendAnalyticsEvent) _sendAnalyticsEvent(eventName.get<std::string>(), properties);
    } catch (...) {
        Engine::Log::Error("not correct cast webview message to analytics");
    }
}

}  // namespace External::WV::WebView
