#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonContext.h"
#include "services/analytics/ActiveAbTests.h"

namespace Runtime::Plaxi {

// The snapshot of the install that the placement page gets as its "data": built afresh for every
// send. A missing text is written as JSON null. Holds the sign-in token: never log it.
struct WebViewData {
    std::optional<std::string> MixpanelToken;
    std::optional<std::string> ApplicationID;
    std::optional<std::string> ApplicationVersion;
    std::optional<std::string> DeviceID;
    std::int32_t AccountID = 0;
    bool AccountIDLoaded = false;
    std::optional<std::string> AJWT;
    bool AJWTLoaded = false;
    std::optional<std::string> qelHost;
    std::int32_t session = 0;
    std::optional<std::string> Locale;
    Analytics::ActiveAbTests AbTest;
    bool AbTestLoaded = false;
    std::optional<std::string> Country;
    std::optional<std::string> DeviceOS;
    std::optional<std::string> DeviceModel;
    std::optional<std::string> DeviceProcessorType;
    std::int32_t DeviceProcessorCount = 0;
    std::optional<std::string> Variant;
    bool IsOldUser = false;
    std::vector<std::string> Versions;
    bool Sandbox = false;

    // The page's object: "mixpanelToken", "applicationId", "applicationVersion", "deviceId",
    // "accountId", "accountIdLoaded", "AJWT", "AJWTloaded", "QELHost", "session", "locale",
    // "abTest" (test ids in decimal as member names), "abTestLoaded", "country", "deviceOS",
    // "deviceModel", "deviceProcessorType", "deviceProcessorCount", "variant", "isOldUser",
    // "versions", "sandbox", in this order.
    Engine::Text::JsonNode ToJson() const;
};

}  // namespace Runtime::Plaxi
