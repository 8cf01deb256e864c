/*
 * Builds the JSON that goes to the page: the Bodies functions make a payload, and ToJson wraps it
 * with the three texts that identify the message. Members are written in the order they are
 * assigned, so the order of those lines is part of the format.
 */
#include "services/web/WebViewMessage.h"

#include <utility>

namespace External::WV::Messaging {

using Engine::Text::JsonNode;

WebViewMessage::WebViewMessage(std::optional<std::string> eventName, std::optional<std::string> instance,
                               std::optional<std::string> reqId, JsonNode payload)
    : _eventName(std::move(eventName)),
      _instance(std::move(instance)),
      _reqId(std::move(reqId)),
      _payload(std::move(payload)) {}

std::string WebViewMessage::ToJson() const {
    JsonNode node = JsonNode::object();
    // An absent text is written as "" and not as null, so these three members are texts in every
    // message.
    node["eventName"] = _eventName.value_or("");
    node["instance"] = _instance.value_or("");
    node["reqId"] = _reqId.value_or("");
    node["payload"] = _payload;
    return node.dump();
}

namespace Bodies {

JsonNode Placement(const std::string& placement, const std::string* contentId) {
    JsonNode body = JsonNode::object();
    body["placement"] = placement;
    // The pointer tells no id from an empty one: nullptr gives null, a pointer to an empty text
    // gives "".
    body["contentId"] = contentId != nullptr ? JsonNode(*contentId) : JsonNode(nullptr);
    return body;
}

JsonNode Value(JsonNode value) {
    JsonNode body = JsonNode::object();
    body["value"] = std::move(value);
    return body;
}

JsonNode Timer(int milliseconds) {
    JsonNode body = JsonNode::object();
    body["timer"] = milliseconds;
    return body;
}

}  // namespace Bodies
}  // namespace External::WV::Messaging
