#pragma once

#include <string>

#include "services/web/IWebViewService.h"

namespace External::WV::WebView {

// Relays a page's "mixpanelEvent": `message` is Base64 of the UTF-8 JSON
// {"eventName", "additionalProperties": [{"key", "value"}...]}; the properties go to `handler`
// (when set) in order, each value without the double quotes at its ends. An empty or null event
// is dropped silently; any other failure, the handler's included, logs
// "not correct cast webview message to analytics" and drops the event.
void RelayPageAnalyticsEvent(const std::string& message, const IWebViewService::AnalyticsEvent& handler);

}  // namespace External::WV::WebView
