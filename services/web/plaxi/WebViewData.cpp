/*
 * Builds the JSON object the page receives, one member per field of the snapshot. Optional texts
 * pass through one helper, so a missing one still appears as a member, while numbers, flags and
 * the version list are written directly and the test list supplies its own object.
 */
#include "services/web/plaxi/WebViewData.h"

namespace Runtime::Plaxi {

namespace {

Engine::Text::JsonNode TextOrNull(const std::optional<std::string>& text) {
    // Both branches build a JsonNode, so the empty case yields a JSON null and nullptr is never
    // converted to a std::string.
    return text ? Engine::Text::JsonNode(*text) : Engine::Text::JsonNode(nullptr);
}

}  // namespace

Engine::Text::JsonNode WebViewData::ToJson() const {
    Engine::Text::JsonNode json = Engine::Text::JsonNode::object();
    json["mixpanelToken"] = TextOrNull(MixpanelToken);
    json["applicationId"] = TextOrNull(ApplicationID);
    json["applicationVersion"] = TextOrNull(ApplicationVersion);
    json["deviceId"] = TextOrNull(DeviceID);
    json["accountId"] = AccountID;
    json["accountIdLoaded"] = AccountIDLoaded;
    json["AJWT"] = TextOrNull(AJWT);
    json["AJWTloaded"] = AJWTLoaded;
    json["QELHost"] = TextOrNull(qelHost);
    json["session"] = session;
    json["locale"] = TextOrNull(Locale);
    json["abTest"] = AbTest.ToJson();
    json["abTestLoaded"] = AbTestLoaded;
    json["country"] = TextOrNull(Country);
    json["deviceOS"] = TextOrNull(DeviceOS);
    json["deviceModel"] = TextOrNull(DeviceModel);
    json["deviceProcessorType"] = TextOrNull(DeviceProcessorType);
    json["deviceProcessorCount"] = DeviceProcessorCount;
    json["variant"] = TextOrNull(Variant);
    json["isOldUser"] = IsOldUser;
    json["versions"] = Versions;
    json["sandbox"] = Sandbox;
    return json;
}

}  // namespace Runtime::Plaxi
