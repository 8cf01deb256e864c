/*
 * Decodes a page's Base64 message, parses the JSON and flattens its list of key and value pairs
 * into one object for the handler. The helpers report malformed input by throwing, and the single
 * catch in RelayPageAnalyticsEvent turns that into a log line. The handler runs last, so it gets a
 * complete event or none at all.
 */
#include "services/web/PageAnalytics.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/json/JsonSerializer.h"

namespace External::WV::WebView {

using Engine::Text::JsonNode;

namespace {

// "key" and "value" of one element of "additionalProperties"; a number or boolean value reads as
// its JSON text. Throws for anything else.
std::pair<std::string, std::string> ReadKeyValuePare(const JsonNode& element) {
    // An absent member makes at() throw, so one incomplete element drops the whole event, not just
    // that property.
    const JsonNode& key = element.at("key");
    const JsonNode& value = element.at("value");
    if (!key.is_string()) throw std::invalid_argument("key is not a text");
    if (value.is_string()) return {key.get<std::string>(), value.get<std::string>()};
    if (value.is_number() || value.is_boolean()) return {key.get<std::string>(), value.dump()};
    throw std::invalid_argument("value is not a text");
}

// Strips the whole run of quotes at each end and keeps inner ones: ""a"b" becomes a"b. A text that
// is empty or only quotes gives the empty text.
std::string TrimQuotes(const std::string& value) {
    const std::size_t first = value.find_first_not_of('"');
    if (first == std::string::npos) return {};
    // Some character other than a quote exists here, so the search from the end cannot fail.
    return value.substr(first, value.find_last_not_of('"') - first + 1);
}

}  // namespace

void RelayPageAnalyticsEvent(const std::string& message, const IWebViewService::AnalyticsEvent& handler) {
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
            // Without this check the assignment below would silently replace the earlier value.
            if (properties.contains(key)) throw std::invalid_argument("two equal keys");
            properties[key] = TrimQuotes(value);
        }
        if (handler) handler(eventName.get<std::string>(), properties);
    } catch (...) {
        Engine::Log::Error("not correct cast webview message to analytics");
    }
}

}  // namespace External::WV::WebView
