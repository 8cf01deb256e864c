#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonContext.h"

namespace External::WV::Messaging {

// The one record the placement page and the game exchange in both directions. Written as
// {"eventName","instance","reqId","payload"} in that order, compact, an absent payload as null.
class WebViewMessage {
public:
    WebViewMessage() = default;
    // `payload` is an object or null. Absent texts are written as the empty text.
    WebViewMessage(std::optional<std::string> eventName, std::optional<std::string> instance,
                   std::optional<std::string> reqId, Engine::Text::JsonNode payload = nullptr);

    // The kind of message; dispatch compares it exactly.
    const std::optional<std::string>& eventName() const { return _eventName; }
    // The page-side sender of a request, echoed in the answer; "plaxi" on the game's own messages.
    const std::optional<std::string>& instance() const { return _instance; }
    const std::optional<std::string>& reqId() const { return _reqId; }
    const Engine::Text::JsonNode& payload() const { return _payload; }

    // Compact JSON; throws Engine::Text::JsonNode's type_error for text that is not UTF-8.
    std::string ToJson() const;

private:
    std::optional<std::string> _eventName;
    std::optional<std::string> _instance;
    std::optional<std::string> _reqId;
    Engine::Text::JsonNode _payload;
};

// The payload bodies, each an object with its members in this order.
namespace Bodies {
// {"placement", "contentId"}: contentId null when absent.
Engine::Text::JsonNode Placement(const std::string& placement, const std::string* contentId);
// {"value"}.
Engine::Text::JsonNode Value(Engine::Text::JsonNode value);
// {"timer"}: whole milliseconds.
Engine::Text::JsonNode Timer(int milliseconds);
}  // namespace Bodies

}  // namespace External::WV::Messaging
