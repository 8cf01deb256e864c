/*
 * Turns messages from the placement page into delegate events and sends the game's messages and
 * answers back to it. A page message passes the view, origin and decoding checks in turn, then one
 * name comparison chain picks its event or action. Requests that expect an answer are kept in a
 * slot before their event is raised, so a subscriber may answer at once, and the answer copies
 * instance and reqId from that slot. The placement id links an opening request to the page's later
 * openBrowser and cancelBrowser messages. The flag set by the first getData holds deep links back
 * until the page has asked for its data.
 */
#include "services/web/messaging/WebMessagingService.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/json/JsonTraits.h"
#include "engine/core/Log.h"
#include "engine/crypto/Guid.h"
#include "engine/net/Origin.h"
#include "engine/platform/device/DeviceBridge.h"
#include "engine/platform/device/IDeviceBridge.h"
#include "engine/web/PageMessage.h"
#include "engine/web/WebView.h"
#include "services/web/IWebViewHelper.h"
#include "services/web/PromoGamesData.h"
#include "services/web/WebViewConfig.h"
#include "services/web/messaging/Detail/MessageReader.h"

namespace External::WV::Messaging {

using Engine::Async::Task;
using Engine::Text::JsonNode;
using Engine::Web::ScriptResult;
using Outcome = Detail::DecodedMessage::Outcome;

WebMessagingService::WebMessagingService(const Data::WebViewConfig& config, WebView::IWebViewHelper& webViewHelper)
    : _webViewHelper(webViewHelper), _allowedOrigin(Engine::Net::Origin::Of(config.PlaxiAddress())) {}

std::string WebMessagingService::LastOpenSubViewReqId() const {
    // Gives an empty text both when no sub view was requested and when the last request had no
    // reqId.
    return _openSubView ? _openSubView->reqId().value_or("") : std::string();
}

// --- Messages from the page ---------------------------------------------------------------------

bool WebMessagingService::IsFromPlacementPage(const Engine::Web::PageMessage& message) const {
    // The opaque test comes first because a configured address without a host origin would
    // otherwise compare equal to any sender whose origin is opaque too. With such an address every
    // message is refused.
    return message.isMainFrame && _allowedOrigin != Engine::Net::Origin::kOpaque && message.origin == _allowedOrigin;
}

void WebMessagingService::WebViewOnMessageReceived(Engine::Web::WebView& view, const Engine::Web::PageMessage& message) {
    // These two cases are dropped without a log line, so the test must stay ahead of the origin
    // check, which logs a warning for what it refuses.
    if (&view != _webView.Get() || message.path == "loaded") return;
    if (!IsFromPlacementPage(message)) {
        // Only the placement page itself may sign in, open links or read the sign-in token.
        Engine::Log::Warning("[WebMessagingService] Message refused: not from the placement page's main frame (origin " +
                             message.origin + ")");
        return;
    }
    // Decoding happens only after the sender is accepted, so the content of a refused message is
    // not even parsed.
    Detail::DecodedMessage decoded = Detail::DecodeMessage(message.url);
    switch (decoded.outcome) {
        case Outcome::NoData: Engine::Log::Error("message parse error"); return;
        case Outcome::BadData:
            // The piece itself may carry a sign-in token: only its length is logged.
            Engine::Log::Error("web view message parse error (" + std::to_string(decoded.pieceLength) + " characters)");
            return;
        // A JSON null is a readable message with nothing in it, so it is dropped without an error.
        case Outcome::Null: return;
        case Outcome::Message: Dispatch(decoded.message); return;
    }
}

// Value and Args are deduced separately, so a std::string read from the payload can feed an event
// that takes const std::string&. The caller reads the payload first and passes the result in; an
// empty optional means that it did not read as the wanted type.
template <class Value, class... Args>
void WebMessagingService::RaiseWithFirst(const WebViewMessage& message, std::optional<Value> value,
                                         Engine::Delegate<Args...>& event) {
    if (!value) {
        // Names only the kind of message; the payload stays out of the log because it may hold a
        // token.
        Engine::Log::Error("web view message value error: " + message.eventName().value_or(""));
        return;
    }
    event.Invoke(*value);
}

void WebMessagingService::RaiseWithKeyValue(const WebViewMessage& message, Engine::Delegate<Text, OptionalText>& event) {
    const std::optional<Detail::KeyValue> body = Detail::ReadKeyValue(message.payload());
    // A missing key drops the message, while a missing value is passed on as an absent second
    // argument.
    if (!body) {
        Engine::Log::Error("web view message value error: " + message.eventName().value_or(""));
        return;
    }
    event.Invoke(body->key, body->value);
}

void WebMessagingService::Dispatch(const WebViewMessage& message) {
    // A message without an eventName is ignored silently, as is a name that matches no branch
    // below. Names compare exactly, so "GetData" is not "getData".
    if (!message.eventName()) return;
    const std::string& name = *message.eventName();
    const JsonNode& payload = message.payload();
    // The reqId must be present and equal to the id made by the latest OpenPageByPlacementAsync.
    // Once a second request replaces that id, an openBrowser or cancelBrowser that carries the
    // first one has no effect.
    const bool isCurrentPlacement = message.reqId() && *message.reqId() == _placementGuid;

    if (name == "getData") {
        // Stored before the event so that a subscriber calling SendData from inside it answers
        // this request.
        _getDataMessage = message;
        _getData.Invoke();
        // Set only after all subscribers returned. DeepLinkData waits for it, so a deep link does
        // not overtake their work, and a subscriber that throws leaves it unset.
        _plaxiFirstDataRequestDone = true;
    } else if (name == "ready") {
        _ready.Invoke();
    } else if (name == "openBrowser") {
        if (isCurrentPlacement) _openBrowser.Invoke();
    } else if (name == "cancelBrowser") {
        if (!isCurrentPlacement) return;
        // Cleared before the event is raised. A repeated cancel with the same id no longer
        // matches, and a subscriber that starts a new placement keeps its new id instead of having
        // it wiped afterwards.
        _placementGuid.clear();
        _cancelBrowser.Invoke();
    } else if (name == "close") {
        _closeMessage = message;
        // The answer is started before subscribers hear of the close, and it is not awaited here.
        // Unlike openBrowser and cancelBrowser, close is accepted whatever its reqId.
        CloseAsync().Forget();
        _close.Invoke();
    } else if (name == "storageGet") {
        // The slot is replaced before the value is read, so even a request whose value is rejected
        // becomes the one that later answers echo. The other branches with a slot and a value work
        // the same way.
        _storageGetMessage = message;
        RaiseWithFirst(message, Detail::FirstText(payload), _storageGet);
    } else if (name == "storageSet") {
        RaiseWithKeyValue(message, _storageSet);
    } else if (name == "mixpanelEvent") {
        RaiseWithFirst(message, Detail::FirstText(payload), _mixpanelEvent);
    } else if (name == "applyAJWT") {
        RaiseWithFirst(message, Detail::FirstText(payload), _applyAJWT);
    } else if (name == "refreshAccountData") {
        _refreshAccountData.Invoke();
    } else if (name == "openLink") {
        RaiseWithFirst(message, Detail::FirstText(payload), _openLink);
    } else if (name == "openStore") {
        RaiseWithFirst(message, Detail::FirstText(payload), _openStore);
    } else if (name == "openMyGames") {
        _openMyGames.Invoke();
    } else if (name == "openStoreOverlay") {
        RaiseWithKeyValue(message, _openStoreOverlay);
    } else if (name == "closeStoreOverlay") {
        _closeStoreOverlay.Invoke();
    } else if (name == "playSound") {
        RaiseWithFirst(message, Detail::FirstText(payload), _playSound);
    } else if (name == "copyToClipboard") {
        // Handled here directly, with no event, so it repeats the error line that RaiseWithFirst
        // would write.
        if (const std::optional<std::string> text = Detail::FirstText(payload)) {
            Engine::Device::DeviceBridge::Current().SetClipboardText(*text);
        } else {
            Engine::Log::Error("web view message value error: " + name);
        }
    } else if (name == "shareText") {
        RaiseWithFirst(message, Detail::FirstIntArray(payload), _shareText);
    } else if (name == "rotateScreen") {
        _screenRotateMessage = message;
        RaiseWithFirst(message, Detail::FirstBool(payload), _rotateScreen);
    } else if (name == "changeLanguage") {
        RaiseWithFirst(message, Detail::FirstText(payload), _changeLanguage);
    } else if (name == "checkInstalledApps") {
        _checkInstalledAppsMessage = message;
        RaiseWithFirst(message, Detail::FirstTextArray(payload), _urlSchemesToCheck);
    } else if (name == "providePromoGames") {
        _providePromoGamesMessage = message;
        _promoGamesRequested.Invoke();
    } else if (name == "openSubView") {
        _openSubView = message;
        RaiseWithFirst(message, Detail::FirstText(payload), _createSubWebView);
    } else if (name == "closeSubView") {
        _closeSubView.Invoke();
    } else if (name == "getTimer") {
        _getTimerMessage = message;
        _getLimitedTimer.Invoke();
    } else if (name == "startTimer") {
        RaiseWithFirst(message, Detail::FirstInt(payload), _startTimer);
    } else if (name == "openMediatorAd") {
        RaiseWithFirst(message, Detail::FirstText(payload), _openMediatorAd);
    } else if (name == "openNetworkAd") {
        RaiseWithFirst(message, Detail::FirstText(payload), _openNetworkAd);
    } else if (name == "enableAllAds") {
        RaiseWithFirst(message, Detail::FirstBool(payload), _enableAllAds);
    } else if (name == "hideBanner") {
        RaiseWithFirst(message, Detail::FirstBool(payload), _hideBanner);
    } else if (name == "blockBanner") {
        RaiseWithFirst(message, Detail::FirstBool(payload), _blockBanner);
    }
}

// --- Messages to the page -----------------------------------------------------------------------

WebViewMessage WebMessagingService::Answer(const char* eventName, const Slot& slot, JsonNode payload) {
    // With an empty slot the message still goes out, with instance and reqId absent.
    return WebViewMessage(eventName, slot ? slot->instance() : std::nullopt, slot ? slot->reqId() : std::nullopt,
                          std::move(payload));
}

Task<ScriptResult> WebMessagingService::Send(const WebViewMessage& message) {
    return _webViewHelper.SendMessageToWebViewAsync(message);
}

void WebMessagingService::SendAndForget(const WebViewMessage& message) { Send(message).Forget(); }

void WebMessagingService::SendData(JsonNode data) {
    SendAndForget(Answer("data", _getDataMessage, std::move(data)));
    // One getData gets one addressed answer: a second SendData without a new request carries no
    // reqId. Most other slots are kept, so repeated timer answers go on echoing the same getTimer.
    _getDataMessage.reset();
}

Task<> WebMessagingService::CloseAsync() {
    // The answer is built before the wait, so it carries the request that was in the slot when
    // sending began.
    const WebViewMessage message = Answer("close", _closeMessage);
    co_await Send(message);
    _closeMessage.reset();
}

void WebMessagingService::SendLimitedTimer(std::chrono::duration<double> elapsedTime) {
    // The cast cuts toward zero: 1.9999 seconds become 1999 milliseconds. The count must fit an
    // int, which is a little under 25 days.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsedTime).count();
    SendAndForget(Answer("timer", _getTimerMessage, Bodies::Timer(static_cast<int>(milliseconds))));
}

void WebMessagingService::AppFocus() { SendAndForget(WebViewMessage("appFocus", Plaxi, "")); }

void WebMessagingService::SvCLose() { SendAndForget(WebViewMessage("svClose", Plaxi, LastOpenSubViewReqId())); }

void WebMessagingService::RotationComplete() { SendAndForget(Answer("rotationComplete", _screenRotateMessage)); }

void WebMessagingService::InstalledApps(const InstalledAppList& installedApps) {
    // Starts as an object so that an empty list is sent as {} and not as null. An identifier
    // listed twice keeps its last state.
    JsonNode apps = JsonNode::object();
    for (const auto& [identifier, installed] : installedApps) apps[identifier] = installed;
    SendAndForget(Answer("installedApps", _checkInstalledAppsMessage, std::move(apps)));
}

void WebMessagingService::ProvidePromoGames(const std::vector<Data::PromoGamesData>& promoGames) {
    SendAndForget(Answer("promoGames", _providePromoGamesMessage,
                         Bodies::Value(Engine::Text::JsonTraits<std::vector<Data::PromoGamesData>>::Write(promoGames))));
}

void WebMessagingService::StorageReturn(std::optional<std::string> value) {
    // An absent value is sent as JSON null, which lets the page tell a key that was never stored
    // from one stored as an empty text.
    SendAndForget(Answer("storageReturn", _storageGetMessage, Bodies::Value(value ? JsonNode(*value) : JsonNode(nullptr))));
}

Task<> WebMessagingService::Open() { co_await Send(WebViewMessage("open", Plaxi, _placementGuid)); }

Task<> WebMessagingService::DeepLinkData(std::string data) {
    // Waits until the page's first getData has been handled; if none comes, the deep link is not
    // sent. The text is taken by value because it must survive this wait.
    co_await Engine::Async::WaitUntil([this] { return _plaxiFirstDataRequestDone; });
    co_await Send(WebViewMessage("deepLink", Plaxi, "", Bodies::Value(std::move(data))));
}

Task<> WebMessagingService::SendAdsAnalytics(JsonNode data) {
    co_await Send(WebViewMessage("eventMediatorAd", Plaxi, "", std::move(data)));
}

// --- Placement requests -------------------------------------------------------------------------

Task<bool> WebMessagingService::OpenPageByPlacementAsync(std::string placement, Engine::Async::CancellationToken token,
                                                         std::optional<std::string> contentId,
                                                         std::function<void()> openCallback) {
    Engine::Log::Info("[Plaxi] Start open placement : " + placement);
    // A new id for each request; from here on Dispatch matches openBrowser and cancelBrowser
    // against it.
    _placementGuid = Engine::Crypto::Guid::NewGuid();
    SendAndForget(WebViewMessage("openPageByPlacement", Plaxi, _placementGuid,
                                 Bodies::Placement(placement, contentId ? &*contentId : nullptr)));

    // The listeners below each hold a copy of this source and rely on the copies sharing one
    // result. They use TrySetResult because close, cancel and the token can all fire, and the
    // first one decides.
    Engine::Async::TaskCompletionSource<bool> result;
    // Opening only reports progress and does not finish the wait. The callback is optional, and
    // calling an empty std::function would throw.
    const auto openLocal = Engine::Listener<>::Of([placement, openCallback] {
        Engine::Log::Info("[Plaxi] Placement " + placement + " opened");
        if (openCallback) openCallback();
    });
    const auto closeLocal = Engine::Listener<>::Of([placement, result]() mutable {
        Engine::Log::Info("[Plaxi] Placement " + placement + " closed");
        result.TrySetResult(true);
    });
    const auto cancelLocal = Engine::Listener<>::Of([placement, result]() mutable {
        Engine::Log::Info("[Plaxi] Placement " + placement + " cancelled");
        result.TrySetResult(false);
    });
    _openBrowser.Add(openLocal);
    _close.Add(closeLocal);
    _cancelBrowser.Add(cancelLocal);
    Engine::Async::CancellationTokenRegistration cancelTokenLocal = token.Register([placement, result]() mutable {
        Engine::Log::Info("[Plaxi] Placement " + placement + " token cancelled");
        result.TrySetResult(false);
    });

    const bool opened = co_await result.task();

    // The events belong to the service and outlive this call. Without the removal, a later close
    // would still reach the listeners of a finished placement; the named locals exist so that the
    // same listeners can be taken off again.
    _openBrowser.Remove(openLocal);
    _close.Remove(closeLocal);
    _cancelBrowser.Remove(cancelLocal);
    cancelTokenLocal.Dispose();
    Engine::Log::Info("[Plaxi] Placement " + placement + " finished with result: " + (opened ? "True" : "False"));
    co_return opened;
}

}  // namespace External::WV::Messaging
