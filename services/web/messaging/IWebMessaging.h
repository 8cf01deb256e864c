#pragma once

#include <string>

#include "engine/delegates/Delegate.h"

namespace Engine::Web {
class WebView;
struct PageMessage;
}  // namespace Engine::Web

namespace External::WV::Messaging {

// Where the placement page's messages come in.
class IWebMessaging {
public:
    virtual ~IWebMessaging() = default;

    // Every message of every view; only the accepted view's are taken.
    virtual void WebViewOnMessageReceived(Engine::Web::WebView& view, const Engine::Web::PageMessage& message) = 0;
    // The view whose messages are taken; null takes none.
    virtual Engine::Web::WebView* WebView() const = 0;
    virtual void SetWebView(Engine::Web::WebView* view) = 0;
    // Raised by "openSubView" with the sub view's address.
    virtual Engine::Delegate<const std::string&>& CreateSubWebView() = 0;
    // The "reqId" of the last "openSubView"; empty before the first.
    virtual std::string LastOpenSubViewReqId() const = 0;
    // True once the first "getData" was handled.
    virtual bool PlaxiFirstDataRequestDone() const = 0;
};

}  // namespace External::WV::Messaging
